#include "rules/won_tests.h"

#include <vector>

#include "model/cards.h"
#include "model/rule_index.h"
#include "rules/families.h"

namespace rules {

namespace R = model::R;

namespace {

constexpr int kNinetyOne = 91;
constexpr int kFirstRowPiles = 13;
constexpr int kSecondRowFirst = 13;
constexpr int kSecondRowLast = 21;
constexpr int kStoredCardWidth = 4;
constexpr int kStoredStockGroup = 0;
constexpr int kStoredTableauGroup = 2;

bool holesOnly(std::string_view pile) {
  for (int i = 0; i < cardCount(pile); ++i)
    if (model::pileCardAt(pile, i) != 0) return false;
  return true;
}

int cardsIn(std::string_view pile) {
  int n = 0;
  for (int i = 0; i < cardCount(pile); ++i) n += model::pileCardAt(pile, i) > 0 ? 1 : 0;
  return n;
}

bool ninetyOneAnnounced = false;

}  // namespace

bool fnDefaultGameWon(const RuleContext& ctx) {
  if (!ctx.stock().empty() || !ctx.waste().empty()) return false;
  const bool holesAreEmpty = holesCountAsEmpty(ctx.rule(R::PlayFamily));
  for (int i = 0; i < ctx.tableauInPlay(); ++i) {
    const std::string_view pile = ctx.tableau(i);
    if (!pile.empty() && !(holesAreEmpty && holesOnly(pile))) return false;
  }
  for (int i = 0; i < ctx.reservesInPlay(); ++i)
    if (!ctx.reserve(i).empty()) return false;
  return true;
}

bool fnTopRanksSumIs91(const RuleContext& ctx) {
  const int piles = ctx.tableauInPlay();
  if (piles == 0) return false;
  int sum = 0;
  for (int i = 0; i < piles; ++i) {
    const int top = topCard(ctx.tableau(i));
    if (top <= 0) return false;
    sum += model::fnCardRank(top);
  }
  return sum == kNinetyOne;
}

bool fnTopRanksSumIs91Announced(const RuleContext& ctx, FamilyHost& host) {
  const bool won = fnTopRanksSumIs91(ctx);
  if (won && !ninetyOneAnnounced && ctx.messages) {
    ninetyOneAnnounced = true;
    ctx.showMessage(kNinetyOneCaption, kNinetyOneMessage);
    host.updateMainWindows();
  }
  return won;
}

void resetNinetyOneNotice() { ninetyOneAnnounced = false; }

int fnSuitRunsScore(const RuleContext& ctx) {
  int score = -32;
  int run = -1;  // the rank the run has reached; -1 no run, 0 closed by a Queen
  int runSuit = -1;
  // One card of the walk; false when the wrapped pass over row 0 must stop.
  auto step = [&](int card, bool wrapped) {
    const int rank = model::fnCardRank(card);
    if (card == 0) {
      run = -1;
    } else if (rank == 1) {
      if (wrapped) return false;
      run = 1;
      runSuit = model::fnCardSuit(card);
    } else if (run >= 0 && rank == run + 1 && model::fnCardSuit(card) == runSuit) {
      score += run == 1 ? 10 : 5;  // the card after an Ace counts for both, wherever the Ace lies
      run = rank == 12 ? 0 : rank;
    } else {
      run = -1;
    }
    return true;
  };
  for (int row = 0; row < ctx.tableauInPlay(); ++row) {
    const std::string_view pile = ctx.tableau(row);
    for (int i = 0; i < cardCount(pile); ++i) step(model::pileCardAt(pile, i), false);
  }
  const std::string_view first = ctx.tableau(0);
  for (int i = 0; i < cardCount(first) && run > 0; ++i)
    if (!step(model::pileCardAt(first, i), true)) break;
  return score;
}

bool fnSpacesFilledBeforeReserveDeal(const RuleContext& ctx) {
  for (int i = 0; i < ctx.tableauInPlay() - 1; ++i) {
    if (ctx.tableau(i).empty()) {
      ctx.showMessage(kFillReserveSpacesMessage);
      return false;
    }
  }
  return true;
}

bool fnAnyTableauEmpty(const RuleContext& ctx) {
  for (int i = 0; i < ctx.tableauInPlay(); ++i)
    if (ctx.tableau(i).empty()) return true;
  return false;
}

bool fnAllTableauFaceUp(const RuleContext& ctx) {
  for (int i = 0; i < ctx.tableauInPlay(); ++i) {
    const std::string_view pile = ctx.tableau(i);
    for (int k = 0; k < cardCount(pile); ++k) {
      const int card = model::pileCardAt(pile, k);
      if (card > 0 && model::fnIsFaceDown(card)) return false;
    }
  }
  return true;
}

bool fnAllLinesOccupied(const model::StringList& list, int first, int last) {
  for (int i = first; i <= last; ++i)
    if (i < 0 || i >= static_cast<int>(list.size()) || list[static_cast<size_t>(i)].empty()) return false;
  return true;
}

bool fnCheckStalledPosition(const RuleContext& ctx, const FamilyHost& host) {
  const int stored = host.storedPositionCount();
  if (stored < 3) return true;
  int vacancies = 0;
  for (int i = 0; i < kFirstRowPiles; ++i) vacancies += ctx.tableau(i).empty() ? 1 : 0;
  if (vacancies == 0) return true;

  // Position k: 0 the table as it is, 1 the newest stored one, and so on back.
  auto firstRowFull = [&](int k) {
    for (int i = 0; i < kFirstRowPiles; ++i) {
      const bool empty = k == 0 ? ctx.tableau(i).empty() : host.storedLine(k, kStoredTableauGroup, i).empty();
      if (empty) return false;
    }
    return true;
  };
  auto stockLength = [&](int k) {
    return k == 0 ? cardCount(ctx.stock()) * kStoredCardWidth
                  : static_cast<int>(host.storedLine(k, kStoredStockGroup, 0).size());
  };

  // The position just after the newest one whose first row was full (position 1 when none was).
  int k = 1;
  for (int back = 1; back <= stored; ++back) {
    if (firstRowFull(back)) {
      k = back - 1;
      break;
    }
  }

  // Up to four positions from there on at which the stock changed size, then the table as it is.
  struct Entry {
    int position;
    int length;
  };
  std::vector<Entry> entries;
  for (int position = k; position >= 1 && entries.size() < 4; --position) {
    const int length = stockLength(position);
    if (entries.empty() || length != entries.back().length) entries.push_back({position, length});
  }
  if (entries.size() < 4) entries.push_back({0, stockLength(0)});

  for (size_t i = 1; i < entries.size(); ++i)
    if (entries[i - 1].length - entries[i].length != kStoredCardWidth) return true;
  for (const Entry& entry : entries)
    if (firstRowFull(entry.position)) return true;

  int atHand = cardsIn(ctx.waste());
  for (int i = kSecondRowFirst; i <= kSecondRowLast; ++i) atHand += cardsIn(ctx.tableau(i));
  if (atHand >= vacancies) {
    ctx.showMessage(kStalledMessage);
    return false;
  }
  return true;
}

}  // namespace rules
