#pragma once
// The search for the games of a few piles whose lower cards are thrown out by a higher card of
// their suit showing on another pile (Aces Up, Fortunes). A position is small (the piles' cards
// and how many times the stock has dealt), so it is searched on a copy of its own, depth first with
// every position remembered: thousands of times faster than through the driver's moves, and a
// deal searched out is lost. solver/solver_search.h.
#include <optional>

#include "solver/solver.h"

namespace engine::solver {

// The game in play is one of the thrown-out games.
bool throwOutGame();

// Searches the game in play; the game is left as it was. The line found is given in the driver's
// moves, for the caller to replay. None when the table is not one the copy reads (a card face
// down, a stock that does not deal a card a pile).
std::optional<SolveResult> searchThrowOut(const SolveLimits& limits);

}  // namespace engine::solver
