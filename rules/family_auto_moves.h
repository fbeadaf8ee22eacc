#pragma once
// The automatic moves two families make on their own: family 30's Jack or King on an outer
// foundation pulls its Ace or Queen onto the paired foundation, and family 56's clock plays the
// stock's card under the pile of its rank and goes on with that pile's top card.
#include "rules/family_host.h"
#include "rules/rule_context.h"

namespace rules {

// Family 30, after `card` (a Jack or a King) reached one of foundations 4-7: the Ace (for a Jack)
// or the Queen (for a King) of its suit flies onto foundation k - 4 and both moves undo as one.
// True when the second move was made.
bool fnRoyalAutoMove(const RuleContext& ctx, int card, FamilyHost& host);

// Sends the card to the first foundation that takes it, drawing the card beneath it on tableau
// pile `sourcePile` (-1 for none) at (x, y) face up first. True when the card went.
bool fnAutoMoveToFoundation(const RuleContext& ctx, int card, int sourcePile, int x, int y, FamilyHost& host);

// Family 56: the stock's top card goes under the pile of its rank (the first reserve for a King),
// and the play goes on with that pile's top card until a card reaches a foundation, belongs where
// it lies, or the pile holds one card. True when the last step moved a card to a foundation.
bool fnClockAutoPlay(const RuleContext& ctx, FamilyHost& host);

}  // namespace rules
