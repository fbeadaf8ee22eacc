#pragma once
// The side-gap rule of the grid arrangements: a grid centred across the table with a column of
// piles at each side. The space between grid and side piles starts wide and narrows when the left
// column would not fit; when even the narrowest gap leaves no room the grid moves right.
#include <array>

namespace table {

struct SideGap {
  int x0;   // left edge of the grid
  int gap;  // space between the grid and the side piles (V)
};

// x0: the centred left edge; W: card width; extra: room kept beside the left column (e);
// leftMargin: LeftMargin; gaps: the widest, middle and narrowest gap. A gap fits when
// x0 - W - extra - gap - 10 is not negative.
SideGap fnSideGap(int x0, int W, int extra, int leftMargin, const std::array<int, 3>& gaps);

}  // namespace table
