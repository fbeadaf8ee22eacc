#include "engine/game_over.h"

#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>
#include <string>
#include <vector>

#include "engine/status_labels.h"
#include "support/engine_fixture.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

class GameOverTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    startTable(4, 4);
    model::fnSetSetting(model::Setting::GameId, 4, "0018");
    model::fnSetSetting(model::Setting::UserName, 30, "Ann");
    model::fnSetSetting(model::Setting::Score, 6, "-12");
    fnStartGameClock();
  }
  static void win() { model::fnSetFlag(model::Flag::GameWon, 1); }
};

TEST_F(GameOverTest, AWonGameGoesThroughItsStepsInOrder) {
  hearSounds();
  win();
  slot(model::Slot::MultiPlayerMode) = 2;
  EXPECT_TRUE(fnGameOver());
  const std::vector<std::string> expected = {
      "ensureStatisticsFiles",  "enable Pause 0",          "enable QuitGame 0",     "enable InsertBookmark 0",
      "enable GoToBookmark 0",  "beginGameRecords won",    "appendGameLog won",     "appendProgression won",
      "recordGameResult won",   "updateSingleGameValues won", "enterHiScore won",   "endGameRecords",
      "removeFastSearchGame",   "addMultiPlayerResult won",
      "chooserIcons",           "interruptInput 1",        "winningAnimation",      "interruptInput 0",
      "gameWonWindow",
  };
  EXPECT_EQ(host_.calls, expected);
  EXPECT_EQ(sounds(), std::vector<std::string>{"Won"});
  EXPECT_FALSE(model::fnGetFlag(model::Flag::GameInProgress));
  EXPECT_FALSE(model::fnGetFlag(model::Flag::GameWon));
  EXPECT_FALSE(model::fnGetFlag(model::Flag::ClockRuns));
  EXPECT_TRUE(model::fnGetFlag(model::Flag::StopAutoplay));
}

TEST_F(GameOverTest, TheResultCarriesTheGameThePlayerTheScoreAndTheTime) {
  session_.clock().advance(65 * 1000);
  fnGameOver();
  const GameResult& r = host_.lastResult;
  EXPECT_FALSE(r.won);
  EXPECT_EQ(r.seconds, 65);
  EXPECT_EQ(r.gameId, 18);
  EXPECT_EQ(r.player, "Ann");
  EXPECT_EQ(r.scoringCode, "01");
  EXPECT_EQ(r.score, -12);
  EXPECT_EQ(r.end, session_.clock().now());
  // The time stands still once the game is over.
  session_.clock().advance(30 * 1000);
  EXPECT_EQ(fnElapsedSeconds(), 65);
}

// The hi-score window is modal: it opens only once the game is in every record file, and not at
// all when the result entered no table.
TEST_F(GameOverTest, AHiScoreEntryIsAnnouncedAfterTheRecordsAreComplete) {
  model::fnSetSetting(model::Setting::GameName, 50, "Klondike");
  host_.hiScorePlace = 3;
  fnGameOver();
  const auto& calls = host_.calls;
  const auto end = std::find(calls.begin(), calls.end(), "endGameRecords");
  const auto shown = std::find(calls.begin(), calls.end(),
                               "newHiScore 3 Congratulations! Your score has made the \"Klondike\" Hi-Scores list!");
  ASSERT_NE(shown, calls.end());
  EXPECT_LT(end, shown);

  model::fnSetFlag(model::Flag::GameInProgress, 1);
  host_.hiScorePlace = -1;
  host_.calls.clear();
  fnGameOver();
  EXPECT_TRUE(host_.callsStartingWith("newHiScore").empty());
}

TEST_F(GameOverTest, ASecondCallRecordsNothing) {
  fnGameOver();
  host_.calls.clear();
  EXPECT_FALSE(fnGameOver());
  EXPECT_TRUE(host_.calls.empty());
}

