#include "tools/gamesdat/game_data_output.h"

#include <gtest/gtest.h>

#include "model/game_catalogue.h"
#include "model/game_data_format.h"
#include "model/rule_table.h"
#include "model/scramblers.h"
#include "model/settings_record.h"
#include "model/text_helpers.h"
#include "platform/core/atomic_file.h"
#include "platform/core/paths.h"
#include "support/model_files_fixture.h"
#include "tools/gamesdat/definitions.h"
#include "tools/gamesdat/dump.h"

namespace {

using tools::gamesdat::GameDefinition;

std::vector<GameDefinition> catalogueGames() {
  tools::gamesdat::Problems problems;
  auto games =
      tools::gamesdat::loadGameDefinitions(std::string(KAVELUND_TEST_SOURCE_DIR) + "/data/games", problems);
  EXPECT_TRUE(problems.empty()) << problems.text();
  return games;
}

class GameDataOutputTest : public testsupport::ModelFilesTest {
 protected:
  void SetUp() override {
    games = catalogueGames();
    std::string error;
    ASSERT_TRUE(tools::gamesdat::writeGameData(games, programFolder(), error)) << error;
    ASSERT_TRUE(model::fnLoadGameCatalogue());
  }
  static void setCurrentGame(int id) {
    model::fnSetSetting(model::Setting::GameId, 4, model::fnZeroPad(id, 4));
  }
  std::vector<GameDefinition> games;
};

// The model's own loader reads every generated game back exactly as its definition resolved.
TEST_F(GameDataOutputTest, EveryGameLoadsBackAsItsDefinition) {
  ASSERT_FALSE(games.empty());
  for (const GameDefinition& game : games) {
    SCOPED_TRACE(game.name);
    EXPECT_EQ(model::MainGame().CatalogueIndexOf(game.id), game.id);
    EXPECT_EQ(model::MainGame().GameNameOf(game.id), game.name);
    EXPECT_EQ(model::MainGame().GameTypeOf(game.id), game.type);
    EXPECT_EQ(model::MainGame().GameIdOfName(game.name), game.id);
    setCurrentGame(game.id);
    ASSERT_TRUE(model::fnLoadRuleTable());
    tools::gamesdat::RuleValues loaded{};
    for (int index = 0; index < model::kRuleCount; ++index) loaded[index] = model::RuleTable()[index];
    // Compared by name, so that a difference says which rule it is.
    EXPECT_EQ(tools::gamesdat::dumpRules(loaded), tools::gamesdat::dumpRules(game.rules));
    EXPECT_EQ(loaded, game.rules);
  }
  // The readers that take single rows straight from the file agree too.
  const auto values = model::fnReadGameRules(20, {386, 24, 16, 55, 519, -1, -1, -1, -1});
  EXPECT_EQ(values[0], 104);
  EXPECT_EQ(values[1], games[20].rules[24]);
  EXPECT_EQ(values[3], 'S');
  EXPECT_EQ(values[5], model::kRuleNotRead);
}

TEST_F(GameDataOutputTest, ChooserListsAndPileTextsReadBack) {
  std::vector<std::string> selected;
  ASSERT_TRUE(model::fnReadGamesDataSection(model::kSelectedGamesSection, selected));
  std::vector<int> ids;
  for (const std::string& line : selected) ids.push_back(std::stoi(model::fnShift48(line)));
  std::vector<int> expected;
  for (const GameDefinition& game : games)
    if (game.selected) expected.push_back(game.id);
  EXPECT_EQ(ids, expected);

  // Flower Garden names its bouquet.
  model::MainGame().LoadGameTexts(11);
  std::string value;
  ASSERT_TRUE(model::MainGame().GameText(model::fnScrambleWithKey("0011RD16", model::kGameTextsKey), value));
  EXPECT_EQ(value, "Bouquet,16");
  EXPECT_FALSE(model::MainGame().GameText(model::fnScrambleWithKey("0011RD17", model::kGameTextsKey), value));
}

TEST(GameDataOutputFilesTest, TwoRunsGiveTheSameBytesAndStalePagesGo) {
  const auto games = catalogueGames();
  testsupport::TempFolder first, second;
  std::string error;
  ASSERT_TRUE(platform::makePath(second.file("help")));
  second.write("help/3999.html", "a page of a game that is gone");
  second.write("help/1000.html", "a page of the program's own help");
  ASSERT_TRUE(tools::gamesdat::writeGameData(games, first.path(), error)) << error;
  ASSERT_TRUE(tools::gamesdat::writeGameData(games, second.path(), error)) << error;
  for (const std::string name : {"GAMES.DAT", "solr.dat", "help/3000.html", "help/3018.html"}) {
    EXPECT_FALSE(first.read(name).empty()) << name;
    EXPECT_EQ(first.read(name), second.read(name)) << name;
  }
  EXPECT_FALSE(platform::fileExists(second.file("help/3999.html")));
  EXPECT_TRUE(platform::fileExists(second.file("help/1000.html")));
}

// Help > Contents: one page that links every game's rules page, by name.
TEST_F(GameDataOutputTest, TheContentsPageLinksEveryGamesRulesPage) {
  const std::optional<std::string> read = platform::readAllBytes(programFile("help/0.html"));
  ASSERT_TRUE(read);
  const std::string& page = *read;
  for (const GameDefinition& game : games) {
    const std::string link = "<a href=\"" + std::to_string(3000 + game.id) + ".html\">";
    EXPECT_NE(page.find(link), std::string::npos) << game.name;
    EXPECT_TRUE(platform::fileExists(programFile("help/" + std::to_string(3000 + game.id) + ".html"))) << game.name;
  }
  // Listed by name.
  const size_t klondike = page.find(">Klondike<"), yukon = page.find(">Yukon<");
  ASSERT_NE(klondike, std::string::npos);
  ASSERT_NE(yukon, std::string::npos);
  EXPECT_LT(klondike, yukon);
  EXPECT_NE(page.find("The rules of the " + std::to_string(games.size()) + " games"), std::string::npos);
}

}  // namespace
