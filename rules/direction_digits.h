#pragma once
// The direction family keeps one digit per pile (piles 3..10) in MainGame slots 130 and 131,
// written as four decimal digits each: 2 ascending, any other digit descending.
#include "rules/rule_context.h"

namespace rules {

// The digit of direction index k (0..7); 0 outside.
int fnDirectionDigit(const RuleContext& ctx, int k);

}  // namespace rules
