// Removing the selected cards of the pairing families, refilling empty piles from the stock, and
// closing the gaps of the tableau.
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

class SelectionRemovalTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    startTable(1, 4, 1);
    setRule(54, 3);
  }
  static int moves() { return model::fnGetGameInteger(model::Integer::MovesMade); }
};

TEST_F(SelectionRemovalTest, ARemovedPairIsNoMoveAndComesBackWithOneUndo) {
  setPile("Fila01", down({card(2, 'C')}) + up({card(6, 'H')}));
  setPile("Fila02", up({card(8, 'S')}));
  setPile("Mazzo", down({card(1, 'D')}));
  model::PileLists().foundations[0] = model::fnCardText(card(6, 'H')) + model::fnCardText(card(8, 'S'));
  const std::string before = table();
  EXPECT_EQ(before, golden({{"Mazzo", down({card(1, 'D')})},
                            {"Dest01", up({card(6, 'H'), card(8, 'S')})},
                            {"Fila01", down({card(2, 'C')}) + up({card(6, 'H')})},
                            {"Fila02", up({card(8, 'S')})}}));
  EXPECT_TRUE(fnExecuteMove(0, "Selezionate_Dest"));
  EXPECT_EQ(table(), golden({{"Mazzo", down({card(1, 'D')})},
                             {"Mazzo_Waste", up({card(6, 'H'), card(8, 'S')})},
                             {"Fila01", down({card(2, 'C')})}}));
  EXPECT_EQ(moves(), 0);
  EXPECT_EQ(fnStoredStateCount(), 1);
  ASSERT_TRUE(fnUndoRedo(true));
  // The cards come back; the selection does not.
  EXPECT_EQ(table(), golden({{"Mazzo", down({card(1, 'D')})},
                             {"Fila01", down({card(2, 'C')}) + up({card(6, 'H')})},
                             {"Fila02", up({card(8, 'S')})}}));
}

TEST_F(SelectionRemovalTest, TheOtherRemovalWordsAndTheHoleLayout) {
  setPile("Fila01", up({card(6, 'H'), card(7, 'H')}));
  model::PileLists().foundations[0] = model::fnCardText(card(7, 'H'));
  EXPECT_TRUE(fnExecuteMove(0, "Selezionate_Dest_Deck"));
  EXPECT_EQ(table(), golden({{"Mazzo_Waste", down({card(7, 'H')})}, {"Fila01", up({card(6, 'H')})}}));
  model::PileLists().foundations[0] = model::fnCardText(card(6, 'H'));
  EXPECT_TRUE(fnExecuteMove(0, "Selezionate_Reserve"));
  EXPECT_EQ(table(), golden({{"Mazzo_Waste", down({card(7, 'H')})}, {"Appogg01", up({card(6, 'H')})}}));
  // In a hole layout a tableau card leaves a hole.
  setRule(MoveRule::TableauFanKind, 4);
  setPile("Fila02", up({card(1, 'C'), card(2, 'C')}));
  model::PileLists().foundations[0] = model::fnCardText(card(1, 'C'));
  EXPECT_TRUE(fnExecuteMove(0, "Selezionate_Dest"));
  EXPECT_EQ(table(), golden({{"Mazzo_Waste", down({card(7, 'H')}) + up({card(1, 'C')})},
                             {"Fila02", up({0, card(2, 'C')})},
                             {"Appogg01", up({card(6, 'H')})}}));
}

TEST_F(SelectionRemovalTest, EmptyPilesTakeOneStockCardEachWithoutAStateOfTheirOwn) {
  setPile("Fila02", up({card(9, 'H')}));
  setPile("Mazzo", down({card(1, 'S'), card(2, 'S')}));
  fnPushUndoState(true, true);  // the removal this completes
  EXPECT_TRUE(fnExecuteMove(0, "Selezionate_Fila"));
  EXPECT_EQ(table(), golden({{"Fila01", up({card(2, 'S')})}, {"Fila02", up({card(9, 'H')})}, {"Fila03", up({card(1, 'S')})}}));
  EXPECT_EQ(fnStoredStateCount(), 1);
}

TEST_F(SelectionRemovalTest, MonteCarloClosesTheGapsThenRefills) {
  setRule(54, 0);
  setPile("Fila02", up({card(5, 'H'), card(6, 'H')}));
  setPile("Fila04", up({card(7, 'C')}));
  setPile("Mazzo", down({card(1, 'S'), card(2, 'S'), card(3, 'S')}));
  model::PileLists().foundations[0] = "005";
  fnPushUndoState(true, true);
  EXPECT_TRUE(fnExecuteMove(0, "Stock_To_Pile_Monte_Carlo"));
  EXPECT_EQ(table(), golden({{"Mazzo", down({card(1, 'S')})},
                             {"Fila01", up({card(5, 'H'), card(6, 'H')})},
                             {"Fila02", up({card(7, 'C')})},
                             {"Fila03", up({card(3, 'S')})},
                             {"Fila04", up({card(2, 'S')})}}));
  EXPECT_EQ(fnStoredStateCount(), 1);
  // With the stock empty and no gap before a pile of cards there is nothing to do.
  model::PileLists().makeEmptyLines();
  setPile("Fila01", up({card(5, 'H')}));
  const std::string before = table();
  EXPECT_FALSE(fnExecuteMove(0, "Stock_To_Pile_Monte_Carlo"));
  EXPECT_EQ(table(), before);
}

}  // namespace
}  // namespace engine
