#include "model/custom_rule_choices.h"

#include <gtest/gtest.h>

#include "model/custom_games.h"
#include "model/game_model.h"

namespace {

using model::WizardBuilding;
using model::WizardDirection;
using model::WizardRedeal;
using model::WizardSpaces;

model::CustomizableRules all() { return {true, true, true, true, true, true, true}; }

TEST(WizardChoices, TheRuleTableCodesShowAsTheStoredCodes) {
  struct Row {
    int rule;
    int direction;  // stored, -1 none
    int building;
  };
  const Row rows[] = {{0, 1, 0}, {1, 0, 3}, {2, 2, 2}, {3, -1, 1}, {21, -1, 4}, {4, -1, -1}, {-1, -1, -1}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.rule);
    EXPECT_EQ(model::fnStoredDirection(r.rule), r.direction);
    EXPECT_EQ(model::fnStoredBuilding(r.rule), r.building);
  }
}

TEST(WizardChoices, ShownFromTheRules) {
  struct Row {
    const char* name;
    int cards, redeals, spaces, baseSpaces;
    WizardRedeal redeal;
    int specified;
    WizardSpaces shownSpaces;
  };
  const Row rows[] = {
      {"unlimited, king", 1, -1, 13, 0, WizardRedeal::Unlimited, 1, WizardSpaces::King},
      {"none, any", 3, 0, -1, 0, WizardRedeal::None, 1, WizardSpaces::Any},
      {"three deals, none", 1, 3, 0, 0, WizardRedeal::Specified, 2, WizardSpaces::None},
      {"base game's king code", 1, 1, -1, 91, WizardRedeal::Specified, 0, WizardSpaces::King},
      {"a customized game's king code", 1, 1, 91, 0, WizardRedeal::Specified, 0, WizardSpaces::King},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    model::TRuleTable t{};
    t[24] = static_cast<int16_t>(r.cards);
    t[16] = static_cast<int16_t>(r.redeals);
    t[135] = static_cast<int16_t>(r.spaces);
    t[175] = 0, t[215] = 3, t[71] = 1, t[87] = 21;
    const model::WizardChoices c = model::fnWizardChoicesOf(t, r.baseSpaces);
    EXPECT_EQ(c.cardsPerClick, r.cards);
    EXPECT_EQ(c.redeal, r.redeal);
    if (r.redeal == WizardRedeal::Specified) { EXPECT_EQ(c.specifiedRedeals, r.specified); }
    EXPECT_EQ(c.spaces, r.shownSpaces);
    EXPECT_EQ(c.tableauDirection, WizardDirection::Down);
    EXPECT_EQ(c.tableauBuilding, WizardBuilding::Alternating);
    EXPECT_EQ(c.foundationDirection, WizardDirection::Up);
    EXPECT_EQ(c.foundationBuilding, WizardBuilding::AnyButOwn);
  }
}

TEST(WizardChoices, RuleStrings) {
  model::WizardChoices c;
  c.cardsPerClick = 3;
  c.spaces = WizardSpaces::None;
  c.tableauDirection = WizardDirection::Down;
  c.tableauBuilding = WizardBuilding::Colour;
  c.foundationDirection = WizardDirection::UpOrDown;
  c.foundationBuilding = WizardBuilding::AnyButOwn;
  struct Row {
    const char* name;
    WizardRedeal redeal;
    int specified;
    model::CustomizableRules permitted;
    const char* expected;
  };
  model::CustomizableRules stockOnly{};
  stockOnly.stockTurn = true;
  model::CustomizableRules noTableauBuilding = all();
  noTableauBuilding.tableauSuit = false;
  const Row rows[] = {
      {"unlimited", WizardRedeal::Unlimited, 0, all(), "003-0130100302004"},
      {"none", WizardRedeal::None, 0, all(), "00300030100302004"},
      {"two redeals", WizardRedeal::Specified, 2, all(), "00300330100302004"},
      {"998 is the most", WizardRedeal::Specified, 5000, all(), "00399930100302004"},
      {"empty number box", WizardRedeal::Specified, 0, all(), "00300130100302004"},
      {"only the stock", WizardRedeal::None, 0, stockOnly, "00300100000000000"},
      {"no building takes the direction", WizardRedeal::None, 0, noTableauBuilding, "00300030000002004"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    c.redeal = r.redeal;
    c.specifiedRedeals = r.specified;
    const std::string s = model::fnWizardRuleString(c, r.permitted);
    EXPECT_EQ(s.size(), 17u);
    EXPECT_EQ(s, r.expected);
  }
}

TEST(WizardChoices, StoredChoicesComeBackThroughTheLoader) {
  // The rule string the wizard writes, applied by the loader, shows the same choices again.
  for (int d = 0; d < 3; ++d)
    for (int b = 0; b < 5; ++b) {
      model::resetGameModel();
      model::RuleTable()[383] = 7;  // tableaus
      model::RuleTable()[382] = 4;  // foundations
      model::WizardChoices c;
      c.redeal = WizardRedeal::Specified;
      c.specifiedRedeals = 4;
      c.cardsPerClick = 2;
      c.spaces = WizardSpaces::King;
      c.tableauDirection = c.foundationDirection = static_cast<WizardDirection>(d);
      c.tableauBuilding = c.foundationBuilding = static_cast<WizardBuilding>(b);
      model::fnApplyCustomRuleString(model::fnWizardRuleString(c, all()), all());
      EXPECT_EQ(model::fnWizardChoicesOf(model::RuleTable(), 0), c) << d << " " << b;
    }
}

TEST(WizardChoices, TotalDeals) {
  EXPECT_EQ(model::fnTotalDealsText(WizardRedeal::Unlimited, 3), "");
  EXPECT_EQ(model::fnTotalDealsText(WizardRedeal::None, 3), "(1 deal in all)");
  EXPECT_EQ(model::fnTotalDealsText(WizardRedeal::Specified, 3), "(4 deals in all)");
}

}  // namespace
