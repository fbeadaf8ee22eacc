#pragma once
// The argument sets with which play asks the placement interpreter, built from the rule table so
// that every caller passes the same values for the same question.
#include "rules/placement.h"

namespace rules {

// A drop on tableau pile i (target: its top card or -1).
Placement dropOnTableau(const RuleContext& ctx, int i, int target, int moving);
// A drop on foundation i (its own start rule as base rank; extra rule always on).
Placement dropOnFoundation(const RuleContext& ctx, int i, int target, int moving);
// A single card dropped on empty reserve n (1-based) whose reserve code [334+n] is 81.
Placement dropOnEmptyReserve(int n, int moving);
// The foundation search of the deal and of the automatic moves (target: top card or 0).
Placement foundationSearch(const RuleContext& ctx, int k, int target, int card);
// The stalled-position test of the families, foundation i (target: top card or -1).
Placement stalledFoundationTest(const RuleContext& ctx, int i, int target, int card);
// The suggested move and demo: does a card of tableau pile i fit on the card beneath it.
Placement suggestionFit(const RuleContext& ctx, int i, int beneath, int card);
// The click rule of families 2 and 15 on pile number `pileNumber` (1-based).
Placement familyClick(int pileNumber, int target, int moving);
// One pair of a group that is to move together on tableau pile i, with the given build code.
Placement runPair(const RuleContext& ctx, int i, int below, int above, int buildCode);
// runPair with the pile's own build code [215+i].
Placement runPair(const RuleContext& ctx, int i, int below, int above);

}  // namespace rules
