#include "support/recording_family_host.h"

#include "model/cards.h"
#include "model/pile_ops.h"

namespace testsupport {

namespace {

// The pile named by a move target, or nullptr for a target that is not one pile.
std::string* targetLine(std::string_view target) {
  model::TPileLists& piles = model::PileLists();
  auto at = [](model::StringList& list, int number) -> std::string* {
    return number >= 1 && number <= static_cast<int>(list.size()) ? &list[static_cast<size_t>(number - 1)] : nullptr;
  };
  if (target.starts_with("Fila")) return at(piles.tableau, model::pileNumberAfter(target, 4));
  if (target.starts_with("Dest")) return at(piles.foundations, model::pileNumberAfter(target, 4));
  if (target.starts_with("Appogg")) return at(piles.reserves, model::pileNumberAfter(target, 6));
  if (target == "Mazzo_Vis") return &piles.stock[1];
  if (target == "Waste") return &piles.stock[2];
  return nullptr;
}

// The stored form of a pile text: four characters a card, the face flag after the code.
std::string storedForm(std::string_view pile) {
  std::string out;
  for (int i = 0; i < model::pileGroupCount(pile); ++i) {
    const int card = model::pileCardAt(pile, i);
    out += model::fnCardText(card);
    out += card == 0 ? '0' : model::faceFlagOf(card);
  }
  return out;
}

}  // namespace

bool RecordingFamilyHost::undo() {
  if (undoStates.empty()) return false;
  StoredState state = std::move(undoStates.back());
  undoStates.pop_back();
  model::PileLists() = std::move(state.piles);
  if (state.journalCode == 4) model::MainGame().slot(model::Slot::SpecialSums) = 0;
  record("undo");
  return true;
}

std::vector<std::string> RecordingFamilyHost::callsStartingWith(std::string_view prefix) const {
  std::vector<std::string> out;
  for (const std::string& call : calls)
    if (call.starts_with(prefix)) out.push_back(call);
  return out;
}

bool RecordingFamilyHost::executeMove(int card, std::string_view target) {
  record("executeMove " + std::to_string(card) + " " + std::string(target));
  if (!moveAnswer || !performMoves) return moveAnswer;
  undoStates.push_back({model::PileLists(), 0});
  std::string* line = targetLine(target);
  // A card already lying on the target pile keeps its place: the move is bookkeeping only.
  if (line && model::fnPileHasCard(card, *line)) return true;
  model::fnRemoveCard(card);
  if (line) *line += model::fnCardText(card);
  return true;
}

void RecordingFamilyHost::pushUndoState(bool toUndo, bool clearRedo) {
  record("pushUndoState " + std::to_string(toUndo) + " " + std::to_string(clearRedo));
  if (toUndo) undoStates.push_back({model::PileLists(), 0});
}

void RecordingFamilyHost::dropLastUndoStates(bool confirm, int n) {
  record("dropLastUndoStates " + std::to_string(confirm) + " " + std::to_string(n));
  for (int i = 0; confirm && i < n && !undoStates.empty(); ++i) undoStates.pop_back();
}

void RecordingFamilyHost::dropPreviousUndoState(bool confirm, int n) {
  record("dropPreviousUndoState " + std::to_string(confirm) + " " + std::to_string(n));
  for (int i = 0; confirm && i < n && !undoStates.empty(); ++i) undoStates.pop_back();
}

void RecordingFamilyHost::journalMark(int code) {
  record("journalMark " + std::to_string(code));
  if (!undoStates.empty()) undoStates.back().journalCode = code;
}

int RecordingFamilyHost::journalCodeCount(int journal, int code) const {
  if (journal != 1) return 0;
  int count = 0;
  for (const StoredState& state : undoStates) count += state.journalCode == code ? 1 : 0;
  return count;
}

std::string RecordingFamilyHost::storedLine(int k, int group, int line) const {
  if (k < 1 || k > static_cast<int>(undoStates.size()) || group < 0 || group > 3) return {};
  const model::StringList& lines = undoStates[undoStates.size() - static_cast<size_t>(k)].piles.group(group);
  if (line < 0 || line >= static_cast<int>(lines.size())) return {};
  return storedForm(lines[static_cast<size_t>(line)]);
}

int RecordingFamilyHost::pileCardX(std::string_view, int, int, bool) const { return cardX; }

void RecordingFamilyHost::animateCardFlight(int card, int fromX, int fromY, int toX, int toY, bool, bool, bool,
                                            bool) {
  record("flight " + std::to_string(card) + " " + std::to_string(fromX) + "," + std::to_string(fromY) + " -> " +
         std::to_string(toX) + "," + std::to_string(toY));
}

void RecordingFamilyHost::redrawWithoutCard(int card, bool holeMode) {
  record("redrawWithoutCard " + std::to_string(card) + " " + std::to_string(holeMode));
}

void RecordingFamilyHost::redrawPile(std::string_view pileName, int, int, bool) {
  record("redrawPile " + std::string(pileName));
}

void RecordingFamilyHost::drawCard(int card, int x, int y, int, int, bool) {
  record("drawCard " + std::to_string(card) + " " + std::to_string(x) + "," + std::to_string(y));
}

void RecordingFamilyHost::invertCardRect(const rules::CardRect& rect) {
  record("invert " + std::to_string(rect.left) + "," + std::to_string(rect.top));
}

void RecordingFamilyHost::drawLabelText(int x, int y, std::string_view text, bool bold) {
  record("text " + std::to_string(x) + "," + std::to_string(y) + (bold ? " bold " : " ") + std::string(text));
}

void RecordingFamilyHost::playSound(std::string_view name, bool enabled) {
  record("sound " + std::string(name) + (enabled ? " 1" : " 0"));
}

void RecordingFamilyHost::showMessage(std::string_view text) {
  messages.emplace_back(text);
  record("message " + std::string(text));
}

}  // namespace testsupport
