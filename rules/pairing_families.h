#pragma once
// The pairing and removal families: cards are pressed into the selection line (foundation line 1)
// and a complete group leaves the table at once. Codes 3 (two cards adding up to 14), 4, 67 and
// 87 (13, a King alone; pyramid rows), 83 (a multiple of 7; pyramid rows), 33 (a touching chain
// across a grid seven wide), and the four-of-a-kind discards of 29 and 69.
#include "rules/family_host.h"
#include "rules/rule_context.h"

namespace rules {

// Toggles the pressed card in the selection, shows the change, and removes a complete group
// (under an input block, ending the game when it is won). `rect` is the card's rectangle.
void fnSelectPairingCard(int card, const CardRect& rect, FamilyHost& host);
// In the pyramid families: no card of the next row lies on the card any more.
bool fnIsCardUncovered(const RuleContext& ctx, int card);
// The touching chain of the selection: starts in the left column, each card touches the one
// before and is of the same or a neighbouring rank; `complete` when it reaches the right column.
bool fnSelectionChainValid(bool& complete);
// The places of cards a and b touch in a grid seven wide (diagonals included).
bool fnPlacesTouch(int a, int b);
// Counts the card's place into the left-column and right-column counts of the seven-wide grid.
void fnCountEdgeColumns(int card, int& left, int& right);
// Family 29: when the top four cards of tableau pile i share one rank, they go to the second
// waste one by one.
void fnDiscardFourOfAKind(int i, FamilyHost& host);
// Family 69: the first tableau pile holding exactly four cards of one rank goes to the second
// waste, as part of the move that made it.
void fnRemoveFourOfAKind(FamilyHost& host);

}  // namespace rules
