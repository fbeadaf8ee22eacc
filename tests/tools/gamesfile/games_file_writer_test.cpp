#include "tools/gamesfile/games_file_writer.h"

#include <gtest/gtest.h>

#include "model/scramblers.h"
#include "model/text_helpers.h"
#include "support/temp_folder.h"

namespace {

std::vector<std::string> linesOf(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    const size_t end = bytes.find("\r\n", start);
    EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
    if (end == std::string::npos) break;
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

tools::CatalogueGame game(int type, int id, std::string name) {
  tools::CatalogueGame g;
  g.type = type;
  g.id = id;
  g.name = std::move(name);
  return g;
}

tools::GamesDat threeGamesAndASkippedLine() {
  tools::GamesDat data;
  data.games = {game(5, 0, "Klondike"), game(8, 1, "Spider"), game(4, 7, "Retired"), game(28, 2, "Big Harp")};
  data.games[1].needsWideScreen = true;
  data.games[2].skipped = true;
  data.games[3].newGame = true;
  for (int k = 0; k < 4; ++k)
    for (int index = 1; index < model::kRuleCount; ++index) data.games[k].rules[index] = index * 10 + k;
  data.games[0].rules[16] = -1;
  data.games[3].rules[24] = -32768;
  data.selectedGames = {1, 2};
  data.originalGames = {0};
  data.ruleLabels[54] = "special";
  return data;
}

TEST(GamesFileWriter, WritesTheCatalogueTheRuleMatrixAndTheListsInTheirColumns) {
  const tools::BuiltFile built = tools::buildGamesDat(threeGamesAndASkippedLine());
  ASSERT_TRUE(built.ok()) << built.error;
  const std::vector<std::string> lines = linesOf(built.bytes);
  ASSERT_EQ(lines.size(), (1 + 4) + (1 + 519) + (1 + 2) + 1 + (1 + 1u));

  EXPECT_EQ(lines[0], "[Sect1]");
  const char* catalogue[] = {
      "5   000   Klondike                                          ",
      "8   001 1 Spider                                            ",
      "4   0079  Retired                                           ",
      "28  002  1Big Harp                                          ",
  };
  for (int i = 0; i < 4; ++i) EXPECT_EQ(model::fnShift48(lines[1 + i]), catalogue[i]) << i;

  EXPECT_EQ(lines[5], "[Sect2]");
  for (int index = 1; index < model::kRuleCount; ++index) {
    const std::string& line = lines[5 + index];
    ASSERT_EQ(line.size(), 16u + 3 * 11) << "the skipped line has no column";
    EXPECT_EQ(line.substr(0, 5), model::fnZeroPad(index, 4) + " ") << index;
  }
  // Game position 0 at column 17, position 2 (the fourth line, after the skipped one) at column 39.
  EXPECT_EQ(model::fnShift48(lines[5 + 16].substr(16, 10)), "-1        ");
  EXPECT_EQ(model::fnShift48(lines[5 + 24].substr(38, 10)), "-32768    ");
  EXPECT_EQ(model::fnShift48(lines[5 + 100].substr(27, 10)), "1001      ");
  EXPECT_EQ(model::fnShift48(lines[5 + 54].substr(5, 11)), "special    ");

  EXPECT_EQ(lines[525], "[SectS]");
  EXPECT_EQ(model::fnShift48(lines[526]), "1   ");
  EXPECT_EQ(model::fnShift48(lines[527]), "2   ");
  EXPECT_EQ(lines[528], "[SectK]");
  EXPECT_EQ(lines[529], "[SectO]");
  EXPECT_EQ(model::fnShift48(lines[530]), "0   ");
  for (size_t i = 0; i < lines.size(); ++i) {
    const bool header = i == 0 || i == 5 || i == 525 || i == 528 || i == 529;
    EXPECT_EQ(!lines[i].empty() && lines[i][0] == '[', header) << "line " << i;
  }
}

TEST(GamesFileWriter, RefusesWhatWouldNotReadBack) {
  struct Case {
    const char* what;
    void (*spoil)(tools::GamesDat&);
  };
  const Case cases[] = {
      {"id 1000", [](tools::GamesDat& d) { d.games[0].id = 1000; }},
      {"negative type", [](tools::GamesDat& d) { d.games[0].type = -1; }},
      {"empty name", [](tools::GamesDat& d) { d.games[0].name = ""; }},
      {"51 characters", [](tools::GamesDat& d) { d.games[0].name = std::string(51, 'x'); }},
      {"accented letter", [](tools::GamesDat& d) { d.games[0].name = "Caf\xe9"; }},
      {"control character", [](tools::GamesDat& d) { d.games[0].name = "Two\tWords"; }},
      {"leading blank", [](tools::GamesDat& d) { d.games[0].name = " Klondike"; }},
      {"id used twice", [](tools::GamesDat& d) { d.games[3].id = 1; }},
      {"name used twice", [](tools::GamesDat& d) { d.games[3].name = "SPIDER"; }},
      {"rule beyond 16 bits", [](tools::GamesDat& d) { d.games[1].rules[200] = 40000; }},
      {"rule 0 set", [](tools::GamesDat& d) { d.games[1].rules[0] = 1; }},
      {"list names a skipped game", [](tools::GamesDat& d) { d.childrenGames = {7}; }},
      {"label too long", [](tools::GamesDat& d) { d.ruleLabels[3] = "twelve chars"; }},
  };
  for (const Case& c : cases) {
    tools::GamesDat data = threeGamesAndASkippedLine();
    c.spoil(data);
    const tools::BuiltFile built = tools::buildGamesDat(data);
    EXPECT_FALSE(built.ok()) << c.what;
    EXPECT_TRUE(built.bytes.empty()) << c.what;
  }
  // A skipped line may repeat an id or a name: it is no catalogue game.
  tools::GamesDat data = threeGamesAndASkippedLine();
  data.games[2].id = 1;
  data.games[2].name = "Spider";
  EXPECT_TRUE(tools::buildGamesDat(data).ok());
}

TEST(GamesFileWriter, GameTextsStandTogetherPerGameWithKeysAndValuesScrambled) {
  const std::vector<tools::GameTextLine> input = {
      {5, "T001", "Tableau: build down"},
      {12, "F000", "Foundations"},
      {5, "D01", "Pile = 1"},
  };
  const tools::BuiltFile built = tools::buildGameTexts(input);
  ASSERT_TRUE(built.ok()) << built.error;
  const std::vector<std::string> lines = linesOf(built.bytes);
  ASSERT_EQ(lines.size(), 3u);
  const std::string game5 = model::fnScrambleWithKey("0005", model::kGameTextsKey);
  EXPECT_EQ(lines[0].substr(0, 4), game5);
  EXPECT_EQ(lines[1].substr(0, 4), game5);
  EXPECT_EQ(lines[2].substr(0, 4), model::fnScrambleWithKey("0012", model::kGameTextsKey));

  const std::string key = model::fnScrambleWithKey("0005D01", model::kGameTextsKey) + "=";
  ASSERT_TRUE(lines[1].starts_with(key));
  EXPECT_EQ(model::fnUnscrambleWithKey(lines[1].substr(key.size()), model::kGameTextsKey), "Pile = 1");

  EXPECT_FALSE(tools::buildGameTexts({{5, "T001", "two\nlines"}}).ok());
  EXPECT_FALSE(tools::buildGameTexts({{5, "T=1", "x"}}).ok());
  EXPECT_FALSE(tools::buildGameTexts({{10000, "T001", "x"}}).ok());
  EXPECT_FALSE(tools::buildGameTexts({{5, "T001", "x"}, {5, "T001", "y"}}).ok()) << "a key given twice";
}

TEST(GamesFileWriter, WritesFilesAtomicallyAndReportsFailures) {
  testsupport::TempFolder folder;
  std::string error;
  EXPECT_TRUE(tools::writeGamesDat(folder.file("GAMES.DAT"), threeGamesAndASkippedLine(), error)) << error;
  EXPECT_EQ(folder.read("GAMES.DAT"), tools::buildGamesDat(threeGamesAndASkippedLine()).bytes);
  EXPECT_FALSE(tools::writeGamesDat(folder.file("no/such/GAMES.DAT"), threeGamesAndASkippedLine(), error));
  EXPECT_NE(error.find("no/such/GAMES.DAT"), std::string::npos) << error;
  tools::GamesDat broken = threeGamesAndASkippedLine();
  broken.games[0].name = "";
  EXPECT_FALSE(tools::writeGamesDat(folder.file("GAMES.DAT"), broken, error));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(tools::writeGameTexts(folder.file("solr.dat"), {{1, "T001", "x"}}, error)) << error;
}

}  // namespace
