#include "records/series.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/game_over.h"
#include "engine/headless.h"
#include "engine/life_cycle.h"
#include "engine/score.h"
#include "model/data_folder.h"
#include "model/rule_table.h"
#include "platform/core/paths.h"
#include "support/saved_games_fixture.h"

namespace {

// The engine's series calls reach the series routines, as the main window passes them on.
class SeriesEngineHost final : public engine::EngineHost {
 public:
  bool confirm(std::string_view text) override {
    questions.emplace_back(text);
    return answer;
  }
  engine::SeriesChoice askSeriesEnd(std::string_view caption) override {
    questions.emplace_back(caption);
    return seriesChoice;
  }
  std::string currentSeriesName() const override { return records::fnSeriesName(records::fnCurrentSeriesNumber()); }
  void seriesRecordResult(const engine::GameResult& result) override {
    records::fnSeriesRecordResult(result.gameId, result.won, result.seconds);
  }
  void seriesNextGame(bool count) override { records::fnSeriesNextGame(count); }
  void quitSeries() override { records::fnQuitSeries(false, false); }

  bool answer = true;
  engine::SeriesChoice seriesChoice = engine::SeriesChoice::Cancel;
  std::vector<std::string> questions;
};

class SeriesTest : public testsupport::RecordsPlayTest {
 protected:
  void SetUp() override {
    RecordsPlayTest::SetUp();
    if (IsSkipped()) return;
    scope_ = std::make_unique<engine::ScopedEngineHost>(host);
    model::fnSetSetting(model::Setting::UserName, 30, "Ann");
    model::fnSetSetting(model::Setting::ScoringCode, 2, "01");
  }
  void TearDown() override {
    scope_.reset();
    RecordsPlayTest::TearDown();
  }
  // Starts a series as the series manager does: the file, the first game, the display and the
  // series commands.
  void start(int number, bool randomOrder = false) {
    const int first = records::fnStartSeries(number, randomOrder);
    ASSERT_GE(first, 0);
    model::MainGame().slot(model::Slot::SeriesGamesPlayed) = 1;
    ASSERT_TRUE(engine::fnStartGame(first, model::MainGame().GameNameOf(first), "Ann", engine::NumberMode::Random, false));
    records::fnSeriesRefreshDisplay();
  }
  // The game in play ends with the score, won or lost, after `seconds` of play.
  void finish(bool won, int score, int seconds) {
    session_->clock().advance(seconds * 1000);
    model::fnSetSetting(model::Setting::Score, 6, std::to_string(score));
    model::fnSetFlag(model::Flag::GameWon, won ? 1 : 0);
    engine::fnGameOver();
  }
  int gameInPlay() const { return model::fnGetSettingInteger(model::Setting::GameId, 4, -1); }
  std::vector<std::string> seriesLines() const {
    std::vector<std::string> lines;
    model::fnReadTextLines(records::fnCurrentSeriesFileName(), lines);
    return lines;
  }

