#pragma once
// The engine's side of the family actions' seam: what a family action asks of the move executor,
// the undo stores, the score and the window goes to the engine's own routines, and drawing to the
// window through the EngineHost in use at the time of the call. The headless session and the
// program install one for their lifetime; what it does not serve keeps the seam's do-nothing
// default.
#include <string>
#include <string_view>

#include "rules/family_host.h"

namespace engine {

class FamilyHostAdapter final : public rules::FamilyHost {
 public:
  // The move executor, with one addition: a tableau card sent to the pile it lies on (the Draw)
  // stores its undo state and counts as a move, and stays where it is for the caller to place.
  bool executeMove(int card, std::string_view target) override;
  void pushUndoState(bool toUndo, bool clearRedo) override;
  void dropLastUndoStates(bool confirm, int n) override;
  void dropPreviousUndoState(bool confirm, int n) override;
  void journalMark(int code) override;
  int journalCodeCount(int journal, int code) const override;
  int storedPositionCount() const override;
  std::string storedLine(int k, int group, int line) const override;

  bool isGameWon() override;
  void updateScore() override;
  bool gameOver() override;
  int elapsedSeconds() const override;
  void turnUpTableauCard(int card, int x, int y, int tableauIndex) override;
  bool fillEmptyTableaus() override;
  void liftCard(int card, int pileIndex, int x, int y) override;
  void dealCardToPile(std::string_view pileName, int pileIndex, int fromX, int stockLine, int card,
                      int fromY) override;
  void demoStockStep(int stockLine) override;

  int pileCardX(std::string_view pileName, int pileIndex, int cardsAbove, bool beyondTop) const override;
  int pileCardY(std::string_view pileName, int pileIndex, int cardsAbove, bool beyondTop) const override;
  bool cardRect(int card, rules::CardRect& rect) const override;

  void animateCardFlight(int card, int fromX, int fromY, int toX, int toY, bool keepImage, bool fast, bool lifted,
                         bool prepareImage) override;
  void redrawWithoutCard(int card, bool holeMode) override;
  void redrawPile(std::string_view pileName, int x, int y, bool animate) override;
  void drawDirectionLabels() override;
  void drawCard(int card, int x, int y, int pileKind, int pileIndex, bool silverCorners) override;
  void drawPilePlaceholder(int kind, int x, int y, int pileIndex) override;
  void drawPileDepth(int group, int pileIndex, int textLength, bool force, bool alsoOnTable) override;
  void invertCardRect(const rules::CardRect& rect) override;
  void drawSelectionInverted() override;
  void clearSelection() override;
  void redrawTable(bool animateDeal) override;
  void highlightFullFoundations(int foundation) override;
  void showTableBitmap() override;

  void playSound(std::string_view name, bool enabled) override;
  void beep() override;
  void busyWait(int milliseconds) override;
  void showMessage(std::string_view text) override;
  void blockInput(bool blocked) override;

  void setScoreText(std::string_view text) override;
  void seriesShowTotalScore() override;
  void updateMainWindows() override;
  void cardCounterUpdate(int card, int area, bool faceUp, int state) override;
};

}  // namespace engine
