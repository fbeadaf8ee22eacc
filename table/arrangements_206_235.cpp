#include "table/arrangements_206_235.h"

#include <array>

#include "table/arrangement_kit.h"
#include "table/side_gap.h"

namespace table {

namespace {

using namespace kit;

// Cribbage Square: a 4 x 4 grid, stock and waste at its left either side of the middle, the
// second waste (the starter) at its right.
void place227(LayoutContext& c) {
  const int W = c.W, H = c.H;
  const int scrH = c.screenHeight;
  const int n = scrH > 609 ? 10 : scrH >= 510 ? 5 : 2;
  const int m = scrH > 609 ? 10 : scrH >= 510 ? 10 : 3;
  const SideGap side = fnSideGap(half(c.LayoutWidth - 4 * W - 3 * n), W, 15, c.LeftMargin, {50, 25, 10});
  const int x0 = side.x0, V = side.gap;
  const int y0 = atLeast(c.Top + half(c.LayoutHeight - 4 * H - 3 * n), c.Top + m);
  gridT(1, 4, 4, x0, y0, W + n, H + n);
  for (int f = 1; f <= 4; ++f) hideX(Group::Foundation, f);
  S(Stock, x0 - W - V, ty(8) - 10);
  S(Waste, sx(Stock), ty(12) + 10);
  S(Waste2, tx(4) + W + V, ty(8) + half(H + n));
}

constexpr std::array kRows{
    ArrangementEntry{227, place227},
};

}  // namespace

std::span<const ArrangementEntry> arrangements206To235() { return kRows; }

}  // namespace table
