#pragma once
// The gap families: every tableau pile is a row of card places, "000" a gap. A card moves into a
// gap and leaves a gap behind. 32: a gap takes the card after its left neighbour in suit (a 2 in
// the first column); 46: the rows form one ring, a gap takes the card after its left neighbour or
// before its right neighbour in suit, an Ace after any Queen; 74: every gap takes every card.
#include "rules/family_host.h"
#include "rules/rule_context.h"

namespace rules {

// The ring test of family 46: may the card go into slot `slot` (1-based) of row `row` (0-based)?
bool fnGapFitsRowCycle(const RuleContext& ctx, int card, int row, int slot);
// The test of the family in play (32, 46, 74; any other family never fits).
bool fnGapFits(const RuleContext& ctx, int card, int row, int slot);
// A right press: the card goes into the first gap that takes it (rows in order, slots left to
// right); never in family 74. True when it moved.
bool fnGapMoveExists(int card, FamilyHost& host);
// Moves the card into slot `slot` (1-based) of row `row` when the gap takes it: one undo step.
// `animateFromPlace` flies the card from where it lay; a drop flies it from (fromX, fromY), where
// the dragged picture is.
bool fnGapMove(int card, int row, int slot, bool animateFromPlace, FamilyHost& host, int fromX = 0, int fromY = 0);
// With the stock empty, the trailing gaps of every tableau pile in play go.
void fnTrimEmptySlots();

}  // namespace rules
