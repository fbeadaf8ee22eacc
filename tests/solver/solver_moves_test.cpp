// The solver's copy of the table knows every move of the game: a move it leaves out would make it
// call a deal lost that a player wins. Along random play, in every position, each move the game
// itself takes (the driver's legal moves, tried as a player tries them) must be one the copy lists,
// or lead to a table a listed move leads to up to alike piles (the copy tries a card on only one of
// several alike empty piles), or change nothing up to alike piles (a column moved whole into an
// empty one). And each move the copy lists must be one the game takes, leaving the table the copy
// makes of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/driver.h"
#include "engine/headless.h"
#include "model/game_model.h"
#include "solver/solver_game.h"
#include "support/staged_games_fixture.h"

namespace engine::solver {
namespace {

struct Deal {
  int game;
  const char* name;
};

bool sameMove(const PlayMove& listed, const PlayMove& made) {
  return listed.kind == made.kind && listed.card == made.card && listed.to == made.to &&
         (made.from.empty() || listed.from == made.from);
}

// The hash of the table in the game model, alike piles counted as sets.
uint64_t modelHash(const HashShape& alike) {
  Table table;
  table.load(alike);
  Game counters(table);  // the counters the game's hash reads
  return table.hash();
}

class SolverMovesTest : public testsupport::StagedPlayTest, public ::testing::WithParamInterface<Deal> {};

TEST_P(SolverMovesTest, TheCopyListsEveryMoveTheGameTakes) {
  const Deal deal = GetParam();
  std::mt19937 random(11);
  int compared = 0;
  for (const char* number : {"4", "8"}) {
    ASSERT_TRUE(startHeadlessGame(deal.game, number)) << deal.name;
    ASSERT_EQ(compactSearchGap(), "") << deal.name;
    for (int step = 0; step < 40; ++step) {
      // Piles alike once the stock deals no more onto them.
      const HashShape alike = hashShapeOfGame();
      const std::vector<PlayMove> legal = fnListLegalMoves();
      if (legal.empty()) break;
      const SavedGame before = saveGame();
      const std::string where = std::string(deal.name) + " deal " + number + " step " + std::to_string(step);
      const std::string table = tableText();
      std::vector<Move> listed;
      std::vector<PlayMove> listedPlays;
      std::vector<uint64_t> reached;
      {
        Table copy;
        copy.load(alike);
        Game game(copy);
        game.listMoves(listed);
        reached.push_back(copy.hash());
        for (const Move& move : listed) {
          listedPlays.push_back(game.playMove(move));
          const size_t mark = copy.mark();
          game.make(move);
          reached.push_back(copy.hash());
          copy.undoTo(mark);
        }
      }
      restoreGame(before);
      for (const PlayMove& made : legal) {
        ++compared;
        if (std::any_of(listedPlays.begin(), listedPlays.end(), [&](const PlayMove& p) { return sameMove(p, made); }))
          continue;
        ASSERT_TRUE(fnPlayMove(made)) << where << " " << moveText(made);
        EXPECT_NE(std::find(reached.begin(), reached.end(), modelHash(alike)), reached.end())
            << where << ": the game takes " << moveText(made) << ", which the solver never tries\n" << table;
        restoreGame(before);
      }
      // Each listed move, made by the game, leaves the table the copy made of it.
      for (size_t m = 0; m < listed.size(); ++m) {
        Table copy;
        copy.load({});
        Game game(copy);
        game.make(listed[m]);
        restoreGame(before);
        ASSERT_TRUE(fnPlayMove(listedPlays[m])) << where << ": the game refuses " << moveText(listedPlays[m]) << "\n" << table;
        Table after;
        after.load({});
        EXPECT_TRUE(copy.samePiles(after)) << where << " " << moveText(listedPlays[m]) << ": the table after it\n" << tableText();
        restoreGame(before);
      }
      if (HasFailure()) return;
      ASSERT_TRUE(fnPlayMove(legal[std::uniform_int_distribution<size_t>(0, legal.size() - 1)(random)])) << where;
      if (model::fnGetFlag(model::Flag::GameInProgress) == 0) break;
    }
  }
  EXPECT_GT(compared, 40) << deal.name;
}

INSTANTIATE_TEST_SUITE_P(SolverMoves, SolverMovesTest,
                         ::testing::Values(Deal{12, "Scorpion"}, Deal{3, "Yukon"}, Deal{0, "Klondike"},
                                           Deal{2, "FreeCell"}, Deal{4, "FortyThieves"}, Deal{9, "BeleagueredCastle"},
                                           Deal{19, "SpiderTwoSuits"}, Deal{20, "Spider"}, Deal{8, "BakersDozen"},
                                           // The opening move and the fill after it, the fill of the
                                           // bottom row only, and two families that only label the table.
                                           Deal{119, "Terrace"}, Deal{257, "BritishConstitution"},
                                           Deal{233, "Hopscotch"}, Deal{262, "Footling"},
                                           // Piles that take cards only from the waste, or none.
                                           Deal{112, "Colorado"}, Deal{228, "Grandfather"},
                                           Deal{114, "PicturePatience"}),
                         [](const ::testing::TestParamInfo<Deal>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::solver
