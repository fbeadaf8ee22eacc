// Game over in the headless session writes the player's records through the real recorders: once
// per game, for a game given up, a won game and a game lost by a family's rule; the demo's games
// are not recorded.
#include <gtest/gtest.h>

#include "engine/demo.h"
#include "engine/driver.h"
#include "engine/game_over.h"
#include "engine/score.h"
#include "model/cards.h"
#include "model/data_folder.h"
#include "model/sectioned_file.h"
#include "model/snapshot.h"
#include "model/text_helpers.h"
#include "records/record_files.h"
#include "records/statistics.h"
#include "support/staged_games_fixture.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

constexpr int kKlondike = 0;
constexpr int kFreeCell = 2;
constexpr int kClock = 21;

class GameRecordsTest : public testsupport::StagedPlayTest {
 protected:
  void SetUp() override {
    StagedPlayTest::SetUp();
    if (IsSkipped()) return;
    model::setDataFolder(folder_.path());
    model::fnSetSetting(model::Setting::UserName, 30, "Ann");
  }
  void TearDown() override {
    StagedPlayTest::TearDown();
    model::setDataFolder("");
  }
  // One move of the player, so that the game counts.
  static void playOneMove() {
    const std::vector<PlayMove> moves = fnListLegalMoves();
    ASSERT_FALSE(moves.empty());
    ASSERT_TRUE(fnPlayMove(moves.front()));
  }
  records::StatisticsRecord recordOf(int id) const {
    std::string value;
    model::fnSectionReadValue(folder_.file("Stat.dat"), model::fnZeroPad(id, 4), value,
                              records::kDefaultStatisticsRecord, "Ann");
    return records::fnParseStatisticsRecord(value);
  }
  std::vector<std::string> logLines() const { return records::splitLines(folder_.read("Stat_log.dat")); }

  testsupport::TempFolder folder_;
};

TEST_F(GameRecordsTest, AGameGivenUpForAnotherIsRecordedLostUnderItsOwnNumber) {
  ASSERT_TRUE(startHeadlessGame(kKlondike, "4711"));
  playOneMove();
  ASSERT_TRUE(startHeadlessGame(kFreeCell, "815"));
  const std::vector<std::string> lines = logLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].substr(25, 4), "0000");
  EXPECT_EQ(lines[0].substr(112, 5), "Lost ");
  EXPECT_EQ(model::fnTrimRight(lines[0].substr(127, 15)), "4711");
  EXPECT_EQ(recordOf(kKlondike).lost, 1);
  EXPECT_EQ(folder_.read("Stat_prg_Ann.dat").size(), 4u);
  EXPECT_NE(folder_.read("Stat_scr.dat").find("[0000]"), std::string::npos);
  // Ending it again records nothing more.
  fnGameOver();
  fnGameOver();
  EXPECT_EQ(logLines().size(), 2u);  // FreeCell, given up just now
  EXPECT_EQ(recordOf(kKlondike).lost, 1);
  EXPECT_EQ(recordOf(kFreeCell).lost, 1);
}

TEST_F(GameRecordsTest, AWonGameIsRecordedWonOnce) {
  ASSERT_TRUE(startHeadlessGame(kFreeCell, "815"));
  playOneMove();
  model::fnSetFlag(model::Flag::GameWon, 1);
  EXPECT_TRUE(fnGameOver());
  EXPECT_FALSE(fnGameOver());
  EXPECT_EQ(recordOf(kFreeCell).won, 1);
  EXPECT_EQ(recordOf(kFreeCell).lost, 0);
  EXPECT_EQ(logLines().size(), 1u);
  EXPECT_EQ(model::fnGetSetting(model::Setting::GamesWon, 4), "0001");
  EXPECT_EQ(folder_.read("Stat_prg_Ann.dat").back(), static_cast<char>(100 + session_->clock().now().date().month()));
}

TEST_F(GameRecordsTest, TheRotatingClockLostByItsFourthKingIsRecordedOnce) {
  ASSERT_TRUE(startHeadlessGame(kClock, "99"));
  model::MainGame().slot(model::Slot::StatisticsDue) = 1;  // the player has moved
  // The fourth King reaches the Kings' pile face up.
  std::string kings;
  for (const int king : {13, 26, 39, 52}) kings += model::fnCardText(king) + "1";
  ASSERT_TRUE(model::fnRestorePileLine(model::PileLists().group(2), 12, kings));
  fnUpdateScore();
  EXPECT_FALSE(model::fnGetFlag(model::Flag::GameInProgress));
  EXPECT_TRUE(session_->notifier().saw("The game is lost."));
  fnUpdateScore();
  fnGameOver();
  EXPECT_EQ(recordOf(kClock).lost, 1);
  EXPECT_EQ(logLines().size(), 1u);
}

TEST_F(GameRecordsTest, TheDemosGamesAreNotRecorded) {
  ASSERT_TRUE(startHeadlessGame(kKlondike, "4711"));
  ASSERT_TRUE(fnPlayDemoStep());
  fnGameOver();
  EXPECT_EQ(folder_.read("Stat_log.dat"), "");
  EXPECT_EQ(recordOf(kKlondike).lost, 0);
  // A game the player then plays is recorded again.
  ASSERT_TRUE(startHeadlessGame(kKlondike, "4712"));
  playOneMove();
  fnGameOver();
  EXPECT_EQ(logLines().size(), 1u);
}

TEST_F(GameRecordsTest, WithoutADataFolderNothingIsWritten) {
  model::setDataFolder("");
  ASSERT_TRUE(startHeadlessGame(kKlondike, "4711"));
  playOneMove();
  fnGameOver();
  EXPECT_FALSE(QFile::exists("Stat_log.dat"));
  EXPECT_FALSE(QFile::exists("Stat.dat"));
}

}  // namespace
}  // namespace engine