TEST_F(GameOverTest, AGivenUpGameIsLostUnlessItsScoreReachesTheTarget) {
  struct Case {
    int target;
    const char* score;
    bool won;
  };
  for (const Case& c : {Case{0, "500", false}, Case{100, "99", false}, Case{100, "100", true}, Case{100, "120", true}}) {
    SCOPED_TRACE(c.score);
    model::fnSetFlag(model::Flag::GameInProgress, 1);
    setRule(53, c.target);
    model::fnSetSetting(model::Setting::Score, 6, c.score);
    host_.calls.clear();
    EXPECT_EQ(fnGameOver(), c.won);
    EXPECT_TRUE(host_.saw(std::string("appendGameLog ") + (c.won ? "won" : "lost")));
  }
}

TEST_F(GameOverTest, TheChessBoardIsWonOnlyWithinEightMoves) {
  setRule(54, 98);
  for (const int moves : {8, 9}) {
    SCOPED_TRACE(moves);
    model::fnSetFlag(model::Flag::GameInProgress, 1);
    win();
    model::fnSetGameInteger(model::Integer::MovesMade, moves);
    session_.notifier().clear();
    EXPECT_EQ(fnGameOver(), moves <= 8);
    const std::string summary = session_.notifier().texts(platform::RecordingNotifier::Kind::Information).at(0);
    EXPECT_NE(summary.find("Total Moves:  " + std::to_string(moves) + "\rTotal Score:  -12\r\rGame:  "), std::string::npos);
    EXPECT_TRUE(summary.ends_with(moves <= 8 ? "Won" : "Lost")) << summary;
    EXPECT_TRUE(summary.starts_with("Score for each card correctly placed:  10\rScore for each move made:  -5\r\r"));
  }
}

TEST_F(GameOverTest, ASeriesRecordsTheResultAndMovesOnWithoutTheWonWindow) {
  slot(model::Slot::SeriesGamesPlayed) = 3;
  win();
  EXPECT_TRUE(fnGameOver());
  EXPECT_FALSE(host_.saw("gameWonWindow"));
  EXPECT_EQ(host_.calls.back(), "seriesNextGame 0");
  EXPECT_TRUE(host_.saw("seriesRecordResult won"));

  model::fnSetFlag(model::Flag::GameInProgress, 1);
  host_.calls.clear();
  EXPECT_FALSE(fnGameOver());
  EXPECT_EQ(host_.calls.back(), "seriesRecordResult lost");
}

TEST_F(GameOverTest, ACloseAskedForDuringTheAnimationClosesTheProgramInstead) {
  win();
  host_.duringAnimation = [] { model::MainGame().slot(model::Slot::CloseWhenIdle) = 1; };
  EXPECT_TRUE(fnGameOver());
  EXPECT_EQ(host_.calls.back(), "closeMainWindow");
  EXPECT_FALSE(host_.saw("gameWonWindow"));
}

TEST_F(GameOverTest, ANewGameStartedDuringTheAnimationShowsNoWonWindow) {
  win();
  host_.duringAnimation = [] { model::fnSetFlag(model::Flag::GameInProgress, 1); };
  EXPECT_TRUE(fnGameOver());
  EXPECT_FALSE(host_.saw("gameWonWindow"));
  EXPECT_EQ(host_.calls.back(), "interruptInput 0");
}

TEST_F(GameOverTest, TheBookmarkOfTheGameGoes) {
  testsupport::TempFolder folder;
  const std::string bookmark = folder.write("mark.gam", "x");
  model::fnSetSetting(model::Setting::BookmarkFile, 200, bookmark);
  fnGameOver();
  EXPECT_FALSE(QFile::exists(QString::fromStdString(bookmark)));
  EXPECT_EQ(model::fnGetSetting(model::Setting::BookmarkFile, 200), "");
}

TEST_F(GameOverTest, WithNoGameInProgressNothingHappens) {
  model::fnSetFlag(model::Flag::GameInProgress, 0);
  win();
  EXPECT_FALSE(fnGameOver());
  EXPECT_TRUE(host_.calls.empty());
  EXPECT_TRUE(model::fnGetFlag(model::Flag::ClockRuns));
}

}  // namespace
}  // namespace engine
