#include "engine/life_cycle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/status_labels.h"
#include "engine/undo.h"
#include "model/data_folder.h"
#include "support/engine_fixture.h"
#include "support/temp_folder.h"
#include "model/game_catalogue.h"
#include "platform/core/paths.h"
#include "tools/gamesfile/games_file_writer.h"

namespace engine {
namespace {

// A game in play (id 18, "Ann") dealt from a small rule table, with the player's preferences file
// in a scratch data folder.
class LifeCycleTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    installGames();
    model::setDataFolder(folder_.path());
    model::fnSetSetting(model::Setting::PreferencesFileName, 20, "Cfg.dat");
    model::fnSetSetting(model::Setting::GameId, 4, "0018");
    model::fnSetSetting(model::Setting::GameNumber, 15, "42");
    model::fnSetSetting(model::Setting::UserName, 30, "Ann");
    smallGame();
    fnNewGame(true, false, NumberMode::Keep, false);
    host_.calls.clear();
  }
  void TearDown() override {
    model::setDataFolder("");
    platform::setFolderRootsForTesting({});
    EngineTest::TearDown();
  }
  // The game data file holds games 0 to 18, each with the small game's rules, so that starting
  // another game loads its rules as the program does.
  void installGames() {
    tools::GamesDat data;
    for (int id = 0; id <= 18; ++id) {
      tools::CatalogueGame game;
      game.type = 5;
      game.id = id;
      game.name = "Game " + std::to_string(id);
      game.rules[386] = 52;
      game.rules[383] = 7;
      game.rules[387] = 45;
      for (int k = 0; k < 7; ++k) {
        game.rules[390 + k] = 1;
        game.rules[430 + k] = 1;
      }
      data.games.push_back(game);
    }
    std::string error;
    ASSERT_TRUE(tools::writeGamesDat(program_.file("GAMES.DAT"), data, error)) << error;
    platform::setFolderRootsForTesting({program_.path(), "", "", "", ""});
    ASSERT_TRUE(model::fnLoadGameCatalogue());
  }
  // Seven tableau piles of one card, 45 in the stock.
  static void smallGame() {
    setRule(386, 52);
    setRule(383, 7);
    setRule(387, 45);
    for (int k = 0; k < 7; ++k) {
      setRule(390 + k, 1);
      setRule(430 + k, 1);
    }
  }
  static int gameId() { return model::fnGetSettingInteger(model::Setting::GameId, 4, -1); }
  platform::ProfileFile preferences() const { return platform::ProfileFile(folder_.file("Cfg.dat")); }

  testsupport::TempFolder folder_;
  testsupport::TempFolder program_;
};

TEST_F(LifeCycleTest, ANewDealStartsAFreshGame) {
  fnPushUndoState(true, true);
  model::fnSetSetting(model::Setting::Score, 6, "77");
  model::fnSetGameInteger(model::Integer::MovesMade, 5);
  slot(model::Slot::PassNumber) = 3;
  session_.clock().advance(5000);
  EXPECT_TRUE(fnNewGame(true, false, NumberMode::Keep, false));
  EXPECT_EQ(fnStoredStateCount(), 0);
  EXPECT_EQ(model::fnGetGameInteger(model::Integer::MovesMade), 0);
  EXPECT_EQ(slot(model::Slot::PassNumber), 1);
  EXPECT_EQ(slot(model::Slot::StatisticsDue), -1);
  EXPECT_EQ(host_.scoreText, "0") << "no scoring code, no score";
  EXPECT_EQ(model::fnGetSetting(model::Setting::GameNumber, 15), "42");
  EXPECT_TRUE(model::fnGetFlag(model::Flag::GameInProgress));
  EXPECT_TRUE(model::fnGetFlag(model::Flag::ClockRuns));
  EXPECT_EQ(fnElapsedSeconds(), 0);
  EXPECT_EQ(host_.timeLabel, "0:00:00");
  EXPECT_EQ(model::PileLists().stock[0].size(), 45u * 3);
  EXPECT_TRUE(host_.saw("recentNumber 42"));
  EXPECT_TRUE(host_.saw("lastPlayed 18"));
  EXPECT_TRUE(host_.saw("drawTable 0"));
  EXPECT_TRUE(host_.saw("enable QuitGame 1"));
}

