#include "engine/rule_services.h"

namespace engine {
namespace {

RuleServices& defaultServices() {
  static RuleServices services;
  return services;
}

RuleServices* currentServices = nullptr;

}  // namespace

RuleServices& ruleServices() { return currentServices ? *currentServices : defaultServices(); }

void setRuleServices(RuleServices* services) { currentServices = services; }

}  // namespace engine
