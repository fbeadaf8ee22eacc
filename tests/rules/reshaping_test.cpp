#include "rules/reshaping.h"

#include <gtest/gtest.h>

#include "model/cards.h"
#include "rules/family_auto_moves.h"
#include "rules/row_families.h"
#include "rules/row_position.h"
#include "rules/table_builder.h"
#include "support/recording_family_host.h"

namespace {

using rulestest::card;
using rulestest::cards;
using rulestest::RulesTest;

class ReshapingTest : public RulesTest {
 protected:
  static const std::string& tableau(int i) { return model::PileLists().tableau[static_cast<size_t>(i)]; }
  testsupport::RecordingFamilyHost host;
};

TEST_F(ReshapingTest, KingsGoToTheBottomOfTheirPilesTheHighestFoundLowest) {
  struct Case {
    const char* pile;
    const char* expected;
  };
  const Case cases[] = {
      {"KH 5C KS 2D", "KS KH 5C 2D"},
      {"5C KS 2D", "KS 5C 2D"},
      {"KS", "KS"},
      {"2D 3D KC", "KC 2D 3D"},
      {"QH JH", "QH JH"},
      {"", ""},
  };
  table.piles(0, 2, 0);
  for (const Case& c : cases) {
    table.tableau(0, c.pile).tableau(1, c.pile);
    // Only the piles in play are touched.
    table.rule(model::Rule::TableauCount, 1);
    rules::fnKingsToBottom(rules::RuleContext());
    EXPECT_EQ(tableau(0), cards(c.expected)) << c.pile;
    EXPECT_EQ(tableau(1), cards(c.pile)) << c.pile;
  }
}

TEST_F(ReshapingTest, TheStockReshufflesByItsFixedSteps) {
  struct Case {
    const char* stock;
    const char* expected;
  };
  const Case cases[] = {
      {"", ""},
      {"AH", "AH"},
      {"AH 2H 3H 4H 5H", "3H AH 2H 4H 5H"},
      {"AH 2H 3H 4H 5H 6H 7H 8H", "5H AH 8H 2H 3H 4H 6H 7H"},
  };
  for (const Case& c : cases) {
    table.stock(c.stock);
    rules::fnReshuffleStock();
    EXPECT_EQ(model::PileLists().stock[0], cards(c.expected)) << c.stock;
  }
}

TEST_F(ReshapingTest, AFoundationIsSortedByCardCodeAndOnlyAPileOfSeveralSoundsIt) {
  table.foundation(2, "5H AD 3C AH");
  rules::fnReorderFoundation(2, host);
  EXPECT_EQ(model::PileLists().foundations[2], cards("AH 5H AD 3C"));
  EXPECT_EQ(host.callsStartingWith("sound Reorder").size(), 1u);
  host.calls.clear();
  table.foundation(3, "9S");
  rules::fnReorderFoundation(3, host);
  EXPECT_TRUE(host.callsStartingWith("sound").empty());
}

TEST_F(ReshapingTest, GapsAndGroupsCloseUpToTheLeft) {
  table.piles(0, 4, 0).setup("T1=5H; T3=9C 8D");
  rules::fnCloseTableauGaps(rules::RuleContext(), host);
  EXPECT_EQ(tableau(0), cards("5H"));
  EXPECT_EQ(tableau(1), cards("9C 8D"));
  EXPECT_TRUE(tableau(2).empty() && tableau(3).empty());

  // Groups of seven: 0-6, 7-13, 14-20. The group 7-13 closes up inside itself only.
  model::resetGameModel();
  table.piles(0, 21, 0).setup("T5=AS; T9=4H 3H; T12=7D; T13=KC; T14=QC");
  EXPECT_FALSE(rules::fnRowGroupHasOneCard(rules::RuleContext(), 9));
  EXPECT_TRUE(rules::fnRowGroupHasOneCard(rules::RuleContext(), 2));
  EXPECT_TRUE(rules::fnRowGroupHasOneCard(rules::RuleContext(), 20));
  rules::fnRefillRowGroup(rules::RuleContext(), 9, host);
  EXPECT_EQ(tableau(7), cards("4H 3H"));
  EXPECT_EQ(tableau(8), cards("7D"));
  EXPECT_EQ(tableau(9), cards("KC"));
  for (int i = 10; i <= 13; ++i) EXPECT_TRUE(tableau(i).empty()) << i;
  EXPECT_EQ(tableau(5), cards("AS"));
  EXPECT_EQ(tableau(14), cards("QC"));
}

TEST_F(ReshapingTest, TheCardUnderATopGoesBackAndHolesAreNoCards) {
  table.piles(0, 3, 0).setup("T0=2C; T2=8H 7S 6D");
  EXPECT_FALSE(rules::fnMoveCardUnderTop(0, 2, host));
  EXPECT_EQ(tableau(0), cards("2C 7S"));
  EXPECT_EQ(tableau(2), cards("8H 6D"));
  table.tableau(1, "6D");
  rules::fnMoveCardUnderTop(0, 1, host);  // a pile of one card gives nothing
  EXPECT_EQ(tableau(1), cards("6D"));

  table.tableau(1, "-- 5H -- 6H --");
  EXPECT_EQ(rules::fnPileCardCount(rules::RuleContext(), 1), 2);
}

TEST_F(ReshapingTest, CardsSwapOnlyWhenBothLieOnTheTable) {
  host.rectFound = false;
  rules::fnSwapCards(card("5H"), 3, host);
  EXPECT_TRUE(host.callsStartingWith("flight").empty());
  host.rectFound = true;
  rules::fnSwapCards(card("5H"), card("9S"), host);
  EXPECT_EQ(host.callsStartingWith("flight").size(), 2u);
  // The piles do not change, so no undo state is stored for the picture alone.
  EXPECT_TRUE(host.undoStates.empty());
}

TEST_F(ReshapingTest, AKingOnAnOuterFoundationPullsItsQueenAndBothUndoAsOne) {
  table.piles(8, 2, 0).setup("r54=30; T0=4C QH; T1=AS");
  host.executeMove(card("KH"), "Dest07");  // the player's move (the King from wherever)
  model::PileLists().foundations[6] = cards("KH");
  ASSERT_TRUE(rules::fnRoyalAutoMove(rules::RuleContext(), card("KH"), host));
  EXPECT_EQ(model::PileLists().foundations[2], cards("QH"));
  EXPECT_EQ(tableau(0), cards("4C"));
  EXPECT_EQ(host.undoStates.size(), 1u);
  ASSERT_TRUE(host.undo());
  EXPECT_EQ(tableau(0), cards("4C QH"));
  EXPECT_TRUE(model::PileLists().foundations[2].empty());

  // An inner foundation, or another family, pulls nothing.
  model::resetGameModel();
  table.piles(8, 2, 0).setup("r54=30; T0=4C QH; F1=KH");
  EXPECT_FALSE(rules::fnRoyalAutoMove(rules::RuleContext(), card("KH"), host));
  table.setup("r54=31; F5=KH; F1=");
  EXPECT_FALSE(rules::fnRoyalAutoMove(rules::RuleContext(), card("KH"), host));
}

TEST_F(ReshapingTest, TheSinglePileRowLosesTheCardAndTheHoleBeforeIt) {
  table.piles(0, 1, 0).tableau(0, "AH -- 5C -- 9D");
  EXPECT_EQ(rules::fnRemoveFromSinglePile(card("5C")), 7);
  EXPECT_EQ(tableau(0), cards("AH -- 9D"));
  EXPECT_EQ(rules::fnRemoveFromSinglePile(card("KS")), 0);
}

}  // namespace