  SeriesEngineHost host;
  std::unique_ptr<engine::ScopedEngineHost> scope_;
};

TEST_F(SeriesTest, StartingWritesTheSeriesFile) {
  ASSERT_EQ(records::fnStartSeries(6, false), 2);
  EXPECT_EQ(seriesLines(), (std::vector<std::string>{"[Series]", "Number=6", "Player=Ann", "NumGames=003", "Played=001",
                                                     "", "[Games]", "001=002", "002=008", "003=009", "", "[Scores]",
                                                     "001=", "002=", "003="}));
  EXPECT_EQ(records::fnCurrentSeriesNumber(), 6);

  // In random order the same three games, each once.
  ASSERT_GE(records::fnStartSeries(6, true), 0);
  const std::vector<std::string> lines = seriesLines();
  std::vector<std::string> games(lines.begin() + 7, lines.begin() + 10);
  std::sort(games.begin(), games.end(), [](const std::string& a, const std::string& b) { return a.substr(4) < b.substr(4); });
  EXPECT_EQ(games[0].substr(4) + games[1].substr(4) + games[2].substr(4), "002008009");
  EXPECT_EQ(records::fnStartSeries(77, false), -1);
}

// A built-in series from the first game to the hi-score: a won game moves on at once, a lost one
// waits for "Next game", and the last one ends the series with its totals.
TEST_F(SeriesTest, ABuiltInSeriesIsPlayedThrough) {
  start(6);
  EXPECT_EQ(gameInPlay(), 2);
  EXPECT_EQ(series.display.caption, "Series: Freecell variations");
  EXPECT_EQ(series.display.count, "1/3  ");
  EXPECT_EQ(series.display.currentGame, "FreeCell");
  EXPECT_EQ(series.display.nextGame, model::MainGame().GameNameOf(8));
  EXPECT_TRUE(series.nextEnabled);

  finish(true, 52, 100);
  EXPECT_EQ(gameInPlay(), 8) << "a won game starts the next at once";
  std::vector<std::string> lines = seriesLines();
  EXPECT_EQ(lines[4], "Played=002");
  EXPECT_EQ(lines[12], "001=000100 Won  01 52      N");
  EXPECT_EQ(series.display.count, "2/3  ");
  EXPECT_EQ(series.display.previousResult, "Won ");
  EXPECT_EQ(series.display.finishedTotal, 52);

  // A lost game stays on the table; "Next game" then starts the third without counting it twice.
  finish(false, 20, 200);
  EXPECT_EQ(gameInPlay(), 8);
  EXPECT_FALSE(model::fnGetFlag(model::Flag::GameInProgress));
  records::fnSeriesNextGame(true);
  EXPECT_EQ(gameInPlay(), 9);
  lines = seriesLines();
  EXPECT_EQ(lines[13], "002=000200 Lost 01 20      N");
  EXPECT_EQ(lines[4], "Played=003");
  EXPECT_FALSE(series.nextEnabled) << "no game after the last";

  // The player's total shows the finished games and the score of the game in play.
  model::fnSetSetting(model::Setting::Score, 6, "5");
  records::fnSeriesShowTotalScore();
  EXPECT_EQ(series.total, "77 ");

  finish(true, 30, 300);
  ASSERT_EQ(series.entered.size(), 1u);
  const records::SeriesTotals& totals = series.entered[0];
  EXPECT_EQ(totals.series, 6);
  EXPECT_EQ(totals.player, "Ann");
  EXPECT_EQ(totals.score, 102);
  EXPECT_EQ(totals.seconds, 600);
  EXPECT_FALSE(totals.allWon);
  EXPECT_FALSE(totals.allAtMaximum);
  EXPECT_EQ(series.managerOpened, 1);
  EXPECT_FALSE(platform::fileExists(records::fnCurrentSeriesFileName()));
  EXPECT_EQ(model::MainGame().slot(model::Slot::SeriesGamesPlayed), 0);
}

TEST_F(SeriesTest, NextGameDuringAGameRecordsItAsLost) {
  start(5);
  records::fnSeriesNextGame(true);
  EXPECT_EQ(gameInPlay(), 1);
  const std::vector<std::string> lines = seriesLines();
  EXPECT_EQ(lines[lines.size() - 4].substr(0, 16), "001=000000 Lost ");
  EXPECT_EQ(lines[4], "Played=002");
}

TEST_F(SeriesTest, QuittingAfterTwoGamesEntersTheirSum) {
  start(3);
  finish(true, 40, 10);
  finish(true, 30, 20);
  const int third = engine::fnCurrentScore();
  host.questions.clear();
  records::fnQuitSeries(true, true);
  EXPECT_EQ(host.questions, std::vector<std::string>{std::string(records::kQuitSeriesQuestion)});
  ASSERT_EQ(series.entered.size(), 1u);
  // The third game was in play: quitting ends it as lost, and its row counts.
  EXPECT_EQ(series.entered[0].score, 70 + third);
  EXPECT_FALSE(series.entered[0].allWon);
  EXPECT_EQ(series.hidden, 1);
  EXPECT_FALSE(platform::fileExists(records::fnCurrentSeriesFileName()));

  // Without a running series a quit changes nothing more.
  host.answer = false;
  records::fnQuitSeries(true, true);
  EXPECT_EQ(series.entered.size(), 1u);
}

TEST_F(SeriesTest, GivingUpASeriesGameAsksThroughTheSeriesEndQuestion) {
  start(6);
  host.seriesChoice = engine::SeriesChoice::NextGame;
  EXPECT_FALSE(engine::fnConfirmQuitGame());
  EXPECT_EQ(host.questions.back(), "Series in progress: Freecell variations");
  EXPECT_EQ(gameInPlay(), 8);
}

TEST_F(SeriesTest, AllWonAtTheMaximumScore) {
  start(6);
  std::vector<int> maxima;
  for (const int id : {2, 8, 9}) {
    const std::array<int, 9> values = model::fnReadGameRules(id, {52, 386, 0, 0, 0, 0, 0, 0, 0});
    maxima.push_back(values[0] == -1 ? 4 * values[1] : values[0]);
  }
  for (const int maximum : maxima) finish(true, maximum, 1);
  ASSERT_EQ(series.entered.size(), 1u);
  EXPECT_TRUE(series.entered[0].allWon);
  EXPECT_TRUE(series.entered[0].allAtMaximum);
  EXPECT_EQ(series.entered[0].score, maxima[0] + maxima[1] + maxima[2]);
}

TEST_F(SeriesTest, ThePlayersOwnSeries) {
  EXPECT_EQ(records::fnNewSeriesNumber(), 5000);
  ASSERT_TRUE(records::fnSaveUserSeries(5000, "Zebra", {0, 2}));
  ASSERT_TRUE(records::fnSaveUserSeries(records::fnNewSeriesNumber(), "Apple", {5, 6, 7}));
  EXPECT_EQ(readDataFile("Series.dat").substr(0, 10), "[R-0530]\r\n");
  std::vector<std::string> games;
  records::fnSeriesGames(5001, games);
  EXPECT_EQ(games, (std::vector<std::string>{"0005", "0006", "0007"}));
  EXPECT_EQ(records::fnSeriesName(5000), "Zebra");
  std::vector<std::string> ids, names;
  records::fnListUserSeries(ids, names);
  EXPECT_EQ(names, (std::vector<std::string>{"Apple", "Zebra"}));
  EXPECT_EQ(ids, (std::vector<std::string>{"5001", "5000"}));

  ASSERT_TRUE(records::fnDeleteUserSeries(5000));
  EXPECT_EQ(records::fnSeriesName(5000), "");
  EXPECT_EQ(records::fnNewSeriesNumber(), 5000);
  records::fnSeriesGames(5001, games);
  EXPECT_EQ(games.size(), 3u);

  // A user series is played like a built-in one, with four-digit ids.
  start(5001);
  EXPECT_EQ(gameInPlay(), 5);
  EXPECT_EQ(seriesLines()[7], "001=0005");
  finish(true, 10, 1);
  EXPECT_EQ(gameInPlay(), 6);
}

TEST_F(SeriesTest, EveryBuiltInSeriesNamesGamesOfTheCatalogue) {
  for (int number = 1; number <= records::kBuiltInSeriesCount; ++number) {
    std::vector<std::string> games;
    records::fnSeriesGames(number, games);
    EXPECT_FALSE(records::fnSeriesName(number).empty());
    EXPECT_GE(games.size(), 3u) << number;
    for (const std::string& id : games) EXPECT_FALSE(model::MainGame().GameNameOf(std::stoi(id)).empty()) << id;
  }
}

}  // namespace
