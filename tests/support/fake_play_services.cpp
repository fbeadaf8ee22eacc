#include "support/fake_play_services.h"

#include "engine/drag_state.h"
#include "model/cards.h"
#include "model/pile_ops.h"
#include "model/snapshot.h"

namespace testsupport {
namespace {

int slot(int index) { return model::MainGame().slot(index); }

std::string& stockLine(int k) { return model::PileLists().stock[static_cast<size_t>(k)]; }

}  // namespace

void FakePlayServices::store() {
  model::StringList lines;
  model::fnSnapshotPiles(lines);
  undoStates.push_back(lines);
}

bool FakePlayServices::movePile(int card, std::string_view target) {
  std::string name(target);
  if (name.starts_with("Dest_Autoplay")) name = "Dest" + name.substr(13);
  if (name == "Stock02") name = "Mazzo_Vis";
  store();
  const int place = model::fnCardPlace(card);
  model::StringList run;
  if (!engine::fnSingleCardDragged() && place >= 1 && place <= model::kTableauLines) {
    model::fnCardRun(run, card);
    model::fnCutCardRun(card);
  } else {
    model::fnRemoveCard(card);
    run.push_back(model::fnCardText(card));
  }
  for (const std::string& group : run) {
    const int moved = model::pileCardAt(group, 0);
    if (name == "Waste")
      model::fnAppendCard(model::PileLists().stock, 2, moved, "1");
    else
      model::fnAppendCardToPile(name, moved, "1");
  }
  return true;
}

bool FakePlayServices::deal(std::string_view pileName) {
  if (stockLine(0).empty()) return false;
  const int card = model::pileTopCard(stockLine(0));
  model::fnTakeCardFromLine(model::PileLists().stock, 0, card, model::TakeMode::Remove);
  model::fnAppendCardToPile(pileName, card, "1");
  return true;
}

bool FakePlayServices::executeMove(int cardOrCount, std::string_view target) {
  calls.push_back("move " + std::to_string(cardOrCount) + " " + std::string(target));
  if (target.starts_with("Dest") || target.starts_with("Fila") || target.starts_with("Appogg") ||
      target == "Stock02" || target == "Waste")
    return movePile(cardOrCount, target);
  if (target == "Mazzo_Vis") {
    if (!stockLine(0).empty()) {
      store();
      const int card = model::pileTopCard(stockLine(0));
      stockLine(0).resize(stockLine(0).size() - 3);
      model::fnAppendCard(model::PileLists().stock, 1, card, "1");
      return true;
    }
    if (slot(model::Slot::StockPressed) != 1) {
      // The press only shows the stock pressed; the release turns the waste back.
      model::MainGame().slot(model::Slot::StockPressed) = 1;
      return true;
    }
    if (stockLine(1).size() < 6) return false;
    store();
    for (int k = model::pileGroupCount(stockLine(1)) - 1; k >= 0; --k) {
      const int card = model::pileCardAt(stockLine(1), k);
      model::fnAppendCard(model::PileLists().stock, 0, card, "0");
    }
    stockLine(1).clear();
    return true;
  }
  if (target.starts_with("Add_Tableau_") || target.starts_with("Add_Reserve_")) {
    if (stockLine(0).empty()) return false;
    store();
    const std::string number(target.substr(12));
    return deal((target.starts_with("Add_Tableau_") ? "Fila" : "Appogg") + number);
  }
  if (target == "Add_Tableaus" || target == "Add_Reserves") {
    if (stockLine(0).empty()) return false;
    store();
    const bool tableau = target == "Add_Tableaus";
    const int count = model::rule(tableau ? model::Rule::TableauCount : model::Rule::ReserveCount);
    for (int n = 1; n <= count; ++n) deal((tableau ? "Fila" : "Appogg") + std::to_string(n));
    return true;
  }
  return false;
}

void FakePlayServices::dropLastUndoStates(bool, int n) {
  calls.push_back("dropLast " + std::to_string(n));
  for (int k = 0; k < n && !undoStates.empty(); ++k) undoStates.pop_back();
}

void FakePlayServices::dropPreviousUndoState(bool, int n) {
  calls.push_back("dropPrevious " + std::to_string(n));
  for (int k = 0; k < n && undoStates.size() >= 2; ++k) undoStates.erase(undoStates.end() - 2);
}

void FakePlayServices::journalMark(int code) {
  calls.push_back("mark " + std::to_string(code));
  journal.push_back(code);
}

int FakePlayServices::journalCodeCount(int journalNumber, int code) {
  if (journalNumber != 1) return 0;
  int count = 0;
  for (const int c : journal) count += c == code ? 1 : 0;
  return count;
}

bool FakePlayServices::autoplay(bool) {
  calls.push_back("autoplay");
  if (autoplayMoves <= 0) return false;
  --autoplayMoves;
  return true;
}

void FakePlayServices::turnUpTableauCard(int card, int, int, int index) {
  calls.push_back("turnUp " + std::to_string(card) + " " + std::to_string(index));
  model::fnSetFaceFlag(card, "1");
}

engine::FamilyAnswer FakePlayServices::familyPress(engine::FamilyPoint point, const engine::TablePress& press,
                                                   bool& acted) {
  calls.push_back("family " + std::to_string(static_cast<int>(point)) + " " + std::string(press.pile) + " " +
                  std::to_string(press.card));
  if (familyAnswer != engine::FamilyAnswer::NotMine) acted = familyActs;
  return familyAnswer;
}

std::vector<std::string> FakePlayServices::callsStartingWith(std::string_view prefix) const {
  std::vector<std::string> found;
  for (const std::string& call : calls)
    if (call.starts_with(prefix)) found.push_back(call);
  return found;
}

}  // namespace testsupport
