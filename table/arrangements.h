#pragma once
// The whole-table arrangements: a tableau ArrangementCode from 051 to 249 (except 102 and 242)
// places every pile of the table by a hand-made arrangement. Each arrangement is a small function
// over the layout context; the units that build them list their rows {code, function}, and
// arrangements.cpp gathers those lists into one table indexed by code.
#include <span>

#include "table/layout_context.h"

namespace table {

using ArrangementFn = void (*)(LayoutContext& ctx);
// True when the arrangement lays the first cards of two piles (0-based indexes) over each other by
// design, as the rows of a staircase.
using StackedFn = bool (*)(Group a, int ia, Group b, int ib);

// The piles an arrangement lays out for the games it is made for, which the game data checker
// holds each game to: the tableau piles and foundations it places (-1: any count fits), and the
// most reserves it places (-1: any).
struct ArrangementPiles {
  int tableau = -1;
  int foundations = -1;
  int reserves = -1;
};

struct ArrangementEntry {
  int code;
  ArrangementFn place;
  ArrangementPiles piles = {};
  StackedFn stacked = nullptr;  // nullptr: no two piles overlap
};

// True for the codes that select a whole-table arrangement.
bool isWholeTableArrangement(int code);
// The arrangement of the code; nullptr while it is not built (or for any other code).
ArrangementFn findArrangement(int code);
// The row of a built arrangement; nullptr while it is not built (or for any other code).
const ArrangementEntry* findArrangementEntry(int code);
// True when arrangement `code` overlaps the first cards of the two piles by design; a check of a
// laid-out table lets such piles overlap and no others.
bool arrangementStacks(int code, Group a, int ia, Group b, int ib);

// Tests: replaces the arrangement of one code (nullptr takes it away, leaving the generic
// placements); returns the function it replaced.
ArrangementFn replaceArrangementForTesting(int code, ArrangementFn place);

}  // namespace table