namespace {

// The clock plays the stock's card under the pile of its rank and goes on with that pile's top: a
// 5 under pile 5, its 2 under pile 2, its King to the first reserve, where the play ends.
TEST_F(ReshapingTest, TheClockPlaysTheStocksCardAndGoesOnWithThePilesTop) {
  table.piles(0, 12, 1).setup("r54=56; S=5H; T4=9C 2D; T1=KS");
  model::fnSetSetting(model::Setting::SpeedMoveCard, 2, "10");
  EXPECT_FALSE(rules::fnClockAutoPlay(rules::RuleContext(), host));
  EXPECT_TRUE(model::PileLists().stock[0].empty());
  EXPECT_EQ(tableau(4), cards("5H 9C"));
  EXPECT_EQ(tableau(1), cards("2D"));
  EXPECT_EQ(model::PileLists().reserves[0], cards("KS"));
  // The moves after the first fold into it: one undo step for the whole play.
  EXPECT_EQ(host.undoStates.size(), 1u);
  EXPECT_EQ(model::fnGetSetting(model::Setting::SpeedMoveCard, 2), "10");
  // Another family's stock is not the clock's.
  table.setup("r54=0; S=6H");
  EXPECT_FALSE(rules::fnClockAutoPlay(rules::RuleContext(), host));
  EXPECT_EQ(model::PileLists().stock[0], cards("6H"));
}

}  // namespace
