#pragma once
// A FamilyHost for tests: every call is recorded as a line of text ("executeMove 25 Fila03",
// "message The Draw ...", "flight 25 10,20 -> 30,40"), answers are set by the test, and the moves,
// the undo states and the journal are kept on the game model the way the engine keeps them, so a
// family action can be made, undone and made again.
#include <string>
#include <string_view>
#include <vector>

#include "model/game_model.h"
#include "rules/family_host.h"

namespace testsupport {

class RecordingFamilyHost : public rules::FamilyHost {
 public:
  mutable std::vector<std::string> calls;  // const queries record too
  std::vector<std::string> messages;
  bool performMoves = true;  // executeMove changes the piles and stores an undo state
  bool moveAnswer = true;    // what executeMove answers
  bool wonAnswer = false;
  // pileCardX / pileCardY answer a pile fanned down by 20 pixels whose top card lies at
  // (cardX, cardY).
  int cardX = 0, cardY = 0;
  rules::CardRect rectAnswer{};
  bool rectFound = false;

  // One stored state: the piles before a move, slot 130, and the journal's side-effect code.
  struct StoredState {
    model::TPileLists piles;
    int journalCode = 0;
  };
  std::vector<StoredState> undoStates;

  // Undoes the newest stored state as the engine does: the piles come back and a state marked
  // with code 4 (the Draw) clears slot 130. False when nothing is stored.
  bool undo();
  // The calls whose text starts with `prefix`.
  std::vector<std::string> callsStartingWith(std::string_view prefix) const;

  bool executeMove(int card, std::string_view target) override;
  void pushUndoState(bool toUndo, bool clearRedo) override;
  void dropLastUndoStates(bool confirm, int n) override;
  void dropPreviousUndoState(bool confirm, int n) override;
  void journalMark(int code) override;
  int journalCodeCount(int journal, int code) const override;
  int storedPositionCount() const override { return static_cast<int>(undoStates.size()); }
  std::string storedLine(int k, int group, int line) const override;

  bool isGameWon() override {
    record("isGameWon");
    return wonAnswer;
  }
  void updateScore() override { record("updateScore"); }
  bool gameOver() override {
    record("gameOver");
    return wonAnswer;
  }

  int pileCardX(std::string_view pileName, int, int cardsAbove, bool) const override;
  int pileCardY(std::string_view, int, int cardsAbove, bool) const override { return cardY - 20 * cardsAbove; }
  bool cardRect(int, rules::CardRect& rect) const override {
    rect = rectAnswer;
    return rectFound;
  }

  void animateCardFlight(int card, int fromX, int fromY, int toX, int toY, bool, bool, bool, bool) override;
  void redrawWithoutCard(int card, bool holeMode) override;
  void redrawPile(std::string_view pileName, int x, int y, bool animate) override;
  void redrawTable(bool) override { record("redrawTable"); }
  void drawCard(int card, int x, int y, int, int, bool) override;
  void invertCardRect(const rules::CardRect& rect) override;
  void repaintNow(const rules::CardRect&) override { record("repaintNow"); }
  void drawLabelText(int x, int y, std::string_view text, bool bold) override;

  void playSound(std::string_view name, bool enabled) override;
  void beep() override { record("beep"); }
  void busyWait(int milliseconds) override { record("busyWait " + std::to_string(milliseconds)); }
  void showMessage(std::string_view text) override;
  void blockInput(bool blocked) override { record(blocked ? "blockInput 1" : "blockInput 0"); }

  void setScoreText(std::string_view text) override { record("score " + std::string(text)); }
  void seriesShowTotalScore() override { record("seriesShowTotalScore"); }
  void updateMainWindows() override { record("updateMainWindows"); }

 private:
  void record(std::string line) const { calls.push_back(std::move(line)); }
};

}  // namespace testsupport
