#include "solver/solver_baccarat.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/headless.h"
#include "engine/score.h"
#include "model/cards.h"
#include "model/family_codes.h"
#include "model/game_model.h"
#include "model/rule_index.h"
#include "platform/core/recording_notifier.h"
#include "rules/baccarat_values.h"
#include "table/pile_geometry.h"

namespace engine::solver {
namespace {

constexpr int kHandPiles = 3;

PlayMove stockClick() { return PlayMove{PlayMove::Kind::StockClick, 0, {}, {}}; }
PlayMove countHand() { return PlayMove{PlayMove::Kind::Press, 0, {}, table::pileName(table::Group::Stock, 2)}; }

bool handEmpty() {
  const model::StringList& tableau = model::PileLists().tableau;
  return std::all_of(tableau.begin(), tableau.begin() + kHandPiles, [](const std::string& pile) { return pile.empty(); });
}

// The cards in the order the stock deals them, read by dealing every hand three cards (one card,
// or two, at the end of the deck); empty when a deal does not go so. The game is left as it was.
std::vector<int> dealtOrder() {
  const SavedGame start = saveGame();
  std::vector<int> order;
  const model::TPileLists& lists = model::PileLists();
  bool sound = true;
  while (sound && !lists.stock[0].empty() && model::fnGetFlag(model::Flag::GameInProgress) != 0) {
    const size_t before = order.size();
    fnMakeMove(stockClick());
    if (!lists.stock[0].empty()) fnMakeMove(stockClick());
    for (int i = 0; i < kHandPiles; ++i) {
      const std::string& pile = lists.tableau[static_cast<size_t>(i)];
      if (model::pileGroupCount(pile) > 1) sound = false;
      if (!pile.empty()) order.push_back(model::pileCardAt(pile, 0));
    }
    sound = sound && order.size() > before && order.size() - before <= kHandPiles;
    fnMakeMove(countHand());
    sound = sound && (handEmpty() || model::fnGetFlag(model::Flag::GameInProgress) == 0);
  }
  restoreGame(start);
  if (!sound) order.clear();
  return order;
}

int handValue(const std::vector<int>& order, size_t first, size_t cards) {
  std::string hand;
  for (size_t i = first; i < first + cards; ++i) hand += model::fnCardText(order[i]);
  return rules::fnBaccaratHandValue(hand, 3);
}

}  // namespace

bool baccaratBetweenHands() {
  return model::rule(model::R::PlayFamily) == model::Family::Baccarat && model::PileLists().stock.size() >= 3 &&
         handEmpty();
}

std::optional<SolveResult> searchBaccarat(const SolveLimits& limits) {
  const SolveClock clock(limits.threadTime);
  platform::RecordingNotifier quiet;
  platform::ScopedNotifier quietScope(quiet);
  const std::vector<int> order = dealtOrder();
  if (order.empty()) return std::nullopt;
  // best[i]: the highest sum of hands from card i on, and the size of the first hand giving it.
  const size_t n = order.size();
  std::vector<int> best(n + 1, 0);
  std::vector<size_t> take(n + 1, 0);
  for (size_t i = n; i-- > 0;) {
    best[i] = -1;
    for (size_t cards = 1; cards <= kHandPiles && i + cards <= n; ++cards) {
      // A hand is two cards or three; a single card only where it is the deck's last.
      if (cards == 1 && i + 1 != n) continue;
      const int value = handValue(order, i, cards) + best[i + cards];
      if (value > best[i]) {
        best[i] = value;
        take[i] = cards;
      }
    }
  }
  SolveResult result;
  for (size_t i = 0; i < n; i += take[i]) {
    result.moves.push_back(stockClick());
    if (take[i] == 3) result.moves.push_back(stockClick());
    result.moves.push_back(countHand());
    result.states += 1;
  }
  // The line played on the game: the score it makes there, and whether the game counts it won.
  const SavedGame start = saveGame();
  int score = fnCurrentScore();
  bool played = true;
  for (const PlayMove& move : result.moves) {
    played = played && fnPlayMove(move);
    if (!played) break;
    score = fnCurrentScore();
  }
  const GameStatus status = fnGameStatus();
  const bool won = status.won;
  restoreGame(start);
  // A line the game did not play to its end proves nothing.
  if (!played || status.inProgress) return std::nullopt;
  result.bestScore = score;
  result.end = won ? SolveResult::End::Won : SolveResult::End::Exhausted;
  if (!won) result.moves.clear();
  result.complete = true;
  result.seconds = clock.seconds();
  return result;
}

}  // namespace engine::solver
