#include "solver/solver_aces.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/headless.h"
#include "model/cards.h"
#include "model/family_codes.h"
#include "model/game_model.h"
#include "model/rule_index.h"
#include "platform/core/recording_notifier.h"
#include "table/pile_geometry.h"

namespace engine::solver {
namespace {

constexpr int kMostPiles = 8;

// An Ace outranks the King here.
int throwRank(int card) {
  const int rank = model::fnCardRank(card);
  return rank == 1 ? 14 : rank;
}

struct Piles {
  std::array<std::vector<int>, kMostPiles> cards;
  int dealt = 0;  // stock clicks made
};

// What the stock gives: the card each pile gets at each click, read by clicking it on the game.
struct Deals {
  std::vector<std::array<int, kMostPiles>> rounds;
  bool known = false;
};

constexpr uint64_t kStart = 14695981039346656037ull;
constexpr uint64_t kPrime = 1099511628211ull;

uint64_t mixed(uint64_t hash, uint64_t value) { return (hash ^ value) * kPrime; }

class ThrowOutSearch {
 public:
  ThrowOutSearch(int piles, bool runs, Deals deals, const SolveLimits& limits, SolveResult& result)
      : piles_(piles), runs_(runs), deals_(std::move(deals)), limits_(limits), result_(result),
        clock_(limits.threadTime) {}

  // Depth first from the position; true once a line wins (the line in `line_`), with `cap_` set
  // when a limit stopped it.
  bool search(Piles& at, int depth) {
    if (won(at)) return true;
    if (cap_) return false;
    if (depth > limits_.maxDepth) {
      depthCut_ = true;
      return false;
    }
    if (!seen_.insert(key(at)).second) return false;
    ++result_.states;
    if (const auto cap = capReached(limits_, clock_, result_.states,
                                    static_cast<long>(seen_.size()) * 16 > limits_.maxMegabytes << 20, 1024)) {
      cap_ = cap;
      return false;
    }
    // Throwing out first: a card thrown out leaves the higher card that let it go, which lets go
    // whatever it would have.
    for (int i = 0; i < piles_; ++i) {
      std::vector<int>& from = at.cards[static_cast<size_t>(i)];
      if (from.empty() || !canThrow(at, i)) continue;
      const int card = from.back();
      from.pop_back();
      line_.push_back(PlayMove{PlayMove::Kind::PileMove, card, tableauName(i), table::pileName(table::Group::Foundation, 0)});
      if (search(at, depth + 1)) return true;
      line_.pop_back();
      from.push_back(card);
      if (cap_) return false;
    }
    // Into an empty pile: the top card, or in the games that move runs any card with those on it;
    // one empty pile stands for all.
    int empty = -1;
    for (int i = 0; i < piles_ && empty < 0; ++i)
      if (at.cards[static_cast<size_t>(i)].empty()) empty = i;
    if (empty >= 0) {
      for (int i = 0; i < piles_; ++i) {
        std::vector<int>& from = at.cards[static_cast<size_t>(i)];
        const int n = static_cast<int>(from.size());
        for (int k = n - 1; k >= 1 && (runs_ || k == n - 1); --k) {
          std::vector<int>& to = at.cards[static_cast<size_t>(empty)];
          to.assign(from.begin() + k, from.end());
          from.resize(static_cast<size_t>(k));
          line_.push_back(PlayMove{PlayMove::Kind::PileMove, to.front(), tableauName(i), tableauName(empty)});
          if (search(at, depth + 1)) return true;
          line_.pop_back();
          from.insert(from.end(), to.begin(), to.end());
          to.clear();
          if (cap_) return false;
        }
      }
    }
    if (at.dealt < static_cast<int>(deals_.rounds.size())) {
      const std::array<int, kMostPiles>& round = deals_.rounds[static_cast<size_t>(at.dealt)];
      for (int i = 0; i < piles_; ++i)
        if (round[static_cast<size_t>(i)] > 0) at.cards[static_cast<size_t>(i)].push_back(round[static_cast<size_t>(i)]);
      ++at.dealt;
      line_.push_back(PlayMove{PlayMove::Kind::StockClick, 0, {}, {}});
      if (search(at, depth + 1)) return true;
      line_.pop_back();
      --at.dealt;
      for (int i = 0; i < piles_; ++i)
        if (round[static_cast<size_t>(i)] > 0) at.cards[static_cast<size_t>(i)].pop_back();
    }
    return false;
  }

  std::vector<PlayMove> line_;
  std::optional<SolveResult::End> cap_;
  bool depthCut_ = false;

 private:
  static std::string tableauName(int i) { return table::pileName(table::Group::Tableau, i); }

  bool canThrow(const Piles& at, int i) const {
    const int card = at.cards[static_cast<size_t>(i)].back();
    for (int j = 0; j < piles_; ++j) {
      const std::vector<int>& other = at.cards[static_cast<size_t>(j)];
      if (j != i && !other.empty() && model::fnCardSuit(other.back()) == model::fnCardSuit(card) &&
          throwRank(other.back()) > throwRank(card))
        return true;
    }
    return false;
  }

