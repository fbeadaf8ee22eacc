#pragma once
// The questions the engine asks of the move rules and the family routines it starts, as one
// replaceable set of services: the defaults ask the rules library; tests install rules of their
// own. Routines the rules library does not offer yet do nothing (or answer "nothing happened").
#include <string>

#include "rules/placement.h"

namespace engine {

class RuleServices {
 public:
  virtual ~RuleServices() = default;
  // May the card go onto the pile? Never changes the table and shows nothing.
  virtual bool canPlaceCard(const rules::Placement& question);
  // The same question asked during play, with the facts of the drag in the context.
  virtual bool canPlaceCardIn(const rules::RuleContext& ctx, const rules::Placement& question);
  // Moves every King to the bottom of its tableau pile.
  virtual void kingsToBottom() {}
  // The target digits of the sum families, taken from the game number.
  virtual std::string gameNumberTargets() { return {}; }

  // ---- Family scores and results ----
  // Scores the poker-squares grid after `lastCard` was placed, and shows and stores the score.
  virtual void scorePokerSquares(int /*lastCard*/) {}
  // The cribbage-square family's score, once the waste is empty.
  virtual void scoreCribbageSquare() {}
  virtual int reserveSequenceLength() { return 0; }
  virtual int countPartnerMatches() { return 0; }
  // The memory families' result window.
  virtual void showMemoryResult(bool /*won*/) {}
  // The stalled-position family: may the stock deal go ahead? (It shows its own notice.)
  virtual bool checkStalledPosition();

  // ---- Family actions the move executor starts after a move ----
  virtual void collapsePiles() {}
  virtual void fillGridGaps() {}
  virtual void royalAutoMove(int /*card*/) {}
  virtual void cribbageDealRound() {}
  virtual void findGridRuns() {}
  virtual void reorderFoundation(int /*foundation*/) {}
  virtual void removeFromSinglePile(int /*card*/) {}
  virtual void trimEmptySlots() {}
  virtual void discardFourOfAKind(int /*tableauIndex*/) {}
  virtual void circularSequenceMove() {}
  virtual void removeGridPair(int /*formerPlace*/, int /*tableauIndex*/) {}
  virtual void swapCards(int /*card*/, int /*tableauIndex*/) {}
  virtual void checkPartnersComplete() {}
  virtual void clockRotatePile(int /*tableauIndex*/) {}
  virtual void removeFourOfAKind() {}
  // Source and target are 0-based tableau piles.
  virtual void moveTopCardBetweenPiles(int /*source*/, int /*target*/) {}
  virtual void circularRunWon() {}
  // The completed-run check on a tableau pile (0-based): a finished run of 13 flies home.
  virtual void redealPiles(int /*tableauIndex*/) {}
  // The row families' removal helpers.
  virtual void closePileGap(int /*slot*/) {}
  virtual void refillRowGroup(int /*tableauIndex*/) {}
  virtual bool rowGroupHasOneCard(int /*tableauIndex*/) { return false; }
};

RuleServices& ruleServices();
// Installs `services` (not owned); nullptr restores the defaults.
void setRuleServices(RuleServices* services);

class ScopedRuleServices {
 public:
  explicit ScopedRuleServices(RuleServices& services) : previous_(&ruleServices()) {
    setRuleServices(&services);
  }
  ~ScopedRuleServices() { setRuleServices(previous_); }
  ScopedRuleServices(const ScopedRuleServices&) = delete;
  ScopedRuleServices& operator=(const ScopedRuleServices&) = delete;

 private:
  RuleServices* previous_;
};

}  // namespace engine
