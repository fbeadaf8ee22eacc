#include "model/game_catalogue.h"

#include <gtest/gtest.h>

#include "model/custom_games.h"
#include "model/game_data_format.h"
#include "model/game_model.h"
#include "model/scramblers.h"
#include "platform/core/screen.h"
#include "support/model_files_fixture.h"

namespace {

using model::MainGame;

tools::CatalogueGame game(int type, int id, const char* name, bool wide = false, bool skipped = false) {
  tools::CatalogueGame g;
  g.type = type;
  g.id = id;
  g.name = name;
  g.needsWideScreen = wide;
  g.skipped = skipped;
  return g;
}

// Ids and positions agree up to position 6; position 7 holds id 9 and position 8 id 7. A skipped
// line sits between positions 1 and 2.
tools::GamesDat catalogueFixture() {
  tools::GamesDat data;
  data.games = {game(5, 0, "Klondike"),  game(8, 1, "Spider", true), game(4, 2, "Retired Game", false, true),
                game(4, 2, "FreeCell"),  game(7, 3, "Golf"),         game(19, 4, "Yukon"),
                game(2, 5, "Canfield"),  game(6, 6, "Pyramid"),      game(8, 9, "Big Spider", true),
                game(8, 7, "Scorpion")};
  return data;
}

class GameCatalogueTest : public testsupport::ModelFilesTest {
 protected:
  void SetUp() override {
    installGamesDat(catalogueFixture());
    // Two customized games: one on the wide Spider, one on Klondike.
    writeDataFile("GAM_CUST.DAT", customFile({{8000, "My Spider", 1}, {8001, "Easy Klondike", 0}}));
  }
  void TearDown() override { platform::setScreenSizeForTesting({}); }

  struct Record {
    int id;
    std::string name;
    int base;
  };
  static std::string customFile(const std::vector<Record>& records) {
    std::string out = "[R-0301]\r\n";
    for (const Record& r : records) {
      char head[80];
      std::snprintf(head, sizeof head, "%04d%-50s%04d", r.id, r.name.c_str(), r.base);
      out += std::string(head) + "\r\n003-0110100100000\r\n";
      for (int i = 0; i < 28; ++i) out += "\r\n";
    }
    return out;
  }
};

TEST_F(GameCatalogueTest, LoadLeavesOutSkippedLinesAndKeepsFileOrder) {
  const model::StringList& catalogue = MainGame().GameCatalogue;
  ASSERT_EQ(catalogue.size(), 9u);
  EXPECT_EQ(catalogue[0], "5   000   Klondike                                          ");
  EXPECT_EQ(catalogue[1].substr(0, 10), "8   001 1 ");
  EXPECT_EQ(model::fnCatalogueLineName(catalogue[2]), "FreeCell");

  // A missing file leaves an empty catalogue.
  std::remove(programFile("GAMES.DAT").c_str());
  EXPECT_FALSE(model::fnLoadGameCatalogue());
  EXPECT_TRUE(MainGame().GameCatalogue.empty());
}

TEST_F(GameCatalogueTest, LookupsByIdTryThePositionFirstAndThenScan) {
  struct Case {
    int id;
    int index;
    int type;
    const char* name;
  };
  const Case cases[] = {
      {0, 0, 5, "Klondike"},   {2, 2, 4, "FreeCell"},       {9, 7, 8, "Big Spider"},
      {7, 8, 8, "Scorpion"},   {8, -1, -1, ""},             {42, -1, -1, ""},
      {-1, -1, -1, ""},        {8000, -1, 800, "My Spider"}, {8001, -1, 800, "Easy Klondike"},
      {8500, -1, 800, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MainGame().CatalogueIndexOf(c.id), c.index) << c.id;
    EXPECT_EQ(MainGame().GameTypeOf(c.id), c.type) << c.id;
    EXPECT_EQ(MainGame().GameNameOf(c.id), c.name) << c.id;
  }
}

TEST_F(GameCatalogueTest, NameLookupIgnoresCaseAndTrailingBlanksButNotLeadingOnes) {
  const std::pair<const char*, int> cases[] = {
      {"Spider", 1},          {"SPIDER  ", 1}, {" Spider", -1}, {"big spider", 9},
      {"my spider", 8000},    {"Easy Klondike ", 8001},          {"Spider Web", -1},
      {"Retired Game", -1},   {"", -1},
  };
  for (const auto& [name, id] : cases) EXPECT_EQ(MainGame().GameIdOfName(name), id) << '"' << name << '"';
}

TEST_F(GameCatalogueTest, AllGameNamesSortsCatalogueAndCustomizedNamesTogether) {
  writeDataFile("GAM_CUST.DAT", customFile({{8000, "golf", 3}, {8001, "Aces Up", 0}}));
  model::StringList names;
  MainGame().AllGameNames(names);
  ASSERT_EQ(names.size(), 11u);
  std::vector<std::string> trimmed;
  for (const std::string& n : names) trimmed.push_back(n.substr(0, n.find_last_not_of(' ') + 1));
  EXPECT_EQ(trimmed, (std::vector<std::string>{"Aces Up", "Big Spider", "Canfield", "FreeCell", "golf", "Golf",
                                               "Klondike", "Pyramid", "Scorpion", "Spider", "Yukon"}));
  // The stored catalogue name keeps its blanks, so the shorter customized "golf" sorts first.
  EXPECT_EQ(names[1].size(), 50u) << "catalogue names as stored";
  EXPECT_EQ(names[0].size(), 7u) << "customized names without trailing blanks";
}

TEST_F(GameCatalogueTest, SmallScreensRefuseWideGamesNamingTheGameAskedFor) {
  platform::setScreenSizeForTesting({800, 600});
  EXPECT_TRUE(MainGame().CheckScreenForGame(1));
  EXPECT_TRUE(notes.entries.empty());

  platform::setScreenSizeForTesting({640, 480});
  EXPECT_TRUE(MainGame().CheckScreenForGame(0));
  EXPECT_TRUE(MainGame().CheckScreenForGame(42)) << "a game the catalogue lacks";
  EXPECT_TRUE(MainGame().CheckScreenForGame(8001));
  EXPECT_TRUE(notes.entries.empty());

  EXPECT_FALSE(MainGame().CheckScreenForGame(1));
  EXPECT_FALSE(MainGame().CheckScreenForGame(8000));
  const auto texts = notes.texts(platform::RecordingNotifier::Kind::Information);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0],
            "Your video card's display is 640x480 pixels.\rYou can't play: Spider\r"
            "Please set your screen resolution to 800x600 pixels or higher.");
  EXPECT_NE(texts[1].find("You can't play: My Spider\r"), std::string::npos) << texts[1];
}

