#include "solver/solver_aces.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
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

// The suits and ranks of the card codes, read once (the search asks them at every position).
struct CardFacts {
  std::array<int8_t, model::kLastCard + 1> suit{};
  std::array<int8_t, model::kLastCard + 1> rank{};
  CardFacts() {
    for (int card = 1; card <= model::kLastCard; ++card) {
      suit[static_cast<size_t>(card)] = static_cast<int8_t>(model::fnCardSuit(card));
      rank[static_cast<size_t>(card)] = static_cast<int8_t>(model::fnCardRank(card) == 1 ? 14 : std::min(model::fnCardRank(card), 99));
    }
  }
};
const CardFacts& facts() {
  static const CardFacts made;
  return made;
}
int suitOf(int card) { return facts().suit[static_cast<size_t>(card)]; }
// An Ace outranks the King here.
int throwRank(int card) { return facts().rank[static_cast<size_t>(card)]; }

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

// The keys of the positions seen, in one open table of eight bytes a key (0 is no key).
class SeenKeys {
 public:
  SeenKeys() : keys_(1 << 16, 0) {}
  // True when the key is new.
  bool insert(uint64_t key) {
    key |= 1;
    if (2 * (count_ + 1) > keys_.size()) grow();
    for (size_t i = slot(key);; i = (i + 1) & (keys_.size() - 1)) {
      if (keys_[i] == key) return false;
      if (keys_[i] == 0) {
        keys_[i] = key;
        ++count_;
        return true;
      }
    }
  }
  long bytes() const { return static_cast<long>(keys_.size() * sizeof(uint64_t)); }

  size_t slot(uint64_t key) const { return static_cast<size_t>((key * 0x9e3779b97f4a7c15ull) >> 20) & (keys_.size() - 1); }
  void clear() {
    std::fill(keys_.begin(), keys_.end(), 0);
    count_ = 0;
  }

 private:
  void grow() {
    std::vector<uint64_t> old(keys_.size() * 2, 0);
    old.swap(keys_);
    count_ = 0;
    for (const uint64_t key : old)
      if (key != 0) insert(key);
  }
  std::vector<uint64_t> keys_;
  size_t count_ = 0;
};

class ThrowOutSearch {
 public:
  ThrowOutSearch(int piles, bool runs, Deals deals, const SolveLimits& limits, SolveResult& result)
      : piles_(piles), runs_(runs), deals_(std::move(deals)), limits_(limits), result_(result),
        clock_(limits.threadTime) {}

  // One depth-first search from the position, every position reached remembered, until it wins
  // (the line in `line_`), a limit stops it (`cap_`), or it has visited `budget` positions more.
  bool round(Piles& at, long budget, bool shuffled) {
    seen_.clear();
    line_.clear();
    depthCut_ = false;
    budgetEnd_ = result_.states + budget;
    outOfBudget_ = false;
    shuffled_ = shuffled;
    return search(at, 0);
  }

  std::vector<PlayMove> line_;
  std::optional<SolveResult::End> cap_;
  bool depthCut_ = false;
  bool outOfBudget_ = false;

 private:
  // A move of the copy: a card thrown out from a pile, cards from `at` on moved from a pile into
  // an empty one, or the stock dealt (pile -1).
  struct Step {
    int rank;
    int pile;
    int at;
    int to;
  };

