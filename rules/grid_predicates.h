#pragma once
// The geometries of the grid families, as questions on the tableau: runs of four in a line, jumps
// over a neighbour, the ring of piles around a grid of cells, three rows of twelve, the twelve-cell
// diamond, the 21-slot layout and the columns of a rows-by-columns grid. Cells are tableau piles by
// 0-based index; a cell's card is the first card of its pile.
#include <string_view>

#include "rules/rule_context.h"

namespace rules {

// Four ranks running up or down by one, King and Ace adjacent; an empty cell (-1) spoils the run.
bool fnRunOfFour(int a, int b, int c, int d);
// A card from tableau pile number s (1-based) jumps over the occupied cell between it and target
// cell t, two cells away in a row or a column of a grid [30] wide; `jumped` gets that cell (-1).
bool fnJumpOverCell(const RuleContext& ctx, int s, int t, int& jumped);
// Ring pile r (0..13) faces the row or the column of cell c (0..11).
bool fnRingPileFacesCell(int r, int c);
// One of the two ring piles facing cell c's row, or one of those facing its column, is empty.
bool fnCellHasOpenRingPile(const RuleContext& ctx, int c);
// Nothing lies below the pile in its column of three rows of twelve: the pile is -x for x < 0,
// else the place of card x.
bool fnThreeRowPileFree(const RuleContext& ctx, int x);
// Card b lies on the tableau one row (twelve piles) before card a.
bool fnIsPileBelow(const RuleContext& ctx, int a, int b);
// Cell b neighbours source a (a place less one) in the twelve-cell diamond; a foundation source
// reaches the inner cells. A source without a cell of its own reaches nothing.
bool fnDiamondNeighbours(int a, int b);
// Slots a and b of the 21-slot layout (rows 3-5-5-5-3) share a row or a column.
bool fnSameLayoutLine(int a, int b);
// Every pile under the named tableau pile in its column of a grid of [27] rows and [28] columns is
// empty (true when there is no grid).
bool fnGridColumnBelowEmpty(const RuleContext& ctx, std::string_view pileName);

}  // namespace rules
