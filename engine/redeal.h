#pragma once
// The redeal of the game in play: the typed redeals that gather the cards of the table and deal
// them again. The caller has stored the undo state.
#include <string>
#include <vector>

namespace engine {

// Gathers and deals again by the game's redeal kind (RuleTable [17]). Built: the common redeal
// (the tableau gathered pile by pile, shuffled and dealt back, one card a pile in turn or, for
// kinds 1, 6 and 12, each pile filled to its deal count first) and the gathering-only kinds 4 and
// 5. The kinds with routines or gatherings of their own (6 to 16, 18 to 20, 22) redeal nothing.
void fnRedeal();

// The redeal's shuffle of the gathered cards (3-digit texts): the same cards always come out in
// the same order. a b c d e come out as c a b d e.
std::vector<std::string> fnRedealShuffle(std::vector<std::string> gathered);

}  // namespace engine