  bool search(Piles& at, int depth) {
    if (won(at)) return true;
    if (cap_ || outOfBudget_) return false;
    if (depth > limits_.maxDepth) {
      depthCut_ = true;
      return false;
    }
    if (!seen_.insert(key(at))) return false;
    ++result_.states;
    if (const auto cap = capReached(limits_, clock_, result_.states, seen_.bytes() > limits_.maxMegabytes << 20, 1024)) {
      cap_ = cap;
      return false;
    }
    if (result_.states >= budgetEnd_) {
      outOfBudget_ = true;
      return false;
    }
    std::vector<Step> steps;
    for (int i = 0; i < piles_; ++i)
      if (!at.cards[static_cast<size_t>(i)].empty() && canThrow(at, i))
        steps.push_back(Step{0, i, static_cast<int>(at.cards[static_cast<size_t>(i)].size()) - 1, -1});
    // Into an empty pile: the top card, or in the games that move runs any card with those on it;
    // one empty pile stands for all.
    int empty = -1;
    for (int i = 0; i < piles_ && empty < 0; ++i)
      if (at.cards[static_cast<size_t>(i)].empty()) empty = i;
    if (empty >= 0)
      for (int i = 0; i < piles_; ++i) {
        const int n = static_cast<int>(at.cards[static_cast<size_t>(i)].size());
        for (int k = n - 1; k >= 1 && (runs_ || k == n - 1); --k) steps.push_back(Step{0, i, k, empty});
      }
    if (at.dealt < static_cast<int>(deals_.rounds.size())) steps.push_back(Step{0, -1, 0, -1});
    for (Step& step : steps) {
      make(at, step);
      step.rank = rank(at) - (step.pile < 0 ? 1 : 0);
      unmake(at, step);
    }
    if (shuffled_) std::shuffle(steps.begin(), steps.end(), random_);
    std::stable_sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) { return a.rank > b.rank; });
    for (const Step& step : steps) {
      line_.push_back(moveOf(at, step));
      make(at, step);
      if (search(at, depth + 1)) return true;
      unmake(at, step);
      line_.pop_back();
      if (cap_ || outOfBudget_) return false;
    }
    return false;
  }

  PlayMove moveOf(const Piles& at, const Step& step) const {
    if (step.pile < 0) return PlayMove{PlayMove::Kind::StockClick, 0, {}, {}};
    const int card = at.cards[static_cast<size_t>(step.pile)][static_cast<size_t>(step.at)];
    const std::string to = step.to < 0 ? table::pileName(table::Group::Foundation, 0) : tableauName(step.to);
    return PlayMove{PlayMove::Kind::PileMove, card, tableauName(step.pile), to};
  }

  void make(Piles& at, const Step& step) {
    if (step.pile < 0) {
      const std::array<int, kMostPiles>& round = deals_.rounds[static_cast<size_t>(at.dealt)];
      for (int i = 0; i < piles_; ++i)
        if (round[static_cast<size_t>(i)] > 0) at.cards[static_cast<size_t>(i)].push_back(round[static_cast<size_t>(i)]);
      ++at.dealt;
      return;
    }
    std::vector<int>& from = at.cards[static_cast<size_t>(step.pile)];
    if (step.to < 0) {
      thrown_.push_back(from.back());
      from.pop_back();
    } else {
      std::vector<int>& to = at.cards[static_cast<size_t>(step.to)];
      to.assign(from.begin() + step.at, from.end());
      from.resize(static_cast<size_t>(step.at));
    }
  }

  void unmake(Piles& at, const Step& step) {
    if (step.pile < 0) {
      --at.dealt;
      const std::array<int, kMostPiles>& round = deals_.rounds[static_cast<size_t>(at.dealt)];
      for (int i = 0; i < piles_; ++i)
        if (round[static_cast<size_t>(i)] > 0) at.cards[static_cast<size_t>(i)].pop_back();
      return;
    }
    std::vector<int>& from = at.cards[static_cast<size_t>(step.pile)];
    if (step.to < 0) {
      from.push_back(thrown_.back());
      thrown_.pop_back();
    } else {
      std::vector<int>& to = at.cards[static_cast<size_t>(step.to)];
      from.insert(from.end(), to.begin(), to.end());
      to.clear();
    }
  }

  // How good the piles look: fewer cards, empty piles, and no card lying on a card of its own
  // suit (neither can throw the other out while they lie so).
  int rank(const Piles& at) const {
    int cards = 0, empty = 0, stacked = 0;
    for (int i = 0; i < piles_; ++i) {
      const std::vector<int>& pile = at.cards[static_cast<size_t>(i)];
      cards += static_cast<int>(pile.size());
      if (pile.empty()) ++empty;
      for (size_t a = 0; a < pile.size(); ++a)
        for (size_t b = a + 1; b < pile.size(); ++b)
          if (suitOf(pile[a]) == suitOf(pile[b])) ++stacked;
    }
    return -40 * cards + 12 * empty - 6 * stacked;
  }

  static std::string tableauName(int i) { return table::pileName(table::Group::Tableau, i); }

  bool canThrow(const Piles& at, int i) const {
    const int card = at.cards[static_cast<size_t>(i)].back();
    for (int j = 0; j < piles_; ++j) {
      const std::vector<int>& other = at.cards[static_cast<size_t>(j)];
      if (j != i && !other.empty() && suitOf(other.back()) == suitOf(card) &&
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
  SeenKeys seen_;
  std::vector<int> thrown_;
  long budgetEnd_ = 0;
  bool shuffled_ = false;
  std::mt19937 random_;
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
  // A line that goes wrong early keeps a depth-first search busy below it for good: the search
  // starts again in other orders of the equal moves, each time with twice the positions, until
  // one round wins or searches every position.
  bool won = false;
  for (long budget = 20000; !won; budget *= 2) {
    won = search.round(at, budget, budget > 20000);
    if (won || search.cap_ || !search.outOfBudget_) break;
  }
  if (won) {
    result.end = SolveResult::End::Won;
    result.moves = search.line_;
  } else {
    result.end = search.cap_ ? *search.cap_ : search.depthCut_ ? SolveResult::End::DepthCap : SolveResult::End::Exhausted;
  }
  // Where runs move, the table may also let a card go out with the cards on it, which the copy
  // does not try: a copy searched out proves nothing there.
  result.complete = !runs;
  result.seconds = clock.seconds();
  return result;
}

}  // namespace engine::solver
