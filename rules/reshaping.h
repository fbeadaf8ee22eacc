#pragma once
// Small routines that rearrange piles for one family or one rule switch: Kings to the bottom at
// the deal, a foundation sorted by card code, the stepping reshuffle of the stock, the card under
// a top sent back, the gaps of the tableau closed, and the groups of seven piles of family 47.
#include "rules/family_host.h"
#include "rules/rule_context.h"

namespace rules {

// Every King of a tableau pile in play moves to the bottom of its pile; of several, the one
// highest up ends lowest. The bottom card is never looked at.
void fnKingsToBottom(const RuleContext& ctx);
// Foundation f's cards sorted by card code (equal codes keep their order), the table redrawn, and
// "Reorder" played when the foundation holds more than one card.
void fnReorderFoundation(int f, FamilyHost& host);
// The stock reordered by a fixed stepping rule (also called cutting the stock): the same stock
// always comes out the same.
void fnReshuffleStock();
// Family 90: the card beneath the top of tableau pile b goes onto pile a. Always false.
bool fnMoveCardUnderTop(int a, int b, FamilyHost& host);
// Two cards shown exchanging places; nothing happens unless both lie on the table. The piles
// do not change.
void fnSwapCards(int a, int b, FamilyHost& host);
// Every empty tableau pile takes the whole of the next occupied pile after it.
void fnCloseTableauGaps(const RuleContext& ctx, FamilyHost& host);
// Family 47: tableau piles 0-6, 7-13 and 14-20 form three groups of seven.
bool fnRowGroupHasOneCard(const RuleContext& ctx, int i);
// The piles of pile i's group close up to the left.
void fnRefillRowGroup(const RuleContext& ctx, int i, FamilyHost& host);
// Pile c's cards, from its bottom, go onto pile e.
void fnMoveGroupPile(int c, int e, FamilyHost& host);

}  // namespace rules
