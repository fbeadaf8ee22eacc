#include "rules/row_position.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "model/cards.h"
#include "model/pile_ops.h"

namespace rules {

namespace {

inline constexpr int kHalfPiles = 16;
inline constexpr int kRowOfEight = 8;

// Tableau piles by 1-based number: all of first..last are empty.
bool pilesEmpty(const RuleContext& ctx, int first, int last) {
  for (int n = first; n <= last; ++n)
    if (!ctx.tableau(n - 1).empty()) return false;
  return true;
}

// The position of a card in the single-pile row: its slot number, -1 when it is not there.
int singlePileSlot(const RuleContext& ctx, int card) {
  const std::string_view row = ctx.tableau(0);
  for (size_t at = 0, slot = 0; at + 3 <= row.size(); at += 6, ++slot)
    if (model::pileCardAt(row.substr(at, 3), 0) == card) return static_cast<int>(slot);
  return -1;
}

}  // namespace

bool fnCentreSideClear(const RuleContext& ctx, int p) {
  if (p < 1 || p > 2 * kHalfPiles) return false;
  const int rowStart = (p - 1) / 4 * 4 + 1;
  const int rowEnd = rowStart + 3;
  if (p <= kHalfPiles) return p == rowEnd || pilesEmpty(ctx, p + 1, rowEnd);
  return p == rowStart || pilesEmpty(ctx, rowStart, p - 1);
}

bool fnOuterSideClear(const RuleContext& ctx, int p) {
  if (p < 1 || p > 2 * kHalfPiles) return false;
  const int rowStart = (p - 1) / 4 * 4 + 1;
  const int rowEnd = rowStart + 3;
  if (p <= kHalfPiles) return p == rowStart || pilesEmpty(ctx, rowStart, p - 1);
  return p == rowEnd || pilesEmpty(ctx, p + 1, rowEnd);
}

bool fnAdjacentIn5Grid(int a, int b) {
  if (a == b) return false;
  return std::abs(a / 5 - b / 5) <= 1 && std::abs(a % 5 - b % 5) <= 1;
}

bool fnSinglePileCardBefore(const RuleContext& ctx, int a, int b) {
  return singlePileSlot(ctx, b) < singlePileSlot(ctx, a);
}

bool fnTableauRowsClear(const RuleContext& ctx) {
  const int piles = std::min(4 * kRowOfEight, ctx.tableauInPlay());
  auto empty = [&ctx](int k) { return ctx.tableau(k).empty(); };
  if (!ctx.stock().empty() || !ctx.waste().empty()) {
    for (int k = 0; k < piles; ++k)
      if (empty(k)) return false;
    return true;
  }
  for (int k = 0; k < piles && k < 3 * kRowOfEight; ++k) {
    if (!empty(k)) continue;
    const int nextRow = (k / kRowOfEight + 1) * kRowOfEight;
    for (int n = nextRow; n < nextRow + kRowOfEight && n < piles; ++n)
      if (!empty(n)) return false;
  }
  return true;
}

}  // namespace rules

namespace rules {

int fnRemoveFromSinglePile(int card) {
  model::StringList& tableau = model::PileLists().tableau;
  const std::string& row = tableau[0];
  const std::string text = model::fnCardText(card);
  for (size_t at = 0; at + 3 <= row.size(); at += 6) {
    if (row.compare(at, 3, text) != 0) continue;
    model::fnTakeCardFromLine(tableau, 0, card, model::TakeMode::RemoveWithHole);
    return static_cast<int>(at) + 1;
  }
  return 0;
}

}  // namespace rules
