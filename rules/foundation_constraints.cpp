#include "rules/foundation_constraints.h"

#include <array>

#include "model/cards.h"

namespace rules {

namespace {

// The suit of a real card (1..208), else -1: holes, jokers and partial groups count as nothing.
int countedSuit(int card) {
  if (card < 1 || card > 208) return -1;
  return model::fnCardSuit(card);
}

// Counts suits and tells whether one was seen twice.
class SuitTally {
 public:
  void add(int suit) {
    if (suit < 0 || suit > 3) return;
    if (++counts_[static_cast<size_t>(suit)] > 1) twice_ = true;
  }
  bool distinct() const { return !twice_; }

 private:
  std::array<int, 4> counts_{};
  bool twice_ = false;
};

int columnOf(int slot, int columns) {
  const int c = (slot + 1) % columns;
  return c == 0 ? columns : c;
}

}  // namespace

bool fnGroupSuitsDistinct(const RuleContext& ctx, int f1, int f2, int f3, int f4, int card, int pileIndex) {
  std::array<int, 4> suits{};
  const std::array<int, 4> group{f1, f2, f3, f4};
  for (size_t k = 0; k < group.size(); ++k) suits[k] = countedSuit(topCard(ctx.foundation(group[k])));
  SuitTally tally;
  const int suit = countedSuit(card);
  if (suit >= 0) {
    if (pileIndex >= 0 && pileIndex <= 3)
      suits[static_cast<size_t>(pileIndex)] = suit;
    else
      tally.add(suit);
  }
  for (int s : suits) tally.add(s);
  return tally.distinct();
}

bool fnGroupColoursBalanced(const RuleContext& ctx, int f1, int f2, int f3, int f4, int card) {
  int reds = 0;
  int blacks = 0;
  (model::fnIsRedCard(card) ? reds : blacks)++;
  for (int f : {f1, f2, f3, f4}) {
    const std::string_view pile = ctx.foundation(f);
    if (pile.empty()) continue;
    (model::fnIsRedCard(topCard(pile)) ? reds : blacks)++;
  }
  return reds <= 2 && blacks <= 2;
}

bool fnFirstCardsSuitsDistinct(std::string_view pile, int card) {
  SuitTally tally;
  tally.add(countedSuit(card));
  for (int k = 0; k < 4; ++k) tally.add(countedSuit(model::pileCardAt(pile, k)));
  return tally.distinct();
}

bool fnSuitStartedAtMostOnce(const RuleContext& ctx, int card) {
  const int suit = countedSuit(card);
  int started = 0;
  for (int k = 0; k < ctx.foundationsInPlay(); ++k) {
    const std::string_view pile = ctx.foundation(k);
    if (!pile.empty() && suit >= 0 && countedSuit(bottomCard(pile)) == suit) ++started;
  }
  return started <= 1;
}

bool fnFoundationSuitCountWithin(const RuleContext& ctx, int card, int limit) {
  std::array<bool, 4> seen{};
  const int suit = countedSuit(card);
  if (suit >= 0) seen[static_cast<size_t>(suit)] = true;
  for (int k = 0; k < ctx.foundationsInPlay(); ++k) {
    const std::string_view pile = ctx.foundation(k);
    const int s = pile.empty() ? -1 : countedSuit(bottomCard(pile));
    if (s >= 0) seen[static_cast<size_t>(s)] = true;
  }
  int size = 0;
  for (bool b : seen) size += b ? 1 : 0;
  return limit >= size;
}

bool fnFoundationColourPattern(const RuleContext& ctx, int card, int i) {
  const int count = ctx.foundationsInPlay();
  int first = -1;
  for (int k = 0; k < count && first < 0; ++k)
    if (!ctx.foundation(k).empty()) first = k;
  if (first < 0) return true;
  // A foundation outside those in play has no colour in the pattern.
  if (i < 0 || i >= count) return false;
  bool wantRed;
  const std::string_view own = ctx.foundation(i);
  if (!own.empty()) {
    wantRed = model::fnIsRedCard(bottomCard(own));
  } else {
    const bool firstRed = model::fnIsRedCard(bottomCard(ctx.foundation(first)));
    wantRed = ((i - first) % 2 == 0) ? firstRed : !firstRed;
  }
  return model::fnIsRedCard(card) == wantRed;
}

bool fnOrthogonalNeighbour(int a, int b, int columns) {
  if (a == b || columns <= 0) return false;
  if (columnOf(a, columns) == columnOf(b, columns)) return b == a + columns || b == a - columns;
  if (a / columns == b / columns) return b == a + 1 || b == a - 1;
  return false;
}

bool fnSameRowOrColumn(int a, int b, int columns) {
  if (a == b || columns <= 0) return false;
  return columnOf(a, columns) == columnOf(b, columns) || a / columns == b / columns;
}

}  // namespace rules
