#pragma once
// Small helpers the whole-table arrangements are written with. Piles are numbered from 1 as a
// player counts them (T1 is tableau pile 0); the stock group is Stock, Waste and Waste2.
#include <array>

#include "table/layout_context.h"

namespace table::kit {

inline int atLeast(int value, int minimum) { return value < minimum ? minimum : value; }

// Positions of pile number i (from 1) of a group.
inline int tx(int i) { return pileX(Group::Tableau, i - 1); }
inline int ty(int i) { return pileY(Group::Tableau, i - 1); }
inline int fx(int i) { return pileX(Group::Foundation, i - 1); }
inline int fy(int i) { return pileY(Group::Foundation, i - 1); }
inline int rx(int i) { return pileX(Group::Reserve, i - 1); }
inline int ry(int i) { return pileY(Group::Reserve, i - 1); }

inline void T(int i, int x, int y) { setPile(Group::Tableau, i - 1, x, y); }
inline void F(int i, int x, int y) { setPile(Group::Foundation, i - 1, x, y); }
inline void R(int i, int x, int y) { setPile(Group::Reserve, i - 1, x, y); }

enum StockPile { Stock = 0, Waste = 1, Waste2 = 2 };
inline int sx(StockPile p) { return pileX(Group::Stock, p); }
inline int sy(StockPile p) { return pileY(Group::Stock, p); }
inline void S(StockPile p, int x, int y) { setPile(Group::Stock, p, x, y); }
// x := -10000, as an arrangement that hides a pile on purpose writes it.
inline void hideX(Group group, int i) { setPileX(group, i - 1, kHiddenStock); }

// `count` piles from number `first` on in a row from (x, y), each `step` further right (left when
// negative).
inline void rowT(int first, int count, int x, int y, int step) { placeRow(Group::Tableau, first - 1, count, x, y, step); }
inline void rowF(int first, int count, int x, int y, int step) { placeRow(Group::Foundation, first - 1, count, x, y, step); }
inline void rowR(int first, int count, int x, int y, int step) { placeRow(Group::Reserve, first - 1, count, x, y, step); }

// `count` piles from number `first` on in a column from (x, y), each `step` further down (up when
// negative).
inline void columnT(int first, int count, int x, int y, int step) {
  for (int k = 0; k < count; ++k) T(first + k, x, y + k * step);
}
inline void columnF(int first, int count, int x, int y, int step) {
  for (int k = 0; k < count; ++k) F(first + k, x, y + k * step);
}
inline void columnR(int first, int count, int x, int y, int step) {
  for (int k = 0; k < count; ++k) R(first + k, x, y + k * step);
}

// `count` tableau piles from `first` on, each under (same x as) pile `over` onwards of `group`.
inline void underT(int first, int count, Group group, int over, int y) {
  for (int k = 0; k < count; ++k) T(first + k, pileX(group, over - 1 + k), y);
}
inline void underF(int first, int count, Group group, int over, int y) {
  for (int k = 0; k < count; ++k) F(first + k, pileX(group, over - 1 + k), y);
}
inline void underR(int first, int count, Group group, int over, int y) {
  for (int k = 0; k < count; ++k) R(first + k, pileX(group, over - 1 + k), y);
}

// A grid of `rows` x `columns` tableau piles from T(first), stepping dx across and dy down.
inline void gridT(int first, int rows, int columns, int x, int y, int dx, int dy) {
  for (int r = 0; r < rows; ++r) rowT(first + r * columns, columns, x, y + r * dy, dx);
}

}  // namespace table::kit
