#include "rules/reshaping.h"

#include <string>

#include "model/cards.h"
#include "model/pile_ops.h"
#include "model/settings_record.h"
#include "model/sounds.h"
#include "model/text_helpers.h"

namespace rules {
namespace {

constexpr int kGroupSize = 7;
constexpr int kGroupPiles = 21;
constexpr int kKing = 13;
constexpr int kEmptyTableauPicture = 6;
constexpr int kGroupMoveWaitMs = 10;

std::string& tableauLine(int i) { return model::PileLists().tableau[static_cast<size_t>(i)]; }
std::string tableauName(int i) { return "Fila" + model::fnZeroPad(i + 1, 2); }

// Where a card of pile i lies, `cardsAbove` cards below its top.
void placeOf(FamilyHost& host, int i, int cardsAbove, int& x, int& y) {
  const std::string name = tableauName(i);
  x = host.pileCardX(name, i, cardsAbove, false);
  y = host.pileCardY(name, i, cardsAbove, false);
}

class ShuffleSound {
 public:
  ShuffleSound() { model::fnPlaySoundLoop("Shuffle", model::fnSettingIsYes(model::SoundSwitch::Tableau)); }
  ~ShuffleSound() { model::fnStopSound(); }
  ShuffleSound(const ShuffleSound&) = delete;
  ShuffleSound& operator=(const ShuffleSound&) = delete;
};

}  // namespace

void fnKingsToBottom(const RuleContext& ctx) {
  for (int i = 0; i < ctx.tableauInPlay(); ++i) {
    std::string& pile = tableauLine(i);
    for (size_t at = 3; at + 3 <= pile.size(); at += 3) {
      const int card = model::pileCardAt(pile, static_cast<int>(at / 3));
      if (card <= 0 || model::fnCardRank(card) != kKing) continue;
      pile = pile.substr(at, 3) + pile.substr(0, at) + pile.substr(at + 3);
    }
  }
}

void fnReorderFoundation(int f, FamilyHost& host) {
  if (f < 0 || f >= model::kFoundationLines) return;
  std::string& pile = model::PileLists().foundations[static_cast<size_t>(f)];
  std::string sorted;
  for (int k = 0; k < cardCount(pile); ++k) {
    const int card = model::pileCardAt(pile, k);
    size_t at = 0;
    while (at < sorted.size() && model::pileCardAt(sorted, static_cast<int>(at / 3)) <= card) at += 3;
    sorted.insert(at, model::fnCardText(card));
  }
  pile = sorted;
  host.redrawTable(false);
  host.showTableBitmap();
  if (cardCount(pile) > 1) host.playSound("Reorder", true);
}

void fnReshuffleStock() {
  std::string& stock = model::PileLists().stock[0];
  size_t at = 3 * (static_cast<size_t>(cardCount(stock)) / 2);
  std::string reshuffled;
  while (!stock.empty()) {
    if (at + 3 > stock.size()) at = 0;
    reshuffled += stock.substr(at, 3);
    stock.erase(at, 3);
    at += cardCount(stock) % 2 == 0 ? 15 : 9;
  }
  stock = reshuffled;
}

bool fnMoveCardUnderTop(int a, int b, FamilyHost& host) {
  if (a < 0 || b < 0 || a >= model::kTableauLines || b >= model::kTableauLines || a == b) return false;
  std::string& source = tableauLine(b);
  const int n = cardCount(source);
  if (n < 2) return false;
  const int card = model::pileCardAt(source, n - 2);
  int fromX = 0, fromY = 0, toX = 0, toY = 0;
  placeOf(host, b, 1, fromX, fromY);
  placeOf(host, a, 0, toX, toY);
  if (!tableauLine(a).empty()) {
    toX = host.pileCardX(tableauName(a), a, 0, true);
    toY = host.pileCardY(tableauName(a), a, 0, true);
  }
  host.animateCardFlight(card, fromX, fromY, toX, toY, true, false, false, true);
  source.erase(static_cast<size_t>(3 * (n - 2)), 3);
  tableauLine(a) += model::fnCardText(card);
  host.restoreCardCorners({toX, toY, toX, toY});
  return false;
}

void fnSwapCards(int a, int b, FamilyHost& host) {
  CardRect first, second;
  if (!host.cardRect(a, first) || !host.cardRect(b, second)) return;
  host.playSound("card_up", model::fnSettingIsYes(model::SoundSwitch::CardUp));
  host.animateCardFlight(a, first.left, first.top, second.left, second.top, true, false, false, true);
  host.animateCardFlight(b, second.left, second.top, first.left, first.top, true, false, false, true);
}

void fnCloseTableauGaps(const RuleContext& ctx, FamilyHost& host) {
  const ShuffleSound sound;
  const int piles = ctx.tableauInPlay();
  for (int i = 0; i < piles; ++i) {
    if (!tableauLine(i).empty()) continue;
    int f = i + 1;
    while (f < piles && tableauLine(f).empty()) ++f;
    if (f >= piles) break;
    int fromX = 0, fromY = 0, toX = 0, toY = 0;
    placeOf(host, f, cardCount(tableauLine(f)) - 1, fromX, fromY);
    host.drawPilePlaceholder(kEmptyTableauPicture, fromX, fromY, f);
    tableauLine(i) = tableauLine(f);
    tableauLine(f).clear();
    placeOf(host, i, cardCount(tableauLine(i)) - 1, toX, toY);
    host.animateCardFlight(model::pileCardAt(tableauLine(i), 0), fromX, fromY, toX, toY, true, false, false, true);
    host.redrawPile(tableauName(i), toX, toY, false);
  }
}

bool fnRowGroupHasOneCard(const RuleContext& ctx, int i) {
  if (i < 0 || i >= kGroupPiles) return false;
  const int first = i / kGroupSize * kGroupSize;
  int occupied = 0;
  for (int k = first; k < first + kGroupSize; ++k)
    if (!ctx.tableau(k).empty()) ++occupied;
  return occupied == 1;
}

void fnRefillRowGroup(const RuleContext& /*ctx*/, int i, FamilyHost& host) {
  if (i < 0 || i >= kGroupPiles) return;
  const int first = i / kGroupSize * kGroupSize, last = first + kGroupSize - 1;
  for (int e = first; e <= last; ++e) {
    if (!tableauLine(e).empty()) continue;
    int c = e + 1;
    while (c <= last && tableauLine(c).empty()) ++c;
    if (c > last) return;
    fnMoveGroupPile(c, e, host);
    e = first - 1;  // the walk starts again from the group's first pile
  }
}

void fnMoveGroupPile(int c, int e, FamilyHost& host) {
  if (c < 0 || e < 0 || c >= model::kTableauLines || e >= model::kTableauLines || c == e) return;
  const ShuffleSound sound;
  std::string& source = tableauLine(c);
  while (!source.empty()) {
    const int card = model::pileCardAt(source, 0);
    int fromX = 0, fromY = 0, toX = 0, toY = 0;
    placeOf(host, c, cardCount(source) - 1, fromX, fromY);
    tableauLine(e) += source.substr(0, 3);
    source.erase(0, 3);
    if (source.empty()) host.drawPilePlaceholder(kEmptyTableauPicture, fromX, fromY, c);
    placeOf(host, e, 0, toX, toY);
    host.animateCardFlight(card > 0 && model::fnIsFaceDown(card) ? -1 : card, fromX, fromY, toX, toY, true, false,
                           false, true);
    host.restoreCardCorners({toX, toY, toX, toY});
    host.busyWait(kGroupMoveWaitMs);
  }
}

}  // namespace rules
