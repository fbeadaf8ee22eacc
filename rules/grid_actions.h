#pragma once
// The grid families' actions after a move: family 86 takes away a row or column of four running
// ranks, family 89 lets cards fall into the gaps of the rows below and refills the first row, and
// a jump onto an empty cell (build code 71) takes the jumped card away.
#include "rules/family_host.h"
#include "rules/rule_context.h"

namespace rules {

// Family 86: the first of the eight lines of the 4 x 4 grid (rows, then columns) whose cards run
// by one rank goes to the second waste; at most one line a call. True when a line went.
bool fnFindGridRuns(FamilyHost& host);
// Family 89: every gap of the 5 x 4 grid takes the card above it, from the last row up; the first
// row is refilled from the waste, else the stock.
void fnFillGridGaps(FamilyHost& host);
// The card of cell s falls into the empty cell d.
void fnDropGridPile(int d, int s, FamilyHost& host);
// Cell c (of the first row) takes the waste's top card, else the stock's.
void fnRefillGridTop(int c, FamilyHost& host);
// After a jump from place s (1-based) onto cell t: the card jumped over goes to the second waste.
// False when the move was no jump.
bool fnRemoveJumpedCard(const RuleContext& ctx, int s, int t, FamilyHost& host);

}  // namespace rules
