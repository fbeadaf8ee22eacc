#include "engine/click_moves.h"

#include <gtest/gtest.h>

#include "support/input_table_fixture.h"

namespace engine {
namespace {

using testsupport::InputTableTest;

class ClickMovesTest : public InputTableTest {
 protected:
  // A right click on the top card of tableau pile i holding n cards.
  static bool rightClick(int i, int n, int card) {
    const int x = tableauX(i), y = tableauTopY(n);
    return fnClickMove(false, true, true, true, "Fila0" + std::to_string(i + 1), card, x, y,
                       x + table::kDefaultCardWidth, y + table::kDefaultCardHeight);
  }
  std::vector<std::string> moves() const { return services_.callsStartingWith("move"); }
};

TEST_F(ClickMovesTest, ACardGoesToAFoundationFirstThenToATableauPileWithCardsThenToAnEmptyOne) {
  setTableau(0, {40});      // Ace of spades
  setTableau(1, {13});      // King of hearts, which takes the Queen of spades
  setTableau(3, {51});      // Queen of spades
  EXPECT_TRUE(rightClick(0, 1, 40));
  EXPECT_EQ(moves().back(), "move 40 Dest1");
  EXPECT_TRUE(rightClick(3, 1, 51));
  EXPECT_EQ(moves().back(), "move 51 Fila2");
  // A King fits the empty piles only: the first that is not its own.
  setTableau(2, {52});
  EXPECT_TRUE(rightClick(2, 1, 52));
  EXPECT_EQ(moves().back(), "move 52 Fila1");
}

TEST_F(ClickMovesTest, ThePreferencesChooseTheDestinations) {
  setTableau(0, {40});
  model::fnSetSetting(ClickSetting::RightClickToFoundations, 1, "N");
  setRule(335, 4);  // reserves take nothing
  setRule(336, 4);
  EXPECT_FALSE(rightClick(0, 1, 40)) << "an Ace has no tableau pile to go to";
  model::fnSetSetting(ClickSetting::RightClickToTableaus, 1, "N");
  EXPECT_FALSE(rightClick(0, 1, 40));
  EXPECT_TRUE(moves().empty());
  // The demo and the games whose every click is a click move use both groups.
  setRule(39, 1);
  EXPECT_TRUE(rightClick(0, 1, 40));
  EXPECT_EQ(moves().back(), "move 40 Dest1");
}

TEST_F(ClickMovesTest, WhatMayLeaveItsPileByAClick) {
  setFoundation(0, {1, 2});
  const int fx = foundationX(0);
  auto fromFoundation = [&] { return fnClickMove(false, true, true, false, "Dest01", 2, fx, 10, fx + 71, 106); };
  setTableau(0, {16});  // the three of diamonds, which does not take the two of hearts
  setTableau(1, {29});  // the three of clubs, which does
  setRule(19, 0);
  EXPECT_FALSE(fromFoundation()) << "foundation cards stay";
  setRule(19, 2);
  EXPECT_TRUE(fromFoundation());
  EXPECT_EQ(moves().back(), "move 2 Fila2");
  // Face-down cards never move; a tableau without a pick-up rule keeps its cards.
  setTableau(2, {-41});
  EXPECT_FALSE(rightClick(2, 1, 41));
  setRule(14, 0);
  setTableau(3, {40});
  EXPECT_FALSE(rightClick(3, 1, 40));
}

TEST_F(ClickMovesTest, ACoveredCardMovesWithTheCardsOnIt) {
  setTableau(0, {52, 12, 37});  // King of spades, Queen of hearts, Jack of clubs
  setTableau(1, {39});          // King of clubs
  const int x = tableauX(0), y = tableauTopY(2);
  EXPECT_TRUE(fnClickMove(false, true, true, false, "Fila01", 12, x, y, x + 71, y + 96));
  EXPECT_EQ(moves(), (std::vector<std::string>{"move 12 Fila2"}));
  EXPECT_EQ(tableau(1), "039012037");
  EXPECT_EQ(model::MainGame().slot(model::Slot::DraggedCard), 0);
}

TEST_F(ClickMovesTest, AutoplayLeavesChosenFoundationStartsAlone) {
  for (int i = 0; i < 4; ++i) setRule(55 + i, 92);
  setTableau(0, {40});
  const int x = tableauX(0), y = tableauTopY(1);
  EXPECT_FALSE(fnAutoMoveCard(40, x, y, x + 71, y + 96, true, false, false, true, true, 0));
  EXPECT_TRUE(moves().empty());
  // A click is the player's choice.
  EXPECT_TRUE(fnAutoMoveCard(40, x, y, x + 71, y + 96, true, false, false, false, true, 1));
  EXPECT_EQ(moves().back(), "move 40 Dest1");
  // Once one foundation has opened, autoplay may use them all.
  setTableau(2, {27});
  EXPECT_TRUE(fnAutoMoveCard(27, tableauX(2), y, tableauX(2) + 71, y + 96, true, false, false, true, true, 0));
  EXPECT_EQ(moves().back(), "move 27 Dest_Autoplay2");
}

TEST_F(ClickMovesTest, AutoplayUsesOnlyStartedFoundationsWhenTheRulesSaySo) {
  setRule(22, 1);
  setTableau(0, {40});
  const int x = tableauX(0), y = tableauTopY(1);
  EXPECT_FALSE(fnAutoMoveCard(40, x, y, x + 71, y + 96, true, false, false, true, true, 0));
  setFoundation(3, {27});
  setTableau(0, {28});
  EXPECT_TRUE(fnAutoMoveCard(28, x, y, x + 71, y + 96, true, false, false, true, true, 0));
  EXPECT_EQ(moves().back(), "move 28 Dest_Autoplay4");
}

}  // namespace
}  // namespace engine
