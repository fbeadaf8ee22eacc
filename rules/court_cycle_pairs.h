#pragma once
// Predicates of particular games that the placement interpreter asks: Aces and Kings paired by
// colour on four foundations, the pile a waste card must go to under FoundationGate 2 and 3, and
// the court-card rule of family 30.
#include "rules/rule_context.h"

namespace rules {

// Foundations 0 and 1 take two Aces of one colour, 2 and 3 two Kings of the other, all four suits
// different; decides for an empty foundation i.
bool fnAceKingPairColours(const RuleContext& ctx, int i, int card);
// True when tableau pile p is where the waste card must go: by the count of cards turned so far
// ([388] less the waste, in turn over piles 0..11), or else the pile after the longest one.
bool fnCycleTargetPile(const RuleContext& ctx, bool byCount, int p);
// Family 30: a foundation builds down in suit; a Jack or King opens foundation i (of its start
// rank) only while the Ace or Queen of its suit is free on a tableau top or the waste.
bool fnCourtCardPlacement(const RuleContext& ctx, int card, int target, int i);

}  // namespace rules
