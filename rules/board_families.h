#pragma once
// The board families: a move exchanges two cards. In 96 and 98 the tableau is a board of four rows
// of thirteen squares and a card moves like the chess piece its rank names (98: a Jack moves like
// an Ace); in 97 the cards lie in one snaking pile whose eight columns take their suits from the
// marker piles (foundations 9..16).
#include "rules/family_host.h"
#include "rules/rule_context.h"

namespace rules {

// Families 96 and 98: may the card reach square t (13 x row + slot, 1..52)? The offsets are plain
// numbers, so a diagonal from the first or last column lands in the neighbouring row.
bool fnBoardPieceReaches(int card, int t);
// Family 97: may the card exchange places with the n-th card (holes not counted) of the pile?
bool fnSuitMarkerSwapAllowed(const RuleContext& ctx, int card, int n);
// Tests and makes the exchange with the card at (row, slot) (family 97: row 0, slot the ordinal):
// one undo step and one counted move. `fromX`/`fromY` is where the dragged image lies when the
// card is not flown from its place.
bool fnBoardMove(int card, int row, int slot, bool animateFromPlace, FamilyHost& host, int fromX = 0, int fromY = 0);

}  // namespace rules
