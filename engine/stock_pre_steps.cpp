#include "engine/stock_pre_steps.h"

#include <functional>
#include <map>

#include "engine/fill_tableaus.h"
#include "engine/rule_services.h"
#include "engine/waiting_services.h"
#include "model/game_model.h"
#include "model/message_boxes.h"

namespace engine {
namespace {

using PreStep = std::function<FamilyAnswer(bool& acted)>;

const model::StringList& stockGroup() { return model::PileLists().stock; }
int slot(int index) { return model::MainGame().slot(index); }

// Family 49: the reserves are dealt only once the spaces before the last pile are filled.
FamilyAnswer reserveDealNeedsSpacesFilled(bool& /*acted*/) {
  return ruleServices().spacesFilledBeforeReserveDeal() ? FamilyAnswer::NotMine : FamilyAnswer::Ended;
}

// Family 51: no deal while a tableau pile is empty.
FamilyAnswer dealNeedsNoSpace(bool& acted) {
  acted = false;
  if (stockGroup()[0].empty() && stockGroup()[1].empty()) return FamilyAnswer::NotMine;
  if (!ruleServices().anyTableauEmpty()) {
    acted = true;
    return FamilyAnswer::NotMine;
  }
  const int demoMode = slot(model::Slot::DemoMode);
  if (demoMode == 0) model::fnShowMessage(kFillSpacesBeforeDealMessage);
  return FamilyAnswer::Ended;
}

// Family 56: the clock plays the stock's card; an empty stock turns over while passes remain.
FamilyAnswer clockPlays(bool& acted) {
  if (!stockGroup()[0].empty()) {
    ruleServices().clockAutoPlay();
    acted = true;
    return FamilyAnswer::Ended;
  }
  if (slot(model::Slot::PassNumber) < model::rule(16)) return FamilyAnswer::NotMine;
  acted = false;
  return FamilyAnswer::Ended;
}

// Family 80: a row is dealt where piles are short; otherwise the generic click.
FamilyAnswer dealRowFirst(bool& acted) {
  acted = fnDealRow();
  return acted ? FamilyAnswer::Ended : FamilyAnswer::NotMine;
}

// The pairing families take the stock's card into a selection that holds a card.
FamilyAnswer pairingStockCard(bool& /*acted*/) {
  if (!stockGroup()[0].empty() && !model::PileLists().foundations[model::kSelectionLine].empty())
    refuseWaitingService("fnFamilyPress");
  return FamilyAnswer::NotMine;
}

FamilyAnswer redealOnEmptyStock(bool& /*acted*/) {
  if (stockGroup()[0].empty()) refuseWaitingService("fnFamilyPress");
  return FamilyAnswer::NotMine;
}

FamilyAnswer cribbageStockClick(bool& /*acted*/) {
  refuseWaitingService("fnCribbageStockClick");
  return FamilyAnswer::NotMine;
}

const std::map<int, PreStep>& preSteps() {
  static const std::map<int, PreStep> rows = {
      {4, pairingStockCard},  {49, reserveDealNeedsSpacesFilled}, {51, dealNeedsNoSpace},
      {56, clockPlays},       {67, pairingStockCard},             {73, redealOnEmptyStock},
      {76, cribbageStockClick}, {80, dealRowFirst},               {83, pairingStockCard},
      {87, pairingStockCard},
  };
  return rows;
}

}  // namespace

FamilyAnswer fnStockPreStep(const TablePress& /*press*/, bool& acted) {
  const auto row = preSteps().find(model::rule(model::Rule::SpecialGameCode));
  return row == preSteps().end() ? FamilyAnswer::NotMine : row->second(acted);
}

}  // namespace engine
