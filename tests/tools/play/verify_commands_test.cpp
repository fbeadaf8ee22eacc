#include "tools/play/verify_commands.h"

#include <gtest/gtest.h>

#include "support/play_run.h"
#include "support/staged_games_fixture.h"
#include "table/table_host.h"
#include "tools/play/play_commands.h"

namespace tools::play {
namespace {

using testsupport::lines;
using testsupport::play;
using testsupport::PlayRun;

TEST(PlayHelpTest, HelpAndHPrintTheUsageAndSucceed) {
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--help"}, {"-h"}, {"solve", "--help"}, {"layout", "--game", "0", "-h"}}) {
    const PlayRun run = play(args);
    EXPECT_EQ(run.code, kOk) << args[0];
    EXPECT_TRUE(run.out.starts_with("usage: kavelund-play")) << run.out;
    EXPECT_NE(run.out.find("kavelund-play solve --game"), std::string::npos);
    EXPECT_NE(run.out.find("kavelund-play layout --game"), std::string::npos);
    EXPECT_EQ(run.err, "");
  }
}

// The program's own catalogue: 0 Klondike, 2 FreeCell, 24 Four Seasons.
using VerifyCommandsTest = testsupport::StagedGamesTest;

TEST_F(VerifyCommandsTest, SolveReportsTheTablesSearchedWhenTheCapStopsIt) {
  const PlayRun run = play({"solve", "--game", "FreeCell", "--number", "1", "--max-states", "2"});
  ASSERT_EQ(run.code, kOk) << run.err;
  EXPECT_EQ(lines(run.out), (std::vector<std::string>{"not found", "states 2", "end state cap", "search table"}));
}

TEST_F(VerifyCommandsTest, LayoutPrintsEveryPileInPlayAndPassesForKlondike) {
  for (const auto& [width, height] : {std::pair{"1280", "1024"}, std::pair{"800", "600"}}) {
    const PlayRun run = play({"layout", "--game", "0", "--width", width, "--height", height});
    ASSERT_EQ(run.code, kOk) << run.out << run.err;
    const std::vector<std::string> out = lines(run.out);
    // Stock and waste, four foundations, seven tableau piles.
    ASSERT_EQ(out.size(), 1u + 2u + 4u + 7u) << run.out;
    // The table of the window maximized on that screen: the bars take their height.
    EXPECT_EQ(out[0], std::string("table ") + width + " x " +
                          std::to_string(std::stoi(height) - table::kMainWindowBarsHeight - 1));
    EXPECT_TRUE(out[1].starts_with("Mazzo ")) << out[1];
    EXPECT_TRUE(out[13].starts_with("Fila07 ")) << out[13];
    // Tableau pile 7 is dealt seven cards: its fanned extent is taller than its first card.
    int x = 0, y = 0, w = 0, h = 0, fx = 0, fy = 0, fw = 0, fh = 0;
    ASSERT_EQ(std::sscanf(out[13].c_str(), "Fila07 %d %d %d %d fanned %d %d %d %d", &x, &y, &w, &h, &fx, &fy, &fw, &fh),
              8);
    EXPECT_EQ(fy, y);
    EXPECT_GT(fh, h);
    EXPECT_EQ(fw, w);
  }
}

TEST_F(VerifyCommandsTest, LayoutFailsWhenAPileIsLeftOffTheTable) {
  // Klondike's eleven piles cannot all lie on a table of 200 x 200.
  const PlayRun run = play({"layout", "--game", "0", "--width", "200", "--height", "200"});
  EXPECT_EQ(run.code, kFailed);
  EXPECT_NE(run.out.find("lies outside the table"), std::string::npos) << run.out;
  // Four Seasons' cross lays every pile apart on a large table.
  const PlayRun cross = play({"layout", "--game", "24"});
  EXPECT_EQ(cross.code, 0) << cross.out;
  EXPECT_EQ(cross.out.find("problem:"), std::string::npos) << cross.out;
}

TEST_F(VerifyCommandsTest, BadOptionsAreRefused) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const Case cases[] = {
      {{"solve", "--game", "2"}, "--number is missing"},
      {{"solve", "--game", "2", "--number", "1", "--max-states", "0"}, "--max-states takes a number from 1"},
      {{"solve", "--game", "2", "--number", "1", "--seconds", "x"}, "--seconds takes a number from 1"},
      {{"layout", "--game", "2", "--width", "800"}, "give both --width and --height"},
      {{"layout", "--game", "2", "--width", "80", "--height", "60"}, "--width takes a number from 200"},
  };
  for (const Case& c : cases) {
    const PlayRun run = play(c.args);
    EXPECT_EQ(run.code, kBadUsage) << c.message;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
  EXPECT_EQ(play({"solve", "--game", "Nine Piles", "--number", "1"}).code, kFailed);
}

}  // namespace
}  // namespace tools::play
