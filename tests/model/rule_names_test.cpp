#include "model/rule_names.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(RuleNamesTest, NamesCoverEveryReadEntryOnceInOrder) {
  std::set<int> covered;
  int last = 0;
  std::set<std::string_view> names;
  for (const model::RuleName& rule : model::ruleNames()) {
    EXPECT_GT(rule.first, last) << rule.name;
    EXPECT_TRUE(names.insert(rule.name).second) << rule.name;
    for (int i = rule.first; i < rule.first + rule.count; ++i) EXPECT_TRUE(covered.insert(i).second) << i;
    last = rule.first + rule.count - 1;
  }
  EXPECT_LT(last, model::kRuleCount);
  // Only the entries nothing reads are left without a name.
  std::set<int> unnamed;
  for (int i = 1; i < model::kRuleCount; ++i)
    if (!covered.count(i)) unnamed.insert(i);
  EXPECT_EQ(unnamed, (std::set<int>{12, 21, 29, 31, 38, 505, 519}));
}

TEST(RuleNamesTest, LooksUpByNameAndByIndex) {
  const model::RuleName* turn = model::findRuleName("stock.turn");
  ASSERT_NE(turn, nullptr);
  EXPECT_EQ(turn->first, 24);
  EXPECT_EQ(model::findRuleName("stock.turns"), nullptr);
  EXPECT_EQ(model::ruleNameOf(217), model::findRuleName("tableau.build"));
  EXPECT_EQ(model::ruleLabel(217), "tableau.build.3");
  EXPECT_EQ(model::ruleLabel(24), "stock.turn");
  EXPECT_EQ(model::ruleLabel(12), "rule.12");
  EXPECT_EQ(model::ruleNameOf(519), nullptr);
}

TEST(RuleNamesTest, ValuesReadAndShowAsTheirKindsSymbols) {
  using model::RuleKind;
  struct Row {
    RuleKind kind;
    const char* text;
    int value;
  };
  for (Row row : {Row{RuleKind::Build, "alternate", 3}, Row{RuleKind::Build, "not_own", 21},
                  Row{RuleKind::Start, "K", 13}, Row{RuleKind::Start, "any", -1},
                  Row{RuleKind::Start, "'S'", 83}, Row{RuleKind::Direction, "either", 2},
                  Row{RuleKind::Count, "unlimited", -1}, Row{RuleKind::Switch, "yes", 1},
                  Row{RuleKind::Fan, "wrapping", 8}, Row{RuleKind::Reserve, "free_cell", 0},
                  Row{RuleKind::Number, "-32768", -32768}}) {
    EXPECT_EQ(model::parseRuleValue(row.kind, row.text), row.value) << row.text;
  }
  for (const char* bad : {"", "+3", "3x", "32768", "'ab'", "Alternate", "''"})
    EXPECT_EQ(model::parseRuleValue(RuleKind::Build, bad), std::nullopt) << bad;
  EXPECT_EQ(model::ruleSymbol(RuleKind::Start, 83), "'S'");
  EXPECT_EQ(model::ruleSymbol(RuleKind::Start, 7), "");
  EXPECT_EQ(model::ruleSymbol(RuleKind::Build, 3), "alternate");
}

}  // namespace
