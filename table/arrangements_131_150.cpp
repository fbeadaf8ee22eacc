#include "table/arrangements_131_150.h"

#include <array>

#include "model/game_model.h"
#include "model/settings_record.h"
#include "table/arrangement_kit.h"

namespace table {

namespace {

using namespace kit;

int screenGap(const LayoutContext& c, int tall, int small) { return c.screenHeight > 499 ? tall : small; }

// Three rows of four wide apart and one pile beside the last row.
void place131(LayoutContext& c) {
  const int W = c.W, H = c.H;
  const int m = screenGap(c, 60, 50), l = screenGap(c, 40, 20);
  const int x0 = atLeast(half(c.LayoutWidth - 5 * W - 5 * m), 10);
  const int y0 = atLeast(c.Top + half(c.LayoutHeight - 3 * H - 2 * l), c.Top + 22);
  gridT(1, 3, 4, x0, y0, W + m, H + l);
  T(13, tx(4) + W + 2 * m, ty(12));
}

// A row of every foundation beside the stock over three rows of four.
void place132(LayoutContext& c) {
  const int W = c.W, H = c.H;
  const int n = screenGap(c, 30, 15), m = screenGap(c, 15, 10), l = screenGap(c, 15, 8);
  const int x0 = atLeast(half(c.LayoutWidth - 4 * W - 3 * m) - W - 2 * m, 10);
  const int y0 = atLeast(c.Top + half(c.LayoutHeight - 4 * H - 2 * l - n), c.Top + 10);
  const int f1x = x0 + W + 2 * m;
  rowF(1, c.F, f1x, y0, W + m);
  // Under the first four foundations' places, whether or not the game has four.
  gridT(1, 3, 4, f1x, y0 + H + n, W + m, H + l);
  S(Stock, x0, y0);
}

// One tableau pile under the stock and twelve foundations in four rows of three at the right.
void place133(LayoutContext& c) {
  const int W = c.W, H = c.H;
  const int stepX = model::MainGame().slot(model::Slot::RowStepX);
  const int n = c.screenHeight > 499 ? tr(stepX / 2.0) : tr(stepX / 3.0);
  const int m = model::MainGame().slot(model::Slot::RowStepY);
  T(1, 25, c.Top + 25 + H + m);
  rowF(2, 3, tx(1) + 7 * W + 4 * n, c.Top + 25, W + n);
  for (int r = 1; r < 4; ++r) underF(2 + 3 * r, 3, Group::Foundation, 2, fy(3) + r * (H + m));
  S(Stock, 25, c.Top + 25);
  S(Waste2, W + n + 40, c.Top + 25);
}

// Two rows of four beside the stock and waste.
void place134(LayoutContext& c) {
  const int W = c.W, H = c.H;
  const int n = screenGap(c, 40, 30);
  const int x0 = atLeast(half(c.LayoutWidth - 6 * W - 5 * n - 25), 25);
  const int y0 = atLeast(c.Top + half(c.LayoutHeight - 2 * H - 80), c.Top + 20);
  S(Stock, x0, y0 + half(H + 80));
  S(Waste, x0 + W + 25, sy(Stock));
  rowT(1, 4, sx(Waste) + W + 2 * n, y0, W + n);
  underT(5, 4, Group::Tableau, 1, y0 + H + 80);
}

// Two rows of four foundations over four tableau piles, two reserves at the right.
void place135(LayoutContext& c) {
  const int W = c.W, H = c.H;
  const int n = screenGap(c, 20, 10), m = screenGap(c, 10, 7);
  const int x0 = atLeast(half(c.LayoutWidth - 7 * W - 8 * n - 10), 25);
  rowF(1, 4, x0 + W + 2 * n, c.Top + 10, W + n);
  underF(5, 4, Group::Foundation, 1, fy(1) + H + m);
  underT(1, 4, Group::Foundation, 1, fy(5) + H + tr(1.5 * m));
  R(1, tx(4) + W + 2 * n, fy(1));
  R(2, rx(1) + W + n, fy(1));
  S(Stock, x0, ty(1));
}

// Rows of six and seven, the first set half a step in.
void place136(LayoutContext& c) {
  const int W = c.W, H = c.H;
  const int n = screenGap(c, 20, 15);
  const int x0 = atLeast(half(c.LayoutWidth - 7 * W - 6 * n - 10), 20);
  const int y0 = atLeast(c.Top + half(c.LayoutHeight - 2 * H - n), c.Top + 20);
  rowT(1, 6, x0 + half(W + n), y0, W + n);
  rowT(7, 7, x0, y0 + H + n, W + n);
}

// Eight tableau piles over eight foundations, stock and waste under their middle.
void place137(LayoutContext& c) {
  const int W = c.W, H = c.H;
  const int l = screenGap(c, 10, 8);
  const int x0 = atLeast(half(c.LayoutWidth - 8 * W - 8 * l - 5), 5);
  const int y0 = atLeast(c.Top + half(c.LayoutHeight - 3 * H - 70), c.Top + 5);
  rowT(1, 8, x0, y0, W + l);
  underF(1, 8, Group::Tableau, 1, y0 + H + 10);
  S(Stock, fx(4) - 15, fy(1) + H + 60);
  S(Waste, fx(5) + 15, sy(Stock));
}

// Reserves, foundations and tableau in three rows of eight beside the stock.
void place138(LayoutContext& c) {
  const int W = c.W, H = c.H;
  const int n = screenGap(c, 7, 5);
  const int x0 = atLeast(half(c.LayoutWidth - 10 * W - 55), 25);
  rowR(1, 8, x0 + W + 4 * n, c.Top + n, W + 5);
  underF(1, 8, Group::Reserve, 1, c.Top + 2 * n + H);
  underT(1, 8, Group::Foundation, 1, c.Top + 3 * n + 2 * H);
  S(Stock, x0, c.Top + 2 * n + H);
}

// A frame of 24 around two rows of foundations with a row of reserves between them.
void place139(LayoutContext& c) {
  const int W = c.W, H = c.H;
  const int m = screenGap(c, 4, 3), l = screenGap(c, 6, 4);
  const int x0 = atLeast(half(c.LayoutWidth - 10 * W - 8 * l - 20), 15);
  const int y0 = atLeast(c.Top + half(c.LayoutHeight - 5 * H - 3 * m - 15), c.Top + 5);
  rowT(1, 10, x0, y0, W + l);
  columnT(11, 3, tx(10), ty(10) + H + m, H + m);
  rowT(14, 8, tx(10), ty(13) + H + 15, -(W + 2));
  T(22, x0, ty(13));
  T(23, x0, ty(12));
  T(24, x0, ty(11));
  underF(1, 4, Group::Tableau, 4, ty(11));
  underF(5, 4, Group::Foundation, 1, ty(13));
  rowR(1, 8, tx(2) + 7, ty(12), W + l - 2);
  S(Stock, x0, ty(14));
  S(Waste, x0 + W + 15, ty(14));
}

// Thirteen foundations in rows of seven and six; no tableau.
void place140(LayoutContext& c) {
  const int W = c.W, H = c.H;
  const int n = screenGap(c, 20, 10);
  const int x0 = atLeast(half(c.LayoutWidth - 7 * W - 6 * n - 10), 20);
  const int y0 = atLeast(c.Top + half(c.LayoutHeight - 3 * (H + n) - 15), c.Top + 30);
  rowF(1, 7, x0, y0, W + n);
  rowF(8, 6, x0 + half(W + n), y0 + H + n, W + n);
  S(Stock, fx(10) - 15, fy(8) + H + 2 * n + 15);
  S(Waste, fx(11) + 15, sy(Stock));
}

// A row of thirteen under the second waste; the irregular-piles look widens the gaps.
void place141(LayoutContext& c) {
  const int W = c.W, H = c.H;
  const int n = model::fnGetSetting(model::Setting::IrregularPiles, 1) != "N" ? 4 : 2;
  const int x0 = atLeast(half(c.LayoutWidth - 13 * W - 12 * n), 3);
  rowT(1, 13, x0, c.Top + H + 30, W + n);
  S(Waste2, tx(13), c.Top + 20);
}

// Four rows of four close together and a seventeenth pile under them, the stock and second
// waste at the right.
void place142(LayoutContext& c) {
  const int W = c.W, H = c.H;
  const int x0 = atLeast(half(c.LayoutWidth - 5 * W - 74), 15);
  const int y0 = atLeast(c.Top + half(c.LayoutHeight - 4 * H - 9), c.Top + 15);
  gridT(1, 4, 4, x0, y0, W + 3, H + 3);
  T(17, x0, ty(13) + H + 3);
  S(Stock, tx(4) + W + 65, ty(5) - 15);
  S(Waste2, sx(Stock), ty(9) + 15);
}

// Eight foundations over eight tableau piles, the waste and three reserves at the right.
void place143(LayoutContext& c) {
  const int W = c.W, H = c.H;
  const int x0 = atLeast(half(c.LayoutWidth - 9 * W - 80), 20);
  rowF(1, 8, x0, c.Top + 25, W + 5);
  underT(1, 8, Group::Foundation, 1, c.Top + H + 35);
  S(Waste, fx(8) + W + 45, c.Top + 25);
  columnR(1, 3, sx(Waste), ty(1), H + 10);
}

// Six row piles in a column.
void place144(LayoutContext& c) {
  const int W = c.W, H = c.H;
  const int rowGap = model::MainGame().slot(model::Slot::RowGap);
  const int x0 = atLeast(half(c.LayoutWidth - 9 * W - 8 * rowGap), 10);
  columnT(1, 6, x0, c.Top + 5, H + 3);
}

// Three rows of seven, the stock and second waste under their middle.
void place145(LayoutContext& c) {
  const int W = c.W, H = c.H;
  const int x0 = atLeast(half(c.LayoutWidth - 7 * W - 60), 10);
  const int y0 = atLeast(c.Top + half(c.LayoutHeight - 4 * H - 45), c.Top + 15);
  gridT(1, 3, 7, x0, y0, W + 10, H + 10);
  S(Stock, tx(4) - half(W) - 15, ty(15) + H + 25);
  S(Waste2, tx(4) + half(W) + 15, sy(Stock));
}

}  // namespace

void placeFoundationsOverSixBetweenReserves(LayoutContext& c) {
  const int W = c.W, H = c.H;
  const int n = screenGap(c, 10, 5), m = screenGap(c, 3, 2), l = screenGap(c, 30, 20);
  const int x0 = atLeast(half(c.LayoutWidth - 9 * W - 7 * n - l), 25);
  const int y = c.Top + 10 + H + m;
  rowF(1, 8, x0 + W + l, c.Top + 10, W + n);
  underT(1, 6, Group::Foundation, 2, y);
  columnR(1, 4, fx(1), y, H + m);
  columnR(5, 4, fx(8), y, H + m);
  S(Stock, x0, y);
}

namespace {

// Stock, waste and four foundations in the top row, three reserves and four tableau piles below.
void place147(LayoutContext& c) {
  const int W = c.W, H = c.H;
  const int x0 = atLeast(half(c.LayoutWidth - 7 * W - 80), 25);
  S(Stock, x0, c.Top + 25);
  S(Waste, x0 + W + 25, c.Top + 25);
  rowR(1, 3, x0, c.Top + 35 + H, W + 10);
  rowF(1, 4, rx(3) + W + 30, c.Top + 25, W + 10);
  underT(1, 4, Group::Foundation, 1, ry(1));
}

// Two rows of ten with foundations above and below their middle, stock and waste at the top left.
void place148(LayoutContext& c) {
  const int W = c.W, H = c.H;
  const bool tall = c.formHeight > 499;
  const int n = tall ? 6 : 5, m = tall ? 12 : 10;
  const int x0 = atLeast(half(c.LayoutWidth - 10 * W - 9 * n), 20);
  const int y0 = atLeast(c.Top + half(c.LayoutHeight - 4 * H - 6 * m), c.Top + 20);
  rowT(1, 10, tall ? x0 : x0 - 15, y0 + H + m, W + n);
  underT(11, 10, Group::Tableau, 1, ty(1) + H + 2 * m + 2);
  underF(1, 4, Group::Tableau, 4, y0);
  underF(5, 4, Group::Foundation, 1, ty(11) + H + 3 * m);
  S(Stock, x0, y0);
  S(Waste, x0 + W + n + 15, y0);
}

// Three rows of eight, one more pile at the left of the last row, eight reserves below.
void place149(LayoutContext& c) {
  const int W = c.W, H = c.H;
  const int m = c.formHeight > 499 ? 22 : 12;
  const int x0 = atLeast(half(c.LayoutWidth - 9 * W - 70), 15);
  const int y0 = atLeast(c.Top + half(c.LayoutHeight - 4 * H - 4 * m), c.Top + 10);
  gridT(1, 3, 8, x0 + W + 20, y0, W + 5, H + m);
  T(25, x0, ty(17));
  underR(1, 8, Group::Tableau, 17, ty(17) + H + 2 * m);
  S(Stock, x0, ty(9) - 15);
}

// Two columns of five reserves around four foundations over two rows of four.
void place150(LayoutContext& c) {
  const int W = c.W, H = c.H;
  const int n = screenGap(c, 3, 2);
  const int x0 = atLeast(half(c.LayoutWidth - 7 * W - 113), 25);
  const int y0 = atLeast(c.Top + half(c.LayoutHeight - 5 * H - 3 * n), c.Top + 5);
  columnR(1, 5, x0 + W + 48, y0, H + n);
  columnR(6, 5, rx(1) + 5 * W + 60, y0, H + n);
  rowF(1, 4, rx(1) + W + 12, y0 + 2 * n, W + 12);
  underT(1, 4, Group::Foundation, 1, ry(2) + 12);
  underT(5, 4, Group::Foundation, 1, ry(4) + 72);
  S(Stock, x0, ry(2) + tr(H / 3.0));
  S(Waste, x0, ry(4) - tr(H / 3.0));
}

constexpr std::array kRows{
    ArrangementEntry{131, place131}, ArrangementEntry{132, place132}, ArrangementEntry{133, place133},
    ArrangementEntry{134, place134}, ArrangementEntry{135, place135}, ArrangementEntry{136, place136},
    ArrangementEntry{137, place137}, ArrangementEntry{138, place138}, ArrangementEntry{139, place139},
    ArrangementEntry{140, place140}, ArrangementEntry{141, place141}, ArrangementEntry{142, place142},
    ArrangementEntry{143, place143}, ArrangementEntry{144, place144}, ArrangementEntry{145, place145},
    ArrangementEntry{146, placeFoundationsOverSixBetweenReserves}, ArrangementEntry{147, place147}, ArrangementEntry{148, place148},
    ArrangementEntry{149, place149}, ArrangementEntry{150, place150},
};

}  // namespace

std::span<const ArrangementEntry> arrangements131To150() { return kRows; }

}  // namespace table