TEST_F(GameCatalogueTest, GameTextsTakeOnlyTheGamesOwnRunOfLines) {
  std::string error;
  ASSERT_TRUE(tools::writeGameTexts(programFile("solr.dat"),
                                    {{1, "T001", "Spider tableau"}, {1, "D01", "Ten piles"}, {5, "F000", "Bases"}},
                                    error))
      << error;
  // A stray line of game 1 after game 5's run is not part of game 1's texts.
  std::string bytes = root.read("program/solr.dat");
  bytes += model::fnScrambleWithKey("0001S000", model::kGameTextsKey) + "=" +
           model::fnScrambleWithKey("stray", model::kGameTextsKey) + "\r\n";
  writeProgramFile("solr.dat", bytes);

  MainGame().LoadGameTexts(1);
  EXPECT_EQ(MainGame().GameTexts.size(), 2u);
  std::string value = "old";
  EXPECT_TRUE(MainGame().GameText(model::fnScrambleWithKey("0001D01", model::kGameTextsKey), value));
  EXPECT_EQ(value, "Ten piles");
  EXPECT_FALSE(MainGame().GameText(model::fnScrambleWithKey("0001S000", model::kGameTextsKey), value));
  EXPECT_EQ(value, "");
  EXPECT_FALSE(MainGame().GameText(model::fnScrambleWithKey("0001D0", model::kGameTextsKey), value))
      << "a shorter key is no match";

  MainGame().LoadGameTexts(3);
  EXPECT_TRUE(MainGame().GameTexts.empty());
  std::remove(programFile("solr.dat").c_str());
  MainGame().LoadGameTexts(5);
  EXPECT_TRUE(MainGame().GameTexts.empty());
}

TEST(GameTypeIcon, NamesTheTreeIconOfEveryType) {
  const std::pair<int, const char*> cases[] = {
      {1, ""},  {2, "TREE5_CANFIELD_TYPE"}, {9, "TREE5_1DECK_TYPE"}, {15, "TREE5_ADDITION_TYPE"},
      {17, "TREE5_BELEAGUEREDCASTLE_TYPE"}, {28, "TREE5_4DECK_TYPE"}, {29, ""},
      {800, "TREE5_CUSTOMIZED_GAMES"},      {-5, ""},
  };
  for (const auto& [type, icon] : cases) {
    std::string name = "old";
    model::fnGameTypeIcon(type, name);
    EXPECT_EQ(name, icon) << type;
  }
}

}  // namespace
