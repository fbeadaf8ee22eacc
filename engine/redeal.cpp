#include "engine/redeal.h"

#include <algorithm>
#include <initializer_list>

#include "engine/engine_host.h"
#include "engine/undo.h"
#include "model/cards.h"
#include "model/game_model.h"
#include "model/pile_ops.h"
#include "model/settings_record.h"
#include "model/sounds.h"
#include "table/pile_geometry.h"

namespace engine {
namespace {

constexpr int kRedealKind = 17;
constexpr int kTableauFanKind = 3;
constexpr int kStockGroupPiles = 381;
constexpr int kWasteShown = 10;
constexpr int kWasteTakesTurns = 11;
constexpr int kAnimationOrder = 26;
constexpr int kDealCount = 390;
constexpr int kFaceUpCount = 430;
constexpr int kRowLayout = 8;
constexpr int kStockLine = 0;
constexpr int kWasteLine = 1;

// Kinds with a routine or a gathering of their own, not built: they redeal nothing.
bool ownKind(int kind) {
  for (int k : {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19, 20, 22})
    if (kind == k) return true;
  return false;
}
bool gatherOnly(int kind) { return kind == 4 || kind == 5; }
bool fillsPileFirst(int kind) { return kind == 1 || kind == 6 || kind == 12; }

int tableauInPlay() { return std::clamp(model::rule(model::Rule::TableauCount), 0, model::kTableauLines); }
model::StringList& tableau() { return model::PileLists().tableau; }

// The gathering target: the waste in the stock-group layouts that turn onto it, else the stock.
int targetLine() {
  const bool toWaste = model::rule(kStockGroupPiles) == 1 && model::rule(kWasteShown) == 0 &&
                       model::rule(kWasteTakesTurns) == 1;
  return toWaste ? kWasteLine : kStockLine;
}

// Takes the top card (or hole) off tableau pile i and flies it to the target; 0 for a hole.
int takeTop(int i, int toX, int toY) {
  std::string& pile = tableau()[static_cast<size_t>(i)];
  const std::string name = table::pileName(table::Group::Tableau, i);
  const int card = model::pileTopCard(pile);
  const int x = table::fnPileCardX(name, i, 0, false), y = table::fnPileCardY(name, i, 0, false);
  pile.resize(pile.size() - 3);
  if (card <= 0) return 0;
  EngineHost& host = engineHost();
  host.redrawPile(2, i);
  host.animateCardFlight(model::fnIsFaceDown(card) ? -1 : card, x, y, toX, toY);
  return card;
}

// Kinds 4 and 5: the tableau, piles from the last, each from its top, goes onto the target.
void gatherOntoTarget(int line, int toX, int toY) {
  const char* face = line == kWasteLine ? "1" : "0";
  for (int i = tableauInPlay() - 1; i >= 0; --i)
    while (!tableau()[static_cast<size_t>(i)].empty()) {
      const int card = takeTop(i, toX, toY);
      if (card > 0) model::fnAppendCard(model::PileLists().stock, line, card, face);
    }
  engineHost().redrawPile(0, line);
}

// The common gathering: every tableau card, piles from the first, each from its top.
std::vector<std::string> gatherTableau(int toX, int toY) {
  std::vector<std::string> gathered;
  for (int i = 0; i < tableauInPlay(); ++i)
    while (!tableau()[static_cast<size_t>(i)].empty()) {
      const int card = takeTop(i, toX, toY);
      if (card > 0) gathered.push_back(model::fnCardText(card));
    }
  return gathered;
}

struct Dealt {
  int pile;
  int card;
};

// Where each shuffled card goes, in the order of the deal.
std::vector<Dealt> dealPlan(int kind, const std::vector<std::string>& shuffled) {
  std::vector<Dealt> plan;
  const int piles = tableauInPlay();
  if (piles == 0) return plan;
  const int perPile = std::max(1, model::rule(kDealCount));
  std::vector<int> held(static_cast<size_t>(piles), 0);
  int p = 0;
  for (const std::string& text : shuffled) {
    if (fillsPileFirst(kind) && held[static_cast<size_t>(p)] >= perPile) p = (p + 1) % piles;
    plan.push_back({p, std::stoi(text)});
    ++held[static_cast<size_t>(p)];
    if (!fillsPileFirst(kind)) p = (p + 1) % piles;
  }
  return plan;
}

// Appends the planned cards and flies each from the target to its place, in the table's order of
// animation: depth by depth across the piles ([26] = 0) or pile by pile. The card to come next
// is shown at the target.
void dealBack(const std::vector<Dealt>& plan, int line, int fromX, int fromY) {
  const bool rows = model::rule(kTableauFanKind) == kRowLayout;
  const char* face = model::rule(kDealCount) != model::rule(kFaceUpCount) ? "0" : "1";
  std::vector<std::vector<int>> piles(static_cast<size_t>(tableauInPlay()));
  for (const Dealt& d : plan) piles[static_cast<size_t>(d.pile)].push_back(d.card);
  std::vector<Dealt> order;
  if (model::rule(kAnimationOrder) == 0) {
    for (size_t depth = 0;; ++depth) {
      bool any = false;
      for (size_t i = 0; i < piles.size(); ++i)
        if (depth < piles[i].size()) {
          order.push_back({static_cast<int>(i), piles[i][depth]});
          any = true;
        }
      if (!any) break;
    }
  } else {
    for (size_t i = 0; i < piles.size(); ++i)
      for (int card : piles[i]) order.push_back({static_cast<int>(i), card});
  }

  EngineHost& host = engineHost();
  for (size_t k = 0; k < order.size(); ++k) {
    const Dealt& d = order[k];
    model::fnAppendCard(tableau(), d.pile, d.card, face);
    if (rows) tableau()[static_cast<size_t>(d.pile)] += "000";
    const std::string name = table::pileName(table::Group::Tableau, d.pile);
    const int cardsAbove = rows ? 1 : 0;
    host.animateCardFlight(*face == '0' ? -1 : d.card, fromX, fromY, table::fnPileCardX(name, d.pile, cardsAbove, false),
                           table::fnPileCardY(name, d.pile, cardsAbove, false));
    if (k + 1 < order.size()) host.drawCard(*face == '0' ? -1 : order[k + 1].card, fromX, fromY);
  }
  // A pile dealt face down shows its top card when one card a pile lies face up.
  if (model::rule(kFaceUpCount) == 1 && model::rule(kDealCount) != 1)
    for (int i = 0; i < tableauInPlay(); ++i) {
      const int top = model::pileTopCard(tableau()[static_cast<size_t>(i)]);
      if (top > 0) model::fnSetFaceFlag(top, "1");
    }
  for (int i = 0; i < tableauInPlay(); ++i) host.redrawPile(2, i);
  host.redrawPile(0, line);
}

}  // namespace

std::vector<std::string> fnRedealShuffle(std::vector<std::string> gathered) {
  std::vector<std::string> shuffled;
  shuffled.reserve(gathered.size());
  size_t i = gathered.size() / 2;
  while (!gathered.empty()) {
    if (i >= gathered.size()) i = 0;
    shuffled.push_back(gathered[i]);
    gathered.erase(gathered.begin() + static_cast<std::ptrdiff_t>(i));
    i += shuffled.size() % 2 == 0 ? 5 : 2;
  }
  return shuffled;
}

void fnRedeal() {
  const int kind = model::rule(kRedealKind);
  if (ownKind(kind)) return;
  fnJournalMark(JournalCode::RedealPass);

  EngineHost& host = engineHost();
  host.blockInput(true);
  model::fnPlaySoundLoop("Shuffle", model::fnSettingIsYes(model::SoundSwitch::Shuffle));
  const int line = targetLine();
  const model::TMainGame& game = model::MainGame();
  const int x = game.GetStockX(line), y = game.GetStockY(line);
  if (gatherOnly(kind)) {
    gatherOntoTarget(line, x, y);
  } else {
    dealBack(dealPlan(kind, fnRedealShuffle(gatherTableau(x, y))), line, x, y);
  }
  model::fnStopSound();
  host.blockInput(false);
  if (host.cardCounterVisible()) host.cardCounterRebuild();
}

}  // namespace engine
