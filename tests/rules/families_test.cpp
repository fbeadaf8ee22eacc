#include "rules/families.h"

#include <gtest/gtest.h>

#include <set>

#include "model/game_model.h"
#include "support/model_fixture.h"

namespace {

using rules::DispatchPoint;
using rules::WonBy;

TEST(Families, EveryCodeFrom1To98HasItsRowExceptTheUnusedOnes) {
  const std::set<int> unused{5, 6, 13, 19};
  for (int code = 1; code <= rules::Family::Last; ++code) {
    const rules::FamilyTraits& traits = rules::familyTraits(code);
    if (unused.count(code)) {
      EXPECT_EQ(traits.code, 0) << code;
      EXPECT_FALSE(rules::isFamily(code)) << code;
    } else {
      EXPECT_EQ(traits.code, code);
      EXPECT_TRUE(rules::isFamily(code)) << code;
      EXPECT_NE(traits.points, 0u) << code << " takes over nowhere";
      EXPECT_NE(traits.writtenIn, 0u) << code;
      EXPECT_FALSE(traits.summary.empty()) << code;
    }
  }
  EXPECT_EQ(rules::familyDirectory().size(), 98u - unused.size());
}

TEST(Families, CodesWithoutAFamilyBehaveLikeNone) {
  const rules::FamilyTraits& none = rules::familyTraits(0);
  for (int code : {-5, -1, 0, 5, 6, 13, 19, 99, 250, 32767}) {
    const rules::FamilyTraits& traits = rules::familyTraits(code);
    EXPECT_EQ(&traits, &none) << code;
    EXPECT_EQ(traits.points, 0u);
    EXPECT_EQ(traits.won, WonBy::Default);
    EXPECT_FALSE(rules::holesCountAsEmpty(code));
    for (int p = 0; p < static_cast<int>(DispatchPoint::Count); ++p)
      EXPECT_FALSE(traits.at(static_cast<DispatchPoint>(p))) << code;
  }
}

TEST(Families, DispatchPointsMatchTheRoutinesThatTestThem) {
  using V = std::vector<int>;
  // The model's two-click reset clears the two-click state in exactly these families.
  EXPECT_EQ(rules::familiesAt(DispatchPoint::TwoClickReset), (V{2, 12, 15}));
  for (int code = -1; code <= 99; ++code) {
    model::resetGameModel();
    model::RuleTable()[model::Rule::SpecialGameCode] = static_cast<int16_t>(code);
    model::MainGame().slot(model::Slot::TwoClickActive) = 1;
    model::fnResetTwoClickMove();
    EXPECT_EQ(model::MainGame().slot(model::Slot::TwoClickActive) == 0,
              rules::familyTraits(code).at(DispatchPoint::TwoClickReset))
        << code;
  }
  model::resetGameModel();
  EXPECT_EQ(rules::familiesAt(DispatchPoint::Timer), (V{38, 61}));
  EXPECT_EQ(rules::familiesAt(DispatchPoint::ScrollBar), (V{53}));
  EXPECT_EQ(rules::familiesAt(DispatchPoint::SavedGameLoad), (V{66, 71, 73, 79}));
  EXPECT_EQ(rules::familiesAt(DispatchPoint::UndoPush), (V{3, 4, 67, 83, 87}));
  EXPECT_EQ(rules::familiesAt(DispatchPoint::NewGame), (V{44, 76, 79}));
  EXPECT_EQ(rules::familiesAt(DispatchPoint::Deal), (V{11, 22, 50}));
  EXPECT_EQ(rules::familiesAt(DispatchPoint::GameOver), (V{36, 37, 38, 39, 98}));
}

TEST(Families, WonTestsByKind) {
  // The engine's won test compares the score with rule 53 in these families.
  std::vector<int> byScore;
  for (const rules::FamilyTraits& row : rules::familyDirectory())
    if (row.won == WonBy::TargetScore) byScore.push_back(row.code);
  EXPECT_EQ(byScore, (std::vector<int>{34, 35, 36, 37, 39, 40, 42, 46, 47}));
  // A family with a won test of its own takes over at the won point, and only such a family does.
  for (const rules::FamilyTraits& row : rules::familyDirectory()) {
    const bool ownTest = row.won == WonBy::Own || row.won == WonBy::TargetScore || row.won == WonBy::DefaultWithHoles;
    EXPECT_EQ(row.at(DispatchPoint::Won), ownTest) << row.code;
  }
  for (int code : {4, 67, 83, 87}) EXPECT_TRUE(rules::holesCountAsEmpty(code)) << code;
  EXPECT_EQ(rules::familyTraits(rules::Family::Accordion).won, WonBy::Own);
  EXPECT_EQ(rules::familyTraits(rules::Family::Cribbage).won, WonBy::Default);
}

TEST(Families, TableauBuildCodeHooks) {
  EXPECT_EQ(rules::tableauHookOf(69), rules::TableauHook::CircularSequenceMove);
  EXPECT_EQ(rules::tableauHookOf(71), rules::TableauHook::RemoveJumpedCard);
  EXPECT_EQ(rules::tableauHookOf(180), rules::TableauHook::SwapCards);
  for (int code : {-1, 0, 3, 70, 179, 181}) EXPECT_EQ(rules::tableauHookOf(code), rules::TableauHook::None);
}

}  // namespace
