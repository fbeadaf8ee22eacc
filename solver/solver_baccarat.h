#pragma once
// The search for Baccarat Hands: the deck comes in one fixed order, and the player's only choice is
// whether each hand takes two cards or a third. The order is read by dealing the game out once; the
// best sum of the hands' values is then found for every card onwards, from the last card back, and
// its line is played on the game for the score it really makes. Every choice is weighed, so a best
// line below the target proves the deal lost. solver/solver_search.h.
#include <optional>

#include "solver/solver.h"

namespace engine::solver {

// The game in play is the baccarat family, between two hands.
bool baccaratBetweenHands();

// None when the deal out does not go as the family deals (the caller searches it through the
// driver's moves instead). The game is left as it was.
std::optional<SolveResult> searchBaccarat(const SolveLimits& limits);

}  // namespace engine::solver
