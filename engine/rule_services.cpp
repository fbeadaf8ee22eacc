#include "engine/rule_services.h"

#include "engine/undo.h"
#include "rules/family_host.h"
#include "rules/won_tests.h"

namespace engine {
namespace {

RuleServices& defaultServices() {
  static RuleServices services;
  return services;
}

RuleServices* currentServices = nullptr;

// The stored positions of the undo side, as the stalled-position test reads them.
class StoredPositions final : public rules::FamilyHost {
 public:
  int storedPositionCount() const override { return fnStoredStateCount(); }
  std::string storedLine(int k, int group, int line) const override { return fnStoredLine(k, group, line); }
};

}  // namespace

bool RuleServices::canPlaceCard(const rules::Placement& question) {
  // No message sink: the deal and the automatic moves never stop on a box.
  rules::RuleContext ctx;
  ctx.storedState = &fnNewestStoredState();
  return rules::fnCanPlaceCard(ctx, question);
}

bool RuleServices::checkStalledPosition() {
  rules::RuleContext ctx;
  rules::NotifierMessageSink sink;
  ctx.messages = &sink;
  return rules::fnCheckStalledPosition(ctx, StoredPositions());
}

bool RuleServices::canPlaceCardIn(const rules::RuleContext& ctx, const rules::Placement& question) {
  return rules::fnCanPlaceCard(ctx, question);
}

RuleServices& ruleServices() { return currentServices ? *currentServices : defaultServices(); }

void setRuleServices(RuleServices* services) { currentServices = services; }

}  // namespace engine
