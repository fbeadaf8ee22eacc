// How near home a card lies (solver/solver_homing.h).
#include "solver/solver_homing.h"

#include <algorithm>

#include "engine/search_rules.h"
#include "model/cards.h"
#include "model/game_model.h"
#include "model/rule_index.h"

namespace engine::solver {
namespace {

namespace R = model::R;

constexpr int kBuildInSuit = 0;
constexpr int kNever = 13;

int rankOfCard(int card) {
  static const std::array<int8_t, 256> ranks = [] {
    std::array<int8_t, 256> r{};
    for (int c = 1; c <= model::kLastCard && c < 256; ++c) r[static_cast<size_t>(c)] = static_cast<int8_t>(model::fnCardRank(c));
    return r;
  }();
  return ranks[static_cast<size_t>(card & 0xff)];
}

int suitOfCard(int card) {
  static const std::array<int8_t, 256> suits = [] {
    std::array<int8_t, 256> s{};
    for (int c = 1; c <= model::kLastCard && c < 256; ++c) s[static_cast<size_t>(c)] = static_cast<int8_t>(model::fnCardSuit(c));
    return s;
  }();
  return suits[static_cast<size_t>(card & 0xff)];
}

}  // namespace

HomeDistance::HomeDistance() {
  const int count = std::clamp(model::rule(R::FoundationsCount), 0, model::kFoundationLines);
  for (int i = 0; i < count; ++i) {
    if (!pileInPlay(table::Group::Foundation, i)) continue;
    const int start = model::rule(R::FoundationsStart + i);
    const int direction = model::rule(R::FoundationsDirection + i);
    // Foundations that build both ways, or by other codes, are not read.
    if (direction != 0 && direction != 1) return;
    Foundation& f = foundations_[static_cast<size_t>(count_++)];
    f.pile = kFirstFoundation + i;
    f.start = start >= 1 && start <= 13 ? start : 0;
    f.up = direction == 1;
    f.inSuit = model::rule(R::FoundationsBuild + i) == kBuildInSuit;
    if (!(f.up && f.start == 1)) applies_ = true;
  }
  // Foundations from the Ace in suit alone are weighed by rank already.
  if (count_ == 0) applies_ = false;
}

void HomeDistance::read(const Table& table) {
  for (auto& suit : steps_) suit.fill(kNever);
  // The starting rank set in play: the bottom card of a foundation that starts so.
  int base = 0;
  for (int i = 0; i < count_ && base == 0; ++i) {
    const Foundation& f = foundations_[static_cast<size_t>(i)];
    if (f.start == 0 && !table.empty(f.pile)) base = rankOfCard(table.card(f.pile, 0));
  }
  baseKnown_ = true;
  for (int i = 0; i < count_; ++i) {
    const Foundation& f = foundations_[static_cast<size_t>(i)];
    const int start = f.start != 0 ? f.start : base;
    if (start == 0) {
      baseKnown_ = false;
      continue;
    }
    const int n = table.size(f.pile);
    if (n >= 13) continue;
    // Round the corner unless the foundation starts at the end of its suit.
    const bool corner = f.up ? start != 1 : start != 13;
    int next = start;
    int suit = -1;
    if (n > 0) {
      const int top = table.top(f.pile);
      const int rank = rankOfCard(top);
      if (rank < 1 || rank > 13) continue;
      next = f.up ? rank + 1 : rank - 1;
      if (next == 14) next = corner ? 1 : 0;
      if (next == 0 && !f.up) next = corner ? 13 : 0;
      if (next == 0) continue;
      if (f.inSuit) suit = suitOfCard(top);
    }
    // The cards left to go onto this foundation, and how many go before each.
    const int left = 13 - n;
    for (int step = 0; step < left; ++step) {
      int rank = f.up ? next + step : next - step;
      if (corner) rank = ((rank - 1) % 13 + 13) % 13 + 1;
      if (rank < 1 || rank > 13) break;
      for (int s = 0; s < 4; ++s) {
        if (suit >= 0 && s != suit) continue;
        int8_t& best = steps_[static_cast<size_t>(s)][static_cast<size_t>(rank)];
        best = static_cast<int8_t>(std::min<int>(best, step));
      }
    }
  }
}

int HomeDistance::nearness(int card) const {
  const int rank = rankOfCard(card);
  if (!baseKnown_ || rank < 1 || rank > 13) return rank;
  const int suit = suitOfCard(card);
  if (suit < 0 || suit > 3) return rank;
  return steps_[static_cast<size_t>(suit)][static_cast<size_t>(rank)] + 1;
}

}  // namespace engine::solver