TEST_F(LifeCycleTest, ARandomNumberIsDrawnOnlyWhenAsked) {
  fnNewGame(true, false, NumberMode::Random, false);
  EXPECT_NE(model::fnGetSetting(model::Setting::GameNumber, 15), "42");
  EXPECT_EQ(slot(model::Slot::SingleValuesDue), 1);
}

TEST_F(LifeCycleTest, ARestartKeepsThePilesAndTheRunningClock) {
  const std::string before = table();
  session_.clock().advance(7000);
  fnNewGame(false, false, NumberMode::Keep, false);
  EXPECT_EQ(table(), before);
  EXPECT_EQ(fnElapsedSeconds(), 7);
}

TEST_F(LifeCycleTest, TheDealIsAnimatedBehindTheInputBlock) {
  fnNewGame(true, true, NumberMode::Keep, false);
  EXPECT_FALSE(host_.saw("drawTable 1")) << "the headless profile has no deal animation";
  EXPECT_TRUE(host_.callsStartingWith("blockInput").empty());
  model::fnSetSetting(model::Setting::DealAnimation, 1, "Y");
  host_.calls.clear();
  fnNewGame(true, true, NumberMode::Keep, false);
  const std::vector<std::string> drawing = {"blockInput 1", "drawTable 1", "blockInput 0"};
  EXPECT_EQ(host_.callsStartingWith("blockInput").size(), 2u);
  auto at = std::find(host_.calls.begin(), host_.calls.end(), "blockInput 1");
  ASSERT_NE(at, host_.calls.end());
  EXPECT_EQ(std::vector<std::string>(at, at + 3), drawing);
}

TEST_F(LifeCycleTest, KeepingTheAppearanceLeavesTheDrawingToTheCallerAndDoesNotWait) {
  const uint32_t before = session_.clock().tickCount();
  fnNewGame(false, false, NumberMode::Keep, true);
  EXPECT_TRUE(host_.callsStartingWith("drawTable").empty());
  EXPECT_EQ(session_.clock().tickCount(), before);
}

TEST_F(LifeCycleTest, AHostThatNeverDrawsDoesNotHangTheDeal) {
  host_.drawsTable = false;
  const uint32_t before = session_.clock().tickCount();
  EXPECT_TRUE(fnNewGame(true, false, NumberMode::Keep, false));
  const uint32_t waited = session_.clock().tickCount() - before;
  EXPECT_GE(waited, 10000u);
  EXPECT_LT(waited, 11000u);
  EXPECT_TRUE(model::fnGetFlag(model::Flag::GameInProgress));
}

TEST_F(LifeCycleTest, AutoplayModeThreeSwitchesAutoplayOffAtEveryStart) {
  host_.autoplayEnabled = true;
  host_.autoplayIsOn = true;
  slot(model::Slot::AutoplayMode) = 1;
  fnNewGame(true, false, NumberMode::Keep, false);
  EXPECT_TRUE(host_.autoplayIsOn);
  slot(model::Slot::AutoplayMode) = 3;
  fnNewGame(true, false, NumberMode::Keep, false);
  EXPECT_FALSE(host_.autoplayIsOn);
}