  // The stock dealt out, and one Ace on each pile.
  bool won(const Piles& at) const {
    if (at.dealt < static_cast<int>(deals_.rounds.size())) return false;
    for (int i = 0; i < piles_; ++i) {
      const std::vector<int>& pile = at.cards[static_cast<size_t>(i)];
      if (pile.size() != 1 || model::fnCardRank(pile[0]) != 1) return false;
    }
    return true;
  }

  // The piles are alike: a position is the set of its piles and the stock's count.
  uint64_t key(const Piles& at) const {
    std::array<uint64_t, kMostPiles> hashes{};
    for (int i = 0; i < piles_; ++i) {
      uint64_t hash = kStart;
      for (const int card : at.cards[static_cast<size_t>(i)]) hash = mixed(hash, static_cast<uint64_t>(card));
      hashes[static_cast<size_t>(i)] = mixed(hash, 0xffu);
    }
    std::sort(hashes.begin(), hashes.begin() + piles_);
    uint64_t hash = mixed(kStart, static_cast<uint64_t>(at.dealt));
    for (int i = 0; i < piles_; ++i) hash = mixed(hash, hashes[static_cast<size_t>(i)]);
    return hash;
  }

  int piles_;
  bool runs_;
  Deals deals_;
  const SolveLimits& limits_;
  SolveResult& result_;
  SolveClock clock_;
  std::unordered_set<uint64_t> seen_;
};

int tableauPiles() { return std::clamp(model::rule(model::R::TableauCount), 0, model::kTableauLines); }

// The piles' cards, bottom first; none when a card lies face down or is no card of the deck.
bool readPiles(Piles& at) {
  const model::StringList& tableau = model::PileLists().tableau;
  for (int i = 0; i < tableauPiles(); ++i) {
    const std::string& pile = tableau[static_cast<size_t>(i)];
    for (int g = 0; g < model::pileGroupCount(pile); ++g) {
      const int card = model::pileCardAt(pile, g);
      if (card < 1 || card >= model::kFirstJoker || model::fnIsFaceDown(card)) return false;
      at.cards[static_cast<size_t>(i)].push_back(card);
    }
  }
  return true;
}

// Clicks the stock on the game until it is empty, reading the card each click lays on each pile;
// unknown when a click lays anything else (more than a card a pile, a card face down), or when the
// stock would not empty. The game is left as it was.
Deals readDeals() {
  Deals deals;
  const SavedGame start = saveGame();
  const model::TPileLists& lists = model::PileLists();
  const int piles = tableauPiles();
  deals.known = true;
  for (int click = 0; deals.known && model::pileGroupCount(lists.stock[0]) > 0; ++click) {
    const model::StringList before = lists.tableau;
    fnMakeMove(PlayMove{PlayMove::Kind::StockClick, 0, {}, {}});
    std::array<int, kMostPiles> round{};
    bool laid = false;
    for (int i = 0; i < piles && deals.known; ++i) {
      const std::string& was = before[static_cast<size_t>(i)];
      const std::string& now = lists.tableau[static_cast<size_t>(i)];
      const int added = model::pileGroupCount(now) - model::pileGroupCount(was);
      if (added == 0 && now == was) continue;
      const int card = model::pileTopCard(now);
      deals.known = added == 1 && now.starts_with(was) && card >= 1 && card < model::kFirstJoker &&
                    !model::fnIsFaceDown(card);
      round[static_cast<size_t>(i)] = card;
      laid = true;
    }
    deals.known = deals.known && laid && click < 52 && model::fnGetFlag(model::Flag::GameInProgress) != 0;
    deals.rounds.push_back(round);
  }
  deals.known = deals.known && lists.stock[1].empty();
  restoreGame(start);
  return deals;
}

}  // namespace

bool throwOutGame() {
  return model::rule(model::R::PlayFamily) == model::Family::AcesUp && tableauPiles() <= kMostPiles &&
         model::PileLists().stock.size() >= 2;
}

std::optional<SolveResult> searchThrowOut(const SolveLimits& limits) {
  SolveResult result;
  const SolveClock clock(limits.threadTime);
  platform::RecordingNotifier quiet;
  platform::ScopedNotifier quietScope(quiet);
  Piles at;
  Deals deals = readDeals();
  if (!deals.known || !readPiles(at)) return std::nullopt;
  const bool runs = model::rule(model::R::TableauPickup) != 1;
  ThrowOutSearch search(tableauPiles(), runs, std::move(deals), limits, result);
  if (search.search(at, 0)) {
    result.end = SolveResult::End::Won;
    result.moves = search.line_;
  } else {
    result.end = search.cap_ ? *search.cap_ : search.depthCut_ ? SolveResult::End::DepthCap : SolveResult::End::Exhausted;
  }
  result.complete = true;
  result.seconds = clock.seconds();
  return result;
}

}  // namespace engine::solver
