#include "tools/gamesdat/play_checks.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/model_files_fixture.h"
#include "table/table_host.h"
#include "tools/gamesdat/definitions.h"

namespace tools::gamesdat {
namespace {

// The program's own definitions, laid out and solved on game data written from them.
class PlayChecksTest : public testsupport::ModelFilesTest {
 protected:
  void SetUp() override {
    Problems problems;
    games_ = loadGameDefinitions(std::string(KAVELUND_TEST_SOURCE_DIR) + "/data/games", problems);
    ASSERT_TRUE(problems.empty()) << problems.text();
  }
  GameDefinition& game(int id) {
    for (GameDefinition& g : games_)
      if (g.id == id) return g;
    throw std::runtime_error("no game " + std::to_string(id));
  }

  std::vector<GameDefinition> games_;
};

TEST_F(PlayChecksTest, TheCatalogueLaysOutAndOnlyTheGamesWaitingAreNoted) {
  PlayBench bench(games_);
  ASSERT_TRUE(bench.ok()) << bench.error();
  Problems problems;
  std::vector<std::string> notes;
  // The screens the program is played on, each with the table a maximized window leaves; the cards
  // are the standard ones the play tool deals with, lowered only where a game asks for smaller
  // cards on a small screen.
  checkLayouts(games_, 1280, 1024, problems, notes);
  checkLayouts(games_, 1024, 768, problems, notes);
  checkLayouts(games_, 800, 600, problems, notes);
  EXPECT_TRUE(problems.empty()) << problems.text();
  for (const auto& [id, wait] : layoutsAwaited()) {
    const std::string name = game(id).name + " (waits for issue " + std::to_string(wait.issue) + ")";
    EXPECT_TRUE(std::any_of(notes.begin(), notes.end(), [&](const std::string& n) { return n.starts_with(name); }))
        << name;
  }
  for (const auto& [id, known] : layoutsKnownToOverlap()) {
    const std::string name = game(id).name + " (" + known.why + ")";
    EXPECT_TRUE(std::any_of(notes.begin(), notes.end(), [&](const std::string& n) { return n.starts_with(name); }))
        << name;
  }
}

TEST_F(PlayChecksTest, APileOffTheTableIsAProblemOfItsGame) {
  // Klondike with twenty tableau piles in one row from the left: the last ones leave a 1280 table.
  GameDefinition& klondike = game(0);
  klondike.rules[383] = 20;
  klondike.rules[374] = 2;
  PlayBench bench(games_);
  ASSERT_TRUE(bench.ok()) << bench.error();
  Problems problems;
  std::vector<std::string> notes;
  checkLayouts(games_, 1280, 1024, problems, notes);
  ASSERT_FALSE(problems.empty());
  for (const Problem& problem : problems.list()) {
    EXPECT_EQ(problem.file, klondike.path);
    EXPECT_EQ(problem.key, "layout");
  }
  EXPECT_NE(problems.text().find("Fila20 at "), std::string::npos) << problems.text();
  // The table a maximized window leaves: the bars take their height, the last line is the edge.
  const std::string table = "1280 x " + std::to_string(1024 - table::kMainWindowBarsHeight - 1);
  EXPECT_NE(problems.text().find("lies outside the table of " + table), std::string::npos) << problems.text();
}

TEST_F(PlayChecksTest, MeasuringCountsWonLostAndUndecidedDeals) {
  PlayBench bench(games_);
  ASSERT_TRUE(bench.ok()) << bench.error();
  // Two tables are too few to decide a FreeCell deal; once half the sample of four is undecided
  // the rest is not searched (the game keeps its estimate whatever it would give).
  const SampleMeasure capped = measureGame(2, 4, {2, 60, 2000});
  EXPECT_EQ(capped.played, 2);
  EXPECT_EQ(capped.won, 0);
  EXPECT_EQ(capped.lost, 0);
  EXPECT_EQ(capped.undecided, 2);
  // Beleaguered Castle's first deal is searched out at once: it cannot be won.
  const SampleMeasure lost = measureGame(9, 1, {100000, 60, 2000});
  EXPECT_EQ(lost.lost, 1);
  EXPECT_EQ(lost.won + lost.undecided, 0);
  // Clock has no choice: its one line is played to the end, and a deal that stops short of the
  // last King is proven lost (its first deal does).
  const SampleMeasure clock = measureGame(21, 1, {100000, 60, 2000});
  EXPECT_EQ(clock.lost, 1);
  EXPECT_EQ(clock.won + clock.undecided, 0);
  // Tens takes cards out by presses: its first deal is searched out through the driver's moves
  // by the search that tries every one of them, which proves it lost.
  const SampleMeasure tens = measureGame(94, 1, {100000, 60, 2000});
  EXPECT_EQ(tens.lost, 1);
  EXPECT_EQ(tens.won + tens.undecided, 0);
}

}  // namespace
}  // namespace tools::gamesdat