TEST_F(LifeCycleTest, StartAndConfirmDecisions) {
  struct Case {
    const char* name;
    int game;                 // the game asked for
    const char* player;
    bool inProgress, won, interruptible;
    const char* confirmQuit;  // ConfirmQuitGame
    int series;               // games played in the running series
    SeriesChoice choice;
    std::vector<bool> answers;
    bool result;
    bool asked;         // the quit question was put
    bool recorded;      // the old game was ended
    bool dealt;         // a new game was dealt
  };
  const std::vector<Case> cases = {
      {"same game and player in progress", 18, "Ann", true, false, false, "Y", 0, SeriesChoice::Cancel, {}, false, false, false, false},
      {"same game after the game ended", 18, "Ann", false, false, false, "Y", 0, SeriesChoice::Cancel, {}, true, false, false, true},
      {"another game, Cancel", 5, "Ann", true, false, false, "Y", 0, SeriesChoice::Cancel, {false}, false, true, false, false},
      {"another game, OK", 5, "Ann", true, false, false, "Y", 0, SeriesChoice::Cancel, {true}, true, true, true, true},
      {"another player, never asked", 18, "Bob", true, false, false, "N", 0, SeriesChoice::Cancel, {}, true, false, true, true},
      {"a won game is not asked about and deals nothing", 5, "Ann", true, true, false, "Y", 0, SeriesChoice::Cancel, {}, true, false, true, false},
      {"an animation runs", 5, "Ann", true, false, true, "Y", 0, SeriesChoice::Cancel, {true}, false, false, false, false},
      {"series, Cancel", 5, "Ann", true, false, false, "Y", 2, SeriesChoice::Cancel, {}, false, false, false, false},
      {"series, Next game", 5, "Ann", true, false, false, "Y", 2, SeriesChoice::NextGame, {}, false, false, false, false},
      {"series, Quit series", 5, "Ann", true, false, false, "Y", 2, SeriesChoice::QuitSeries, {}, true, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    model::fnSetFlag(model::Flag::GameInProgress, c.inProgress ? 1 : 0);
    model::fnSetFlag(model::Flag::GameWon, c.won ? 1 : 0);
    model::fnSetFlag(model::Flag::InterruptibleRuns, c.interruptible ? 1 : 0);
    model::fnSetSetting(185, 1, c.confirmQuit);
    slot(model::Slot::SeriesGamesPlayed) = static_cast<int16_t>(c.series);
    host_.seriesChoice = c.choice;
    host_.confirmAnswers.assign(c.answers.begin(), c.answers.end());
    EXPECT_EQ(fnStartGame(c.game, "Klondike", c.player, NumberMode::Keep, false), c.result);
    EXPECT_EQ(!host_.callsStartingWith("confirm Quit this game?").empty(), c.asked);
    EXPECT_EQ(!host_.callsStartingWith("appendGameLog").empty(), c.recorded);
    EXPECT_EQ(!host_.callsStartingWith("lastPlayed").empty(), c.dealt);
    if (!c.result) {
      EXPECT_EQ(gameId(), 18) << "a refusal leaves the game in play untouched";
    }
    if (c.choice == SeriesChoice::NextGame) {
      EXPECT_TRUE(host_.saw("seriesNextGame 1"));
      EXPECT_TRUE(host_.saw("seriesEnd Series in progress: Week"));
    }
    if (c.choice == SeriesChoice::QuitSeries) {
      EXPECT_TRUE(host_.saw("quitSeries"));
    }
    model::fnSetFlag(model::Flag::InterruptibleRuns, 0);
    slot(model::Slot::SeriesGamesPlayed) = 0;
  }
}

TEST_F(LifeCycleTest, AChangeOfPlayerOrGameStartsTheCountsAgain) {
  model::fnSetSetting(model::Setting::GamesWon, 4, "0003");
  ASSERT_TRUE(fnStartGame(18, "Klondike", "Bob", NumberMode::Keep, true));
  EXPECT_EQ(model::fnGetSetting(model::Setting::GamesWon, 4), "0000");
  EXPECT_EQ(model::fnGetSetting(model::Setting::UserName, 30), "Bob");
  EXPECT_EQ(preferences().readString("Preference", "UserDefault", ""), "Bob");
  EXPECT_TRUE(host_.saw("chooserPlayerChanged"));
  EXPECT_EQ(preferences().readInteger("Preference", "Game", 0), 18);
  EXPECT_EQ(preferences().readInteger("Preference", "Game_TreeNum", 0), -30);
  EXPECT_EQ(preferences().readString("Preference", "Game_Name", ""), "Klondike");
}

TEST_F(LifeCycleTest, QuittingLeavesNoCurrentGame) {
  fnQuitGame();
  EXPECT_EQ(model::fnGetSetting(model::Setting::GameId, 4), "-1");
  EXPECT_EQ(model::fnGetSetting(model::Setting::GameName, 50), "");
  EXPECT_TRUE(host_.saw("appendGameLog lost"));
  EXPECT_TRUE(host_.saw("gameCommands 0"));
  EXPECT_FALSE(model::fnGetFlag(model::Flag::GameInProgress));
}

TEST_F(LifeCycleTest, MultiPlayerTurnsRotate) {
  struct Case {
    const char* third;
    const char* sameDeal;
    std::vector<std::string> players;
    std::vector<bool> keepsNumber;
  };
  const std::vector<Case> cases = {
      {"", "N", {"Ann", "Bob", "Ann", "Bob"}, {false, false, false, false}},
      {"Cy", "N", {"Ann", "Bob", "Cy", "Ann"}, {false, false, false, false}},
      {"", "Y", {"Ann", "Bob", "Ann", "Bob"}, {false, true, false, true}},
      {"Cy", "Y", {"Ann", "Bob", "Cy", "Ann"}, {false, true, true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.third) + c.sameDeal);
    platform::ProfileFile ini = preferences();
    ini.writeString(kMultiPlayerSection, "Player_1", "Ann");
    ini.writeString(kMultiPlayerSection, "Player_2", "Bob");
    ini.writeString(kMultiPlayerSection, "Player_3", c.third);
    ini.writeString(kMultiPlayerSection, "Same_Game_Num", c.sameDeal);
    slot(model::Slot::MultiPlayerMode) = 1;
    session_.notifier().clear();
    for (size_t turn = 0; turn < c.players.size(); ++turn) {
      EXPECT_EQ(fnAdvanceMultiPlayerTurn(), c.keepsNumber[turn]) << turn;
      EXPECT_EQ(model::fnGetSetting(model::Setting::UserName, 30), c.players[turn]);
    }
    EXPECT_EQ(session_.notifier().texts(platform::RecordingNotifier::Kind::Information).front(), "Now play: Ann");
  }
  // Outside multi-player mode nobody's turn passes.
  slot(model::Slot::MultiPlayerMode) = 0;
  EXPECT_FALSE(fnAdvanceMultiPlayerTurn());
}

TEST_F(LifeCycleTest, TheSameDealIsPlayedByEveryPlayerOfARound) {
  platform::ProfileFile ini = preferences();
  ini.writeString(kMultiPlayerSection, "Player_1", "Ann");
  ini.writeString(kMultiPlayerSection, "Player_2", "Bob");
  ini.writeString(kMultiPlayerSection, "Same_Game_Num", "Y");
  slot(model::Slot::MultiPlayerMode) = 1;
  fnNewGame(true, false, NumberMode::Random, false);
  const std::string first = model::fnGetSetting(model::Setting::GameNumber, 15);
  fnNewGame(true, false, NumberMode::Random, false);
  EXPECT_EQ(model::fnGetSetting(model::Setting::GameNumber, 15), first) << "Bob plays Ann's deal";
  fnNewGame(true, false, NumberMode::Random, false);
  EXPECT_NE(model::fnGetSetting(model::Setting::GameNumber, 15), first) << "Ann's turn draws a new one";
}

TEST_F(LifeCycleTest, ClearingThePilesEmptiesTheStores) {
  fnPushUndoState(true, true);
  fnPushUndoState(false, false);
  fnClearPiles(false, false);
  EXPECT_EQ(fnStoredStateCount(), 1);
  EXPECT_TRUE(RedoStacks().stock.empty());
  EXPECT_FALSE(model::fnGetFlag(model::Flag::GameInProgress));
  fnClearPiles(true, true);
  EXPECT_EQ(fnStoredStateCount(), 0);
  EXPECT_EQ(table(), std::string(75, '\n'));
}

}  // namespace
}  // namespace engine
