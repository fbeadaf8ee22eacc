#pragma once
// The row families: every tableau card lies in one long row (tableau pile 1), a "000" group
// between two neighbouring cards. The player selects cards into the selection line (foundation
// line 1); a run of neighbours goes when the cards flanking it match (21, 22, 70), and in the
// accordion (48) a card moves onto a matching card one or three places to its left.
#include "rules/family_host.h"
#include "rules/rule_context.h"

namespace rules {

// The selected cards lie together in the row: from the first selected card met, every card up
// to the number of selected cards is selected (holes skipped). True for an empty selection.
bool fnSelectionContiguous(const RuleContext& ctx);
// The cards just left and right of the selected run match in rank or in suit; only families 21,
// 22 and 70 can answer true, and a run at either end of the row has no flank.
bool fnFlankingCardsMatch(const RuleContext& ctx);
// The accordion's move of the two selected cards: the right one onto the left one when they lie
// one or three cards apart and match in rank or suit. With `perform` the move is made (one undo
// step; the covered card goes to foundation line 2, the selection is emptied).
bool fnAccordionMove(const RuleContext& ctx, bool perform, FamilyHost& host);
// The cards of tableau pile i, holes not counted.
int fnPileCardCount(const RuleContext& ctx, int i);

}  // namespace rules
