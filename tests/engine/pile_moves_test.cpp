// Moves onto piles: holes left in hole layouts, jokers on foundations, the exchange of the
// piles-of-four families, and the other pile words.
#include <gtest/gtest.h>

#include <string>

#include "engine/move_executor.h"
#include "engine/undo.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

using testsupport::card;
using testsupport::down;
using testsupport::up;

constexpr int kJoker = 209;

class PileMovesTest : public testsupport::EngineTest {
 protected:
  void SetUp() override { startTable(4, 4, 2); }
};

TEST_F(PileMovesTest, AHoleLayoutKeepsTheCardsPlace) {
  setRule(MoveRule::TableauFanKind, 12);
  setPile("Fila01", up({card(2, 'H'), card(1, 'H'), card(3, 'C')}));
  setPile("Mazzo", down({card(13, 'S')}));
  EXPECT_TRUE(fnExecuteMove(card(1, 'H'), "Dest01"));
  EXPECT_EQ(table(), golden({{"Mazzo", down({card(13, 'S')})},
                             {"Fila01", up({card(2, 'H'), 0, card(3, 'C')})},
                             {"Dest01", up({card(1, 'H')})}}));
}

TEST_F(PileMovesTest, AJokerOnAFoundationStandsForTheMissingCard) {
  setRule(MoveRule::FoundationBuild, 72);
  setPile("Dest01", up({card(5, 'C'), kJoker, card(7, 'C')}));
  setPile("Fila01", up({card(6, 'C')}));
  setPile("Fila02", up({card(8, 'C')}));
  EXPECT_TRUE(fnExecuteMove(card(6, 'C'), "Dest01"));
  EXPECT_EQ(table(), golden({{"Dest01", up({card(5, 'C'), card(6, 'C'), card(7, 'C'), kJoker})},
                             {"Fila02", up({card(8, 'C')})}}));
  // A card that follows the one below it leaves the foundation as it is.
  setPile("Dest02", up({card(5, 'D'), kJoker, card(7, 'D')}));
  setPile("Fila03", up({card(8, 'D')}));
  EXPECT_TRUE(fnExecuteMove(card(8, 'D'), "Dest02"));
  EXPECT_EQ(table(), golden({{"Dest01", up({card(5, 'C'), card(6, 'C'), card(7, 'C'), kJoker})},
                             {"Dest02", up({card(5, 'D'), kJoker, card(7, 'D'), card(8, 'D')})},
                             {"Fila02", up({card(8, 'C')})}}));
  // Without the joker build code nothing changes places.
  setRule(MoveRule::FoundationBuild, 0);
  setPile("Dest03", up({card(5, 'S'), kJoker, card(7, 'S')}));
  setPile("Fila04", up({card(6, 'S')}));
  EXPECT_TRUE(fnExecuteMove(card(6, 'S'), "Dest03"));
  EXPECT_EQ(table(), golden({{"Dest01", up({card(5, 'C'), card(6, 'C'), card(7, 'C'), kJoker})},
                             {"Dest02", up({card(5, 'D'), kJoker, card(7, 'D'), card(8, 'D')})},
                             {"Dest03", up({card(5, 'S'), kJoker, card(7, 'S'), card(6, 'S')})},
                             {"Fila02", up({card(8, 'C')})}}));
}

TEST_F(PileMovesTest, PilesOfFourExchangeACardOfTheWrongRank) {
  setRule(54, 49);
  setRule(MoveRule::TableauStart + 1, 5);
  setRule(MoveRule::TableauStart + 2, 5);
  setPile("Fila01", up({card(9, 'C')}));
  setPile("Fila02", up({card(5, 'H')}));
  setPile("Fila03", up({card(7, 'H')}));
  setPile("Fila04", up({card(9, 'S')}));
  EXPECT_TRUE(fnExecuteMove(card(9, 'C'), "Fila02"));
  EXPECT_TRUE(fnExecuteMove(card(9, 'S'), "Fila03"));
  EXPECT_EQ(table(), golden({{"Fila02", up({card(5, 'H'), card(9, 'C')})},
                             {"Fila03", up({card(9, 'S')})},
                             {"Fila04", up({card(7, 'H')})}}));
  ASSERT_TRUE(fnUndoRedo(true));
  EXPECT_EQ(table(), golden({{"Fila02", up({card(5, 'H'), card(9, 'C')})},
                             {"Fila03", up({card(7, 'H')})},
                             {"Fila04", up({card(9, 'S')})}}));
}

TEST_F(PileMovesTest, ReserveWasteAndSecondWasteWords) {
  setPile("Fila01", down({card(4, 'D')}) + up({card(3, 'D'), card(2, 'C'), card(1, 'S')}));
  EXPECT_TRUE(fnExecuteMove(card(1, 'S'), "Appogg02"));
  EXPECT_TRUE(fnExecuteMove(card(2, 'C'), "Waste"));
  EXPECT_TRUE(fnExecuteMove(card(3, 'D'), "Stock02"));
  EXPECT_EQ(table(), golden({{"Mazzo_Vis", up({card(3, 'D')})},
                             {"Mazzo_Waste", up({card(2, 'C')})},
                             {"Fila01", down({card(4, 'D')})},
                             {"Appogg02", up({card(1, 'S')})}}));
  EXPECT_EQ(fnStoredStateCount(), 3);
}

TEST_F(PileMovesTest, AClearedTableIsWonAfterTheMove) {
  setPile("Fila01", up({card(1, 'H')}));
  EXPECT_TRUE(fnExecuteMove(card(1, 'H'), "Dest01"));
  EXPECT_EQ(table(), golden({{"Dest01", up({card(1, 'H')})}}));
  EXPECT_TRUE(model::fnGetFlag(model::Flag::GameWon));
  EXPECT_TRUE(model::fnGetFlag(model::Flag::GameInProgress)) << "the caller ends the game";
}

}  // namespace
}  // namespace engine
