#pragma once
// The questions the engine asks of the move rules and the family routines it starts, as one
// replaceable set of services. Until the rules library answers them, the defaults below refuse
// every placement and do nothing, so a deal still lays out every pile but moves no card to a
// foundation by the rules.
#include <string>

namespace engine {

// The arguments of a placement question, in the rules interpreter's order.
struct PlaceQuestion {
  int target = 0;       // the pile's top card; 0 or -1 for an empty pile
  int moving = 0;       // the card to place (the bottom card of a group)
  int startRule = 0;    // the pile's start rule
  int baseRank = 0;     // the foundation base rank
  int direction = 0;    // build direction: 0 down, 1 up, 2 either
  int buildCode = 0;    // the pile's build code
  bool toFoundation = false;
  bool extraRule = false;
  int pileIndex = 0;    // 0-based within its group
};

class RuleServices {
 public:
  virtual ~RuleServices() = default;
  // May the card go onto the pile? Never changes the table.
  virtual bool canPlaceCard(const PlaceQuestion& /*question*/) { return false; }
  // Moves every King to the bottom of its tableau pile.
  virtual void kingsToBottom() {}
  // The target digits of the sum families, taken from the game number.
  virtual std::string gameNumberTargets() { return {}; }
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
