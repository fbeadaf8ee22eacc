#include "engine/rule_services.h"

namespace engine {
namespace {

RuleServices& defaultServices() {
  static RuleServices services;
  return services;
}

RuleServices* currentServices = nullptr;

}  // namespace

bool RuleServices::canPlaceCard(const rules::Placement& question) {
  // No message sink: the deal and the automatic moves never stop on a box.
  return rules::fnCanPlaceCard(rules::RuleContext(), question);
}

RuleServices& ruleServices() { return currentServices ? *currentServices : defaultServices(); }

void setRuleServices(RuleServices* services) { currentServices = services; }

}  // namespace engine
