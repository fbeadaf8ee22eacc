// Whole-table arrangements 123 to 130 and 178: square grids and single columns of tableau piles,
// mostly with the second waste beside them, two rows under ten foundations, and a tableau row under
// two rings of eight foundations.
#include <span>

#include "table/arrangement_helpers.h"
#include "table/arrangements.h"

namespace table {

namespace {

using namespace arrange;
using G = Group;

// A gap that closes to `low` on a window less than 500 pixels high.
int gapFor(const LayoutContext& c, int gap, int low) { return tallForm(c) ? gap : low; }

// 123: a 4 x 4 grid; with a second waste, a tighter grid and the waste right of it.
void grid4x4(LayoutContext& c) {
  const int W = c.W, H = c.H;
  const bool waste2 = c.fifthCount != 0;
  const int k = gapFor(c, waste2 ? 5 : 10, 1);
  const int j = waste2 ? 6 : 4, l = waste2 ? 4 : 3;
  const int x1 = atLeast(half(c.LayoutWidth - j * W - l * k - 10), 25);
  grid(G::Tableau, 1, 16, 4, x1, c.Top + half(c.LayoutHeight - 4 * H - 3 * k), W + k, H + k);
  if (c.fifthCount == 1) setWaste2(tx(4) + k + 2 * W, ty(8) + half(H + k));
}

// 124: a 3 x 3 grid.
void grid3x3(LayoutContext& c) {
  const int W = c.W, H = c.H;
  const int k = gapFor(c, 15, 10);
  grid(G::Tableau, 1, 9, 3, atLeast(half(c.LayoutWidth - 3 * W - 2 * k), 25),
       c.Top + half(c.LayoutHeight - 3 * H - 2 * k), W + k, H + k);
}

// 125: a 5 x 5 grid; with a second waste, room for it on the right.
void grid5x5(LayoutContext& c) {
  const int W = c.W, H = c.H;
  const bool waste2 = c.fifthCount != 0;
  const int k = gapFor(c, 3, 1);
  const int j = waste2 ? 7 : 5, l = waste2 ? 4 : 3;
  grid(G::Tableau, 1, 25, 5, atLeast(half(c.LayoutWidth - j * W - l * k), 25),
       c.Top + half(c.LayoutHeight - 5 * H - 4 * k), W + k, H + k);
  if (c.fifthCount == 1) setWaste2(tx(5) + k + 2 * W, ty(11));
}

// 126: thirteen piles in rows of 4, 5 and 4, the short rows centred over the long one; the rows
// leave room between them for the pile numbers drawn over each pile.
void rows454(LayoutContext& c) {
  const int W = c.W, H = c.H;
  const int k = gapFor(c, 5, 3);
  const int rowGap = k + 15;
  const int x0 = atLeast(half(c.LayoutWidth - 5 * W - 4 * k), 25);
  const int y1 = atLeast(c.Top + half(c.LayoutHeight - 3 * H - 2 * rowGap), c.Row1Y);
  run(G::Tableau, 1, 4, x0 + half(W + k), y1, W + k);
  run(G::Tableau, 5, 5, x0, y1 + H + rowGap, W + k);
  under(G::Tableau, 10, 4, G::Tableau, 1, y1 + 2 * (H + rowGap));
}

// 127, 128, 129: one column of `count` piles centred with room for `widths` cards, the second
// waste right of it; returns the gap between the piles.
struct Column {
  int count;
  int widths;
  int gap, lowGap;
  bool belowRow1;  // the first pile never above Row1Y (else never above Top + 5)
};
int column(LayoutContext& c, const Column& col) {
  const int W = c.W, H = c.H;
  const int k = gapFor(c, col.gap, col.lowGap);
  const int n = col.count;
  const int x1 = atLeast(half(c.LayoutWidth - col.widths * W - (2 * n - 2) * k), 25);
  const int y1 = atLeast(c.Top + half(c.LayoutHeight - n * H - (n - 1) * k), col.belowRow1 ? c.Row1Y : c.Top + 5);
  run(G::Tableau, 1, n, x1, y1, 0, H + k);
  return k;
}

void column4(LayoutContext& c) {
  const int k = column(c, {4, 8, 5, 2, true});
  setWaste2(tx(1) + k + 7 * c.W, ty(2) + half(c.H + k));
}

void column5(LayoutContext& c) {
  const int k = column(c, {5, 10, 3, 1, false});
  setWaste2(tx(1) + k + 9 * c.W, ty(3));
}

void column3(LayoutContext& c) {
  const int k = column(c, {3, 6, 5, 2, false});
  setWaste2(tx(2) + k + 5 * c.W, ty(2));
}

// 130: ten foundations in a row, two rows of ten tableau piles under them.
void twoRowsUnderTenFoundations(LayoutContext& c) {
  const int W = c.W, H = c.H;
  const int k = gapFor(c, 5, 2);
  run(G::Foundation, 1, 10, atLeast(half(c.LayoutWidth - 10 * W - 9 * k), 10),
      atLeast(c.Top + half(c.LayoutHeight - 3 * H - 90), c.Top + 5), W + k);
  under(G::Tableau, 1, 10, G::Foundation, 1, fy(1) + H + 15);
  under(G::Tableau, 11, 10, G::Tableau, 1, ty(1) + H + 60);
}

// One ring of eight foundations from its first pile `f` (1 or 9) at (x, y): top, right side,
// bottom, left side.
void ringOfEight(const LayoutContext& c, int f, int x, int y, int k, int j) {
  const int W = c.W, H = c.H;
  setF(f, x, y);
  setF(f + 1, fx(f) + W + k, fy(f) + j);
  setF(f + 2, fx(f + 1) + W / 2, fy(f + 1) + H + k);
  setF(f + 3, fx(f + 1), fy(f + 2) + H + k);
  setF(f + 4, fx(f), fy(f + 3) + W / 2);
  setF(f + 5, fx(f) - W - k, fy(f + 3));
  setF(f + 6, fx(f + 5) - W / 2, fy(f + 2));
  setF(f + 7, fx(f + 5), fy(f + 1));
}

// 178: a row of eight tableau piles under two rings of eight foundations; the stock and waste
// lie left of the first ring, above and below its middle.
void tableauRowUnderTwoRings(LayoutContext& c) {
  const int W = c.W, H = c.H;
  const bool tall = tallScreen(c);
  const int k = tall ? 5 : 3, j = tall ? H / 3 : tr(H / 3.5), l = tall ? 25 : 15;
  const int xs = atLeast(half(c.LayoutWidth - 8 * W - 7 * k - 15) - W - 4 * k, l + 15);
  // The stock's first y only places the tableau row and the rings.
  const int y0 = atLeast(c.Top + half(c.LayoutHeight - 4 * H - 3 * j), c.Top + 10);
  run(G::Tableau, 1, 8, xs + W + 6 * k, y0 + 3 * H + 3 * j, W + k);
  ringOfEight(c, 1, tx(2) + half(W + k), y0, k, j);
  ringOfEight(c, 9, tx(6) + half(W + k), y0, k, j);
  setStock(xs, fy(3) - H / 2 - 8);
  setWaste(xs, fy(3) + H / 2 + 8);
}

constexpr ArrangementEntry kRows[] = {
    {123, grid4x4, {16, -1, -1}},
    {124, grid3x3, {9, -1, -1}},
    {125, grid5x5, {25, -1, -1}},
    {126, rows454, {13, -1, -1}},
    {127, column4, {4, -1, -1}},
    {128, column5, {5, -1, -1}},
    {129, column3, {3, -1, -1}},
    {130, twoRowsUnderTenFoundations, {20, 10, -1}},
    {178, tableauRowUnderTwoRings, {8, 16, -1}},
};

}  // namespace

std::span<const ArrangementEntry> arrangements123To130And178() { return kRows; }

}  // namespace table
