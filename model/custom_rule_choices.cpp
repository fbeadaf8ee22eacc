#include "model/custom_rule_choices.h"

#include <algorithm>

#include "model/text_helpers.h"

namespace model {
namespace {

constexpr int kCardsPerClickRow = 24;
constexpr int kRedealsRow = 16;
constexpr int kSpacesRow = 135;
constexpr int kTableauDirectionRow = 175;
constexpr int kTableauBuildingRow = 215;
constexpr int kFoundationDirectionRow = 71;
constexpr int kFoundationBuildingRow = 87;
constexpr int kKingOnlyCode = 13;
constexpr int kKingOrBelowBaseCode = 91;

int row(const TRuleTable& rules, int at) { return rules[static_cast<size_t>(at)]; }

}  // namespace

int fnStoredDirection(int ruleCode) {
  switch (ruleCode) {
    case 0: return static_cast<int>(WizardDirection::Down);
    case 1: return static_cast<int>(WizardDirection::Up);
    case 2: return static_cast<int>(WizardDirection::UpOrDown);
    default: return -1;
  }
}

int fnStoredBuilding(int ruleCode) {
  switch (ruleCode) {
    case 0: return static_cast<int>(WizardBuilding::Suit);
    case 1: return static_cast<int>(WizardBuilding::Colour);
    case 2: return static_cast<int>(WizardBuilding::Regardless);
    case 3: return static_cast<int>(WizardBuilding::Alternating);
    case 21: return static_cast<int>(WizardBuilding::AnyButOwn);
    default: return -1;
  }
}

WizardChoices fnWizardChoicesOf(const TRuleTable& rules, int baseSpaces) {
  WizardChoices c;
  c.cardsPerClick = std::clamp(row(rules, kCardsPerClickRow), 0, kMaxCardsPerClick);
  const int redeals = row(rules, kRedealsRow);
  if (redeals == -1) {
    c.redeal = WizardRedeal::Unlimited;
  } else if (redeals == 0) {
    c.redeal = WizardRedeal::None;
  } else {
    c.redeal = WizardRedeal::Specified;
    c.specifiedRedeals = std::clamp(redeals - 1, 0, kMaxSpecifiedRedeals);
  }
  // A customized game stores "king" as the king-or-below code, so that code shows as king too.
  const int spaces = row(rules, kSpacesRow);
  if (spaces == kKingOnlyCode || spaces == kKingOrBelowBaseCode || baseSpaces == kKingOrBelowBaseCode)
    c.spaces = WizardSpaces::King;
  else
    c.spaces = spaces != 0 ? WizardSpaces::Any : WizardSpaces::None;
  const auto direction = [&](int at, WizardDirection& out) {
    if (const int stored = fnStoredDirection(row(rules, at)); stored >= 0) out = static_cast<WizardDirection>(stored);
  };
  const auto building = [&](int at, WizardBuilding& out) {
    if (const int stored = fnStoredBuilding(row(rules, at)); stored >= 0) out = static_cast<WizardBuilding>(stored);
  };
  direction(kTableauDirectionRow, c.tableauDirection);
  building(kTableauBuildingRow, c.tableauBuilding);
  direction(kFoundationDirectionRow, c.foundationDirection);
  building(kFoundationBuildingRow, c.foundationBuilding);
  return c;
}

std::string fnWizardRuleString(const WizardChoices& c, const CustomizableRules& permitted) {
  const int cards = permitted.stockTurn ? std::clamp(c.cardsPerClick, 1, kMaxCardsPerClick) : 1;
  int redeals = 1;
  if (permitted.redeals) {
    switch (c.redeal) {
      case WizardRedeal::Unlimited: redeals = -1; break;
      case WizardRedeal::None: redeals = 0; break;
      case WizardRedeal::Specified:
        // An empty number box (0 here) stores the single pass.
        redeals = c.specifiedRedeals <= 0 ? 1 : std::min(c.specifiedRedeals, kMaxSpecifiedRedeals) + 1;
        break;
    }
  }
  const int spaces = permitted.spaces ? static_cast<int>(c.spaces) : 0;
  const bool tableau = permitted.tableauSuit;
  const bool foundation = permitted.foundationSuit;
  const auto dir = [](bool on, WizardDirection d) { return on ? static_cast<int>(d) : 0; };
  const auto build = [](bool on, WizardBuilding b) { return on ? static_cast<int>(b) : 0; };
  return fnMakeCustomRuleString(cards, redeals, spaces, dir(tableau && permitted.tableauDirection, c.tableauDirection),
                                build(tableau, c.tableauBuilding),
                                dir(foundation && permitted.foundationDirection, c.foundationDirection),
                                build(foundation, c.foundationBuilding));
}

std::string fnTotalDealsText(WizardRedeal redeal, int specifiedRedeals) {
  switch (redeal) {
    case WizardRedeal::Unlimited: return "";
    case WizardRedeal::None: return "(1 deal in all)";
    case WizardRedeal::Specified: return "(" + std::to_string(specifiedRedeals + 1) + " deals in all)";
  }
  return "";
}

}  // namespace model
