#include "rules/family_placement.h"

#include <array>
#include <span>

#include "model/cards.h"

namespace rules {

namespace {

bool holdsRank(std::string_view pile, int rank) {
  for (int k = 0; k < cardCount(pile); ++k)
    if (model::fnCardRank(model::pileCardAt(pile, k)) == rank) return true;
  return false;
}

// The orthogonal neighbour offsets of a cell of the 5 x 5 grid, without wrapping.
std::span<const int> neighbourOffsets(int d) {
  static constexpr int kFirst[] = {1, 5};
  static constexpr int kTop[] = {1, 5, -1};
  static constexpr int kTopRight[] = {5, -1};
  static constexpr int kLeft[] = {1, 5, -5};
  static constexpr int kRight[] = {-1, 5, -5};
  static constexpr int kBottomLeft[] = {1, -5};
  static constexpr int kBottom[] = {1, -1, -5};
  static constexpr int kLast[] = {-1, -5};
  static constexpr int kInner[] = {1, -1, 5, -5};
  if (d == 0) return kFirst;
  if (d >= 1 && d <= 3) return kTop;
  if (d == 4) return kTopRight;
  if (d == 5 || d == 10 || d == 15) return kLeft;
  if (d == 9 || d == 14 || d == 19) return kRight;
  if (d == 20) return kBottomLeft;
  if (d >= 21 && d <= 23) return kBottom;
  if (d == 24) return kLast;
  return kInner;
}

// The cell the previous move filled: holds cards now, was empty in the newest stored state.
int lastFilledCell(const RuleContext& ctx) {
  if (!ctx.storedState) return 0;
  for (int k = 0; k < model::kTableauLines; ++k)
    if (!ctx.tableau(k).empty() && ctx.storedState->storedTableau(k).empty()) return k;
  return 0;
}

}  // namespace

bool fnFoundationFollowsPrevious(const RuleContext& ctx, int card, int f, bool startByRule) {
  const std::string_view own = ctx.foundation(f);
  const int suit = model::fnCardSuit(card);
  if (!own.empty()) {
    if (suit != model::fnCardSuit(bottomCard(own))) return false;
  } else if (startByRule) {
    if (model::fnCardRank(card) != ctx.foundationStart(f)) return false;
  } else {
    if (f == 0) return true;
    const std::string_view previous = ctx.foundation(f - 1);
    if (previous.empty() || model::fnIsRedCard(bottomCard(previous)) == model::fnIsRedCard(card)) return false;
    for (int k = 0; k < 4; ++k) {
      const std::string_view pile = ctx.foundation(k);
      if (!pile.empty() && model::fnCardSuit(bottomCard(pile)) == suit) return false;
    }
  }
  if (f == 0) return true;
  return holdsRank(ctx.foundation(f - 1), model::fnCardRank(card));
}

bool fnRowOfEightPlacement(const RuleContext& ctx, int card, int p, int startRank) {
  if (ctx.place(card) >= 0) return false;
  auto filled = [&ctx](int k) { return !ctx.tableau(k).empty(); };
  if (model::fnCardRank(card) == startRank) {
    if (filled(p)) return false;
    for (int k = 0; k < ctx.tableauInPlay(); ++k)
      if (!filled(k)) return k == p;
    return false;
  }
  if (!filled(p)) return false;
  if (p == 0) return !filled(1);
  return filled(p - 1) && (p == 7 || !filled(p + 1));
}

bool fnEmptyPileFromOutside(const RuleContext& ctx, int card, int t) {
  return ctx.tableau(t).empty() && ctx.place(card) <= 0;
}

bool fnLaterReservesEmpty(const RuleContext& ctx, int r) {
  const int last = r >= 0 && r <= 4 ? 4 : 9;
  for (int k = r + 1; k <= last; ++k)
    if (!ctx.reserve(k).empty()) return false;
  return true;
}

bool fnNextToLastPlaced(const RuleContext& ctx, int t) {
  if (!ctx.tableau(t).empty()) return false;
  int16_t& lastPlaced = model::MainGame().slot(model::Slot::SpecialSums);
  bool anyCard = false;
  for (int k = 0; k < ctx.tableauInPlay() && !anyCard; ++k) anyCard = !ctx.tableau(k).empty();
  if (!anyCard) lastPlaced = -1;
  bool answer = lastPlaced == -1;
  if (!answer) {
    const int d = lastFilledCell(ctx);
    bool neighbourFree = false;
    bool isNeighbour = false;
    for (int offset : neighbourOffsets(d)) {
      const int cell = d + offset;
      if (cell < 0) continue;
      if (ctx.tableau(cell).empty()) neighbourFree = true;
      if (cell == t) isNeighbour = true;
    }
    answer = !neighbourFree || isNeighbour;
  }
  if (answer) lastPlaced = static_cast<int16_t>(t);
  return answer;
}

bool fnIsEdgeSlot(int slot) { return (slot >= 0 && slot <= 2) || (slot >= 9 && slot <= 11); }

int fnSnakeColumn(const RuleContext& ctx, int card) {
  if (card <= 0) return -1;
  const std::string_view pile = ctx.tableau(0);
  int n = 0;
  for (int k = 0; k < cardCount(pile); ++k) {
    const int c = model::pileCardAt(pile, k);
    if (c == 0) continue;
    ++n;
    if (c != card) continue;
    const int row = (n - 1) / 8;
    int column = n % 8;
    if (column == 0) column = 8;
    return row % 2 == 1 ? 9 - column : column;
  }
  return -1;
}

}  // namespace rules
