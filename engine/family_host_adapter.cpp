#include "engine/family_host_adapter.h"

#include "engine/automatic_moves.h"
#include "engine/fill_tableaus.h"
#include "engine/tried_moves.h"
#include "engine/engine_host.h"
#include "engine/play_services.h"
#include "engine/status_labels.h"
#include "engine/undo.h"
#include "model/cards.h"
#include "model/game_model.h"
#include "model/message_boxes.h"
#include "model/settings_record.h"
#include "model/sounds.h"
#include "model/waits.h"
#include "table/hit_testing.h"
#include "table/pile_geometry.h"

namespace engine {

bool FamilyHostAdapter::executeMove(int card, std::string_view target) {
  const table::PileRef pile = table::parsePileName(target);
  const bool ontoOwnTableauPile =
      pile.valid() && pile.group == table::Group::Tableau && model::fnCardPlace(card) == pile.index + 1;
  if (!ontoOwnTableauPile) return playServices().executeMove(card, target);
  // The executor takes a card sent back to its own pile for no move at all (a drop where the drag
  // began). The Draw is such a move on purpose: its undo state, its place in the redo chain, its
  // count, its sound, the score and the won flag are the executor's; the card's new place within
  // the pile is the caller's.
  fnPushUndoState(true, true);
  model::fnSetGameInteger(model::Integer::MovesMade, model::fnGetGameInteger(model::Integer::MovesMade) + 1);
  fnShowMoves();
  model::fnPlaySound("Tableau", model::fnSettingIsYes(model::SoundSwitch::Tableau));
  PlayServices& services = playServices();
  services.updateScore();
  model::fnSetFlag(model::Flag::GameWon, services.isGameWon() ? 1 : 0);
  return true;
}

void FamilyHostAdapter::pushUndoState(bool toUndo, bool clearRedo) { fnPushUndoState(toUndo, clearRedo); }
void FamilyHostAdapter::dropLastUndoStates(bool confirm, int n) { playServices().dropLastUndoStates(confirm, n); }
void FamilyHostAdapter::dropPreviousUndoState(bool confirm, int n) { playServices().dropPreviousUndoState(confirm, n); }
void FamilyHostAdapter::journalMark(int code) { playServices().journalMark(code); }
int FamilyHostAdapter::journalCodeCount(int journal, int code) const {
  return playServices().journalCodeCount(journal, code);
}
int FamilyHostAdapter::storedPositionCount() const { return fnStoredStateCount(); }
std::string FamilyHostAdapter::storedLine(int k, int group, int line) const { return fnStoredLine(k, group, line); }

bool FamilyHostAdapter::isGameWon() { return playServices().isGameWon(); }
void FamilyHostAdapter::updateScore() { playServices().updateScore(); }
bool FamilyHostAdapter::gameOver() {
  playServices().gameOver();
  return model::fnGetFlag(model::Flag::GameWon) != 0;
}
int FamilyHostAdapter::elapsedSeconds() const { return fnElapsedSeconds(); }
void FamilyHostAdapter::turnUpTableauCard(int card, int x, int y, int tableauIndex) {
  playServices().turnUpTableauCard(card, x, y, tableauIndex);
}
bool FamilyHostAdapter::fillEmptyTableaus() { return playServices().fillEmptyTableaus(); }
void FamilyHostAdapter::liftCard(int card, int pileIndex, int x, int y) { fnLiftCard(card, pileIndex, x, y); }
void FamilyHostAdapter::dealCardToPile(std::string_view pileName, int pileIndex, int fromX, int stockLine, int card,
                                       int fromY) {
  fnDealCardToPile(pileName, pileIndex, fromX, stockLine, card, fromY);
}
void FamilyHostAdapter::demoStockStep(int stockLine) { fnDemoStockStep(stockLine); }

int FamilyHostAdapter::pileCardX(std::string_view pileName, int pileIndex, int cardsAbove, bool beyondTop) const {
  return table::fnPileCardX(pileName, pileIndex, cardsAbove, beyondTop);
}
int FamilyHostAdapter::pileCardY(std::string_view pileName, int pileIndex, int cardsAbove, bool beyondTop) const {
  return table::fnPileCardY(pileName, pileIndex, cardsAbove, beyondTop);
}
bool FamilyHostAdapter::cardRect(int card, rules::CardRect& rect) const {
  return table::fnCardRect(card, rect.left, rect.top, rect.right, rect.bottom);
}

// The window's flight has one manner for every engine flight; the family's manner flags are the
// window's to choose.
void FamilyHostAdapter::animateCardFlight(int card, int fromX, int fromY, int toX, int toY, bool /*keepImage*/,
                                          bool /*fast*/, bool /*lifted*/, bool /*prepareImage*/) {
  engineHost().animateCardFlight(card, fromX, fromY, toX, toY);
}
void FamilyHostAdapter::redrawWithoutCard(int card, bool holeMode) { engineHost().redrawWithoutCard(card, holeMode); }
void FamilyHostAdapter::drawCard(int card, int x, int y, int /*pileKind*/, int /*pileIndex*/, bool /*silverCorners*/) {
  engineHost().drawCard(card, x, y);
}
void FamilyHostAdapter::drawPilePlaceholder(int kind, int x, int y, int /*pileIndex*/) {
  engineHost().drawPilePlaceholder(kind, x, y);
}
// Only the stock group's depth is drawn by the window; the other piles show theirs when redrawn.
void FamilyHostAdapter::drawPileDepth(int group, int pileIndex, int /*textLength*/, bool /*force*/,
                                      bool /*alsoOnTable*/) {
  if (group == 0) engineHost().drawStockGroupDepth(pileIndex);
}
void FamilyHostAdapter::redrawPile(std::string_view pileName, int /*x*/, int /*y*/, bool /*animate*/) {
  const table::PileRef pile = table::parsePileName(pileName);
  if (pile.valid()) engineHost().redrawPile(static_cast<int>(pile.group), pile.index);
}
void FamilyHostAdapter::invertCardRect(const rules::CardRect& rect) {
  engineHost().invertCardRect(rect.left, rect.top, rect.right, rect.bottom);
}
// The selection is drawn with the table: a redraw shows it as it now stands.
void FamilyHostAdapter::drawSelectionInverted() { engineHost().drawSelectedCards(); }
void FamilyHostAdapter::clearSelection() { redrawTable(false); }
void FamilyHostAdapter::drawDirectionLabels() { engineHost().drawDirectionLabels(); }
// The whole table drawn again from the background up, and shown.
void FamilyHostAdapter::redrawTable(bool animateDeal) {
  EngineHost& host = engineHost();
  host.blitBackground();
  host.drawTable(animateDeal);
  host.showTableBitmap();
}
void FamilyHostAdapter::highlightFullFoundations(int foundation) { engineHost().highlightFullFoundations(foundation); }
void FamilyHostAdapter::showTableBitmap() { engineHost().showTableBitmap(); }

void FamilyHostAdapter::playSound(std::string_view name, bool enabled) { model::fnPlaySound(name, enabled); }
void FamilyHostAdapter::beep() { model::fnBeep(); }
void FamilyHostAdapter::busyWait(int milliseconds) { model::fnBusyWait(milliseconds); }
void FamilyHostAdapter::showMessage(std::string_view text) { model::fnShowMessage(text); }
void FamilyHostAdapter::blockInput(bool blocked) { engineHost().blockInput(blocked); }

void FamilyHostAdapter::setScoreText(std::string_view text) { engineHost().setScoreText(text); }
void FamilyHostAdapter::seriesShowTotalScore() { engineHost().seriesShowTotalScore(); }
void FamilyHostAdapter::updateMainWindows() { engineHost().updateMainWindows(); }
// The counter's areas: 1-2 stock side, 3-4 tableau side; state 2 means the card left the game.
void FamilyHostAdapter::cardCounterUpdate(int card, int area, bool /*faceUp*/, int /*state*/) {
  if (engineHost().cardCounterVisible()) engineHost().cardCounterUpdate(card, area);
}

}  // namespace engine
