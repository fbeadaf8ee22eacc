#pragma once
// Which suit or colour may open a foundation, judged from the cards already on the foundations,
// and two adjacency tests of grids. Pure queries; empty foundations and jokers are not counted.
#include <string_view>

#include "rules/rule_context.h"

namespace rules {

// No suit twice among the top cards of foundations f1..f4 and the card. A pileIndex of 0..3 puts
// the card in the place of the foundation at that position of the list; any other value counts
// it in addition.
bool fnGroupSuitsDistinct(const RuleContext& ctx, int f1, int f2, int f3, int f4, int card, int pileIndex);
// At most two red and two black among the card and the top cards of foundations f1..f4.
bool fnGroupColoursBalanced(const RuleContext& ctx, int f1, int f2, int f3, int f4, int card);
// The card and the first four cards of the text are all of different suits.
bool fnFirstCardsSuitsDistinct(std::string_view pile, int card);
// At most one started foundation has a bottom card of the card's suit.
bool fnSuitStartedAtMostOnce(const RuleContext& ctx, int card);
// The card's suit and the suits of all started foundations' bottom cards number at most `limit`.
bool fnFoundationSuitCountWithin(const RuleContext& ctx, int card, int limit);
// The card has the colour that the red-black alternation set by the lowest started foundation
// gives foundation i (started foundations keep their own); true while none is started.
bool fnFoundationColourPattern(const RuleContext& ctx, int card, int i);
// Slots a and b of a grid `columns` wide touch along a row or a column.
bool fnOrthogonalNeighbour(int a, int b, int columns);
// Slots a and b of a grid `columns` wide share a row or a column.
bool fnSameRowOrColumn(int a, int b, int columns);

}  // namespace rules
