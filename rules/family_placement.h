#pragma once
// Placement predicates of game families that need more of the table than the two cards: the
// previous foundation, the row of eight, the previous move, a fixed position scheme.
#include "rules/rule_context.h"

namespace rules {

// Suit foundations in a row: foundation f holds a rank only after foundation f - 1 holds it; an
// empty one opens by its start rule (startByRule) or in the other colour and a new suit.
bool fnFoundationFollowsPrevious(const RuleContext& ctx, int card, int f, bool startByRule);
// Eight tableau piles in a row filled from the left with cards from outside the tableau.
bool fnRowOfEightPlacement(const RuleContext& ctx, int card, int p, int startRank);
// Tableau pile t is empty and the card lies outside the tableau.
bool fnEmptyPileFromOutside(const RuleContext& ctx, int card, int t);
// Reserves r + 1 up to the end of r's group (0-4 or 5-9) are empty.
bool fnLaterReservesEmpty(const RuleContext& ctx, int r);
// A 5 x 5 grid: the new card goes next to the cell filled by the previous move while one of its
// neighbours is free. Reads the newest stored undo state through the context. The one query that
// writes: MainGame slot 130 := -1 while the grid is empty, and := t when the answer is yes.
bool fnNextToLastPlaced(const RuleContext& ctx, int t);
// Slots 0, 1, 2, 9, 10 and 11: the side slots of a layout of twelve.
bool fnIsEdgeSlot(int slot);
// The column (1..8) of the card in tableau pile 1 laid out in rows of eight that turn at each
// end; -1 when the card is not there.
int fnSnakeColumn(const RuleContext& ctx, int card);

}  // namespace rules
