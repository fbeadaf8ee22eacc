#pragma once
// The questions the engine asks of the move rules and the family routines it starts, as one
// replaceable set of services: the defaults ask the rules library; tests install rules of their
// own. Routines the rules library does not offer yet do nothing.
#include <string>

#include "rules/placement.h"

namespace engine {

class RuleServices {
 public:
  virtual ~RuleServices() = default;
  // May the card go onto the pile? Never changes the table and shows nothing.
  virtual bool canPlaceCard(const rules::Placement& question);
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
