#include "engine/cribbage_family.h"

#include <string>

#include "engine/engine_host.h"
#include "engine/game_over.h"
#include "model/cards.h"
#include "model/game_model.h"
#include "model/pile_ops.h"
#include "model/settings_record.h"
#include "model/sounds.h"
#include "model/waits.h"
#include "table/card_metrics.h"
#include "table/layout_context.h"
#include "table/pile_geometry.h"
#include "table/table_host.h"

namespace engine {
namespace {

constexpr int kScoreWidth = 6;
constexpr int kStarter = 10;  // tableau index of "Fila11"
constexpr const char* kLayAway = "Lay away two cards from the Hand to the Crib";
constexpr const char* kContinue = "Click on the Stock to continue";

CribbagePanels* installed = nullptr;

model::StringList& tableau() { return model::PileLists().tableau; }
model::StringList& stockGroup() { return model::PileLists().stock; }
std::string& stock() { return stockGroup()[0]; }

int firstCard(int tableauIndex) {
  const std::string& pile = tableau()[size_t(tableauIndex)];
  return pile.empty() ? -1 : model::pileCardAt(pile, 0);
}

// The stock's top card taken off it (0 when empty).
int takeStockTop() {
  const int n = model::pileGroupCount(stock());
  if (n == 0) return 0;
  const int card = model::pileCardAt(stock(), n - 1);
  stock().resize(stock().size() - 3);
  return card;
}

// The pauses pace the cards' movements; without card animation there is nothing to pace.
void pause(int milliseconds) {
  if (model::fnGetSetting(model::Setting::CardsAnimate, 1) != "N") model::fnBusyWait(milliseconds);
}

void redrawTable() {
  EngineHost& host = engineHost();
  host.blitBackground();
  host.drawTable(false);
  host.showTableBitmap();
}

void showScore(int score) {
  const std::string text = std::to_string(score);
  engineHost().setScoreText(text);
  model::fnSetSetting(model::Setting::Score, kScoreWidth, text);
  engineHost().seriesShowTotalScore();
}

}  // namespace

CribbagePanels& cribbagePanels() {
  static CribbagePanels none;
  return installed ? *installed : none;
}
void setCribbagePanels(CribbagePanels* panels) { installed = panels; }

std::string fnStockBand() {
  const int n = model::pileGroupCount(stock());
  constexpr std::pair<int, const char*> kBands[] = {{44, "6"}, {36, "5"}, {28, "4"}, {20, "3"}, {12, "2"}, {4, "1"}};
  for (const auto& [atLeast, text] : kBands)
    if (n >= atLeast) return text;
  return "0";
}

void fnCribbageDealRound() {
  pause(200);
  // The four hand cards close up into piles 5..8 in their old order.
  for (int i = 4; i <= 7; ++i) {
    if (!tableau()[size_t(i)].empty()) continue;
    for (int j = i + 1; j <= 9; ++j) {
      if (tableau()[size_t(j)].empty()) continue;
      tableau()[size_t(i)] = tableau()[size_t(j)];
      tableau()[size_t(j)].clear();
      break;
    }
  }
  // The starter, then the crib turned up; neither is an undo step of its own. The deals still to
  // come are counted before the starter leaves the stock (it comes back at the next deal).
  const std::string dealsLeft = fnStockBand();
  if (const int starter = takeStockTop(); starter > 0) model::fnAppendCard(tableau(), kStarter, starter, "1");
  for (const int i : {0, 1})
    if (const int card = firstCard(i); card > 0) model::fnSetFaceFlag(card, "1");
  redrawTable();

  const int starter = firstCard(kStarter);
  rules::CribbageScore crib;
  if (starter > 0) crib = rules::fnScoreCribbageHand(false, firstCard(0), firstCard(1), firstCard(2), firstCard(3), starter);
  const rules::CribbageScore hand =
      rules::fnScoreCribbageHand(true, firstCard(4), firstCard(5), firstCard(6), firstCard(7), starter);
  const int previous = model::fnGetSettingInteger(model::Setting::Score, kScoreWidth, 0);
  CribbagePanels& panels = cribbagePanels();
  panels.setDealsLeft(dealsLeft);
  panels.showScore(crib, hand, previous);
  showScore(previous + crib.total() + hand.total());
  panels.setInfo(stock().empty() ? "" : kContinue);
  engineHost().updateMainWindows();
}

void fnCribbageNewDeal() {
  model::fnPlaySoundLoop("Shuffle", model::fnSettingIsYes(model::SoundSwitch::Shuffle));
  // Gather: the starter back to the bottom of the stock, every other card to the second waste.
  for (int i = 0; i <= kStarter; ++i) {
    const int card = firstCard(i);
    if (card <= 0) continue;
    tableau()[size_t(i)].clear();
    std::string& target = i == kStarter ? stock() : stockGroup()[2];
    target.insert(0, model::fnCardText(card));
    model::fnSetFaceFlag(card, i == kStarter ? "0" : "1");
  }
  // Deal: the crib face down and six hand cards face up; the last short deal four hand cards.
  const bool shortDeal = model::pileGroupCount(stock()) < 5;
  const std::initializer_list<int> crib = {0, 1}, hand = {4, 5, 6, 7, 8, 9}, last = {4, 5, 6, 7};
  if (!shortDeal)
    for (const int i : crib)
      if (const int card = takeStockTop(); card > 0) model::fnAppendCard(tableau(), i, card, "0");
  for (const int i : shortDeal ? last : hand)
    if (const int card = takeStockTop(); card > 0) model::fnAppendCard(tableau(), i, card, "1");
  redrawTable();
  model::fnStopSound();
}

void fnCribbageStockClick() {
  CribbagePanels& panels = cribbagePanels();
  panels.hideScore();
  engineHost().updateMainWindows();
  if (tableau()[2].empty() && tableau()[3].empty()) return;
  if (!stock().empty()) {
    fnCribbageNewDeal();
    panels.setDealsLeft(fnStockBand());
  } else {
    fnCribbageDealRound();
  }
  if (!stock().empty()) {
    panels.setInfo(kLayAway);
    return;
  }
  // The last, short deal has been dealt: it is scored at once and the game ends.
  panels.setInfo("");
  fnCribbageDealRound();
  pause(400);
  fnGameOver();
}

}  // namespace engine
