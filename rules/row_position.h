#pragma once
// Predicates that decide by where a pile lies in a fixed arrangement: the 32 piles in rows of four
// on both sides of a centre line, a grid five columns wide, the single-pile row of the board
// families, and the tableau in rows of eight.
#include "rules/rule_context.h"

namespace rules {

// Every pile between tableau pile number p (1..32) and the centre line in p's row is empty.
bool fnCentreSideClear(const RuleContext& ctx, int p);
// Every pile between tableau pile number p (1..32) and the outer edge of its row is empty.
bool fnOuterSideClear(const RuleContext& ctx, int p);
// Slots a and b of a grid five wide touch, diagonals included.
bool fnAdjacentIn5Grid(int a, int b);
// Card b lies before card a in the single-pile row (a slot every six characters of tableau pile
// 1); a card that is not there counts as position -1.
bool fnSinglePileCardBefore(const RuleContext& ctx, int a, int b);
// A tableau in rows of eight: while the stock or the waste holds a card, no pile of the four rows
// may be empty; once both are empty, no empty pile of rows 1-3 may have a card in the next row.
bool fnTableauRowsClear(const RuleContext& ctx);

}  // namespace rules

namespace rules {

// Family 97: the card leaves the single-pile row together with the hole before it. Returns the
// 1-based character position of the slot it held (where the later cards close up from), 0 when the
// card is not in the row.
int fnRemoveFromSinglePile(int card);

}  // namespace rules
