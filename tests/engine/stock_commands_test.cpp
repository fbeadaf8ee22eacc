// The stock click and the deals from the stock, each compared with the table before and after.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/move_executor.h"
#include "engine/undo.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

using testsupport::card;
using testsupport::down;
using testsupport::up;

const int kA = card(1, 'S'), kB = card(2, 'S'), kC = card(3, 'S'), kD = card(4, 'S'), kE = card(5, 'S');

class StockCommandsTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    startTable(4, 4);
    setRule(MoveRule::StockFaceDown, 1);
    setRule(MoveRule::CardsPerTurn, 1);
    setRule(MoveRule::PassesAllowed, 3);
    slot(model::Slot::StockPressed) = 1;
  }
  static int moves() { return model::fnGetGameInteger(model::Integer::MovesMade); }
};

TEST_F(StockCommandsTest, StockClicksAsATable) {
  struct Case {
    const char* name;
    std::function<void()> rules;
    std::string stockBefore, wasteBefore;
    const char* word;
    bool made;
    std::string stockAfter, wasteAfter, secondWasteAfter;
    int pass;
    int states;
  };
  const std::vector<Case> cases = {
      {"three to turn, two left", [] { setRule(MoveRule::CardsPerTurn, 3); }, down({kA, kB}), "", "Mazzo_Vis", true,
       "", up({kB, kA}), "", 1, 1},
      {"one a click", [] {}, down({kA, kB, kC}), up({kD}), "Mazzo_Vis", true, down({kA, kB}), up({kD, kC}), "", 1, 1},
      {"to the second waste", [] {}, down({kA, kB}), "", "Mazzo", true, down({kA}), "", up({kB}), 1, 1},
      {"the waste turns back and the first card turns", [] {}, "", up({kA, kB, kC}), "Mazzo_Vis", true,
       down({kC, kB}), up({kA}), "", 2, 1},
      {"a face-up stock stays face up", [] { setRule(MoveRule::StockFaceDown, 0); }, "", up({kA, kB}), "Mazzo_Vis", true,
       up({kB}), up({kA}), "", 2, 1},
      {"one waste card does not turn back", [] {}, "", up({kA}), "Mazzo_Vis", false, "", up({kA}), "", 1, 0},
      {"no passes left", [] { setRule(MoveRule::PassesAllowed, 1); }, "", up({kA, kB}), "Mazzo_Vis", false, "",
       up({kA, kB}), "", 1, 0},
      {"no redeals at all", [] { setRule(MoveRule::PassesAllowed, 0); }, "", up({kA, kB}), "Mazzo_Vis", false, "",
       up({kA, kB}), "", 1, 0},
      {"unlimited passes", [] { setRule(MoveRule::PassesAllowed, -1); }, "", up({kA, kB}), "Mazzo_Vis", true,
       down({kB}), up({kA}), "", 2, 1},
      {"only the waste word turns it back", [] {}, "", up({kA, kB}), "Mazzo", false, "", up({kA, kB}), "", 1, 0},
      {"a press shows the stock down only", [] { slot(model::Slot::StockPressed) = 0; }, "", up({kA, kB}), "Mazzo_Vis",
       true, "", up({kA, kB}), "", 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model::PileLists().makeEmptyLines();
    resetUndoStore();
    SetUp();
    c.rules();
    setPile("Mazzo", c.stockBefore);
    setPile("Mazzo_Vis", c.wasteBefore);
    const std::string before = table();
    ASSERT_EQ(before, golden({{"Mazzo", c.stockBefore}, {"Mazzo_Vis", c.wasteBefore}}));
    host_.calls.clear();
    const int movesBefore = moves();
    EXPECT_EQ(fnExecuteMove(0, c.word), c.made);
    EXPECT_EQ(table(), golden({{"Mazzo", c.stockAfter}, {"Mazzo_Vis", c.wasteAfter}, {"Mazzo_Waste", c.secondWasteAfter}}));
    EXPECT_EQ(slot(model::Slot::PassNumber), c.pass);
    EXPECT_EQ(fnStoredStateCount(), c.states);
    EXPECT_EQ(moves(), movesBefore + 1) << "every click counts, even one that does nothing";
    if (c.states > 0) {
      ASSERT_TRUE(fnUndoRedo(true));
      EXPECT_EQ(table(), before);
      EXPECT_EQ(slot(model::Slot::PassNumber), 1);
    }
  }
}

TEST_F(StockCommandsTest, TheLastCardShowsTheEmptyStock) {
  setRule(MoveRule::CardsPerTurn, 3);
  setPile("Mazzo", down({kA, kB}));
  ASSERT_TRUE(fnExecuteMove(0, "Mazzo_Vis"));
  EXPECT_EQ(table(), golden({{"Mazzo_Vis", up({kB, kA})}}));
  EXPECT_EQ(host_.callsStartingWith("placeholder 1").size(), 1u);
  EXPECT_EQ(host_.callsStartingWith("flight").size(), 0u) << "the headless profile does not animate";
}

TEST_F(StockCommandsTest, TheSpecialMoveCounterFollowsEveryTurnThroughUndo) {
  setRule(54, 28);
  setPile("Mazzo", down({kA, kB, kC, kD}));
  for (int turn = 0; turn < 3; ++turn) ASSERT_TRUE(fnExecuteMove(0, "Mazzo_Vis"));
  const std::string afterThree = golden({{"Mazzo", down({kA})}, {"Mazzo_Vis", up({kD, kC, kB})}});
  EXPECT_EQ(table(), afterThree);
  EXPECT_EQ(model::fnGetGameInteger(model::Integer::SpecialMoves), 3);
  EXPECT_EQ(fnJournalCodeCount(kUndoJournal, JournalCode::SpecialMove), 3);
  ASSERT_TRUE(fnUndoRedo(true));
  EXPECT_EQ(table(), golden({{"Mazzo", down({kA, kB})}, {"Mazzo_Vis", up({kD, kC})}}));
  EXPECT_EQ(model::fnGetGameInteger(model::Integer::SpecialMoves), 2);
  ASSERT_TRUE(fnUndoRedo(false));
  EXPECT_EQ(table(), afterThree);
  EXPECT_EQ(model::fnGetGameInteger(model::Integer::SpecialMoves), 3);
}

TEST_F(StockCommandsTest, DealCodesChooseThePilesAndTheirFaces) {
  // Codes 1, 0, 7 and 6: a face-up card, nothing, a card only onto cards, a face-down card.
  for (const int k : {1, 2, 3, 4}) setRule(MoveRule::TableauDealCode + k, std::vector<int>{1, 0, 7, 6}[k - 1]);
  const std::string third = up({card(9, 'H')});
  for (const bool thirdHoldsCards : {true, false}) {
    SCOPED_TRACE(thirdHoldsCards);
    model::PileLists().makeEmptyLines();
    resetUndoStore();
    setPile("Mazzo", down({kA, kB, kC, kD, kE}));
    if (thirdHoldsCards) setPile("Fila03", third);
    const std::string before = table();
    EXPECT_TRUE(fnExecuteMove(1, "Add_Tableaus"));
    if (thirdHoldsCards) {
      EXPECT_EQ(table(), golden({{"Mazzo", down({kA, kB})}, {"Fila01", up({kE})}, {"Fila03", third + up({kD})},
                                 {"Fila04", down({kC})}}));
    } else {
      EXPECT_EQ(table(), golden({{"Mazzo", down({kA, kB, kC})}, {"Fila01", up({kE})}, {"Fila04", down({kD})}}));
    }
    EXPECT_EQ(fnStoredStateCount(), 1);
    ASSERT_TRUE(fnUndoRedo(true));
    EXPECT_EQ(table(), before);
  }
}

TEST_F(StockCommandsTest, TheDealEndsWhenTheStockRunsOut) {
  for (const int k : {1, 2, 3, 4}) setRule(MoveRule::TableauDealCode + k, 1);
  setPile("Fila02", up({card(9, 'H')}));
  setPile("Mazzo", down({kA, kB}));
  EXPECT_TRUE(fnExecuteMove(1, "Add_Tableaus"));
  EXPECT_EQ(table(), golden({{"Fila01", up({kB})}, {"Fila02", up({card(9, 'H'), kA})}}));
  // An empty stock deals nothing and stores nothing.
  EXPECT_FALSE(fnExecuteMove(1, "Add_Tableaus"));
  EXPECT_EQ(fnStoredStateCount(), 1);
}

TEST_F(StockCommandsTest, ARowLayoutKeepsAHoleBeforeEveryDealtCard) {
  setRule(MoveRule::TableauFanKind, 8);
  setRule(model::Rule::TableauCount, 1);
  setRule(MoveRule::TableauDealCode + 1, 1);
  setPile("Fila01", up({card(1, 'H'), card(2, 'H')}));
  setPile("Mazzo", down({kA, kB}));
  EXPECT_TRUE(fnExecuteMove(1, "Add_Tableaus"));
  EXPECT_TRUE(fnExecuteMove(0, "Add_Tableaus"));
  EXPECT_EQ(table(), golden({{"Fila01", up({card(1, 'H'), card(2, 'H'), 0, kB, 0, kA})}}));
  EXPECT_EQ(fnStoredStateCount(), 2);
}

TEST_F(StockCommandsTest, SingleDealWordsNameTheirPile) {
  for (const int k : {1, 2, 3, 4}) setRule(MoveRule::TableauDealCode + k, 1);
  setRule(MoveRule::ReserveDealCode + 2, 1);
  setRule(model::Rule::ReserveCount, 2);
  setPile("Mazzo", down({kA, kB, kC}));
  EXPECT_TRUE(fnExecuteMove(1, "Add_Tableau_03"));
  EXPECT_TRUE(fnExecuteMove(1, "Add_Tableaus_Last"));  // every pile, whatever its code
  EXPECT_EQ(table(), golden({{"Fila01", up({kB})}, {"Fila02", up({kA})}, {"Fila03", up({kC})}}));
  setPile("Mazzo", down({kD}));
  EXPECT_TRUE(fnExecuteMove(1, "Add_Reserve_2"));
  EXPECT_EQ(table(),
            golden({{"Fila01", up({kB})}, {"Fila02", up({kA})}, {"Fila03", up({kC})}, {"Appogg02", up({kD})}}));
}

TEST_F(StockCommandsTest, FillingEmptyPilesCompletesTheMoveBeforeIt) {
  setPile("Fila02", up({card(9, 'H')}));
  setPile("Mazzo", down({kA, kB, kC, kD}));
  fnPushUndoState(true, true);  // the move the filling completes
  EXPECT_TRUE(fnExecuteMove(0, "Fill_Tableaus"));
  EXPECT_EQ(table(), golden({{"Mazzo", down({kA})}, {"Fila01", up({kD})}, {"Fila02", up({card(9, 'H')})},
                             {"Fila03", up({kC})}, {"Fila04", up({kB})}}));
  EXPECT_EQ(fnStoredStateCount(), 1);
}

TEST_F(StockCommandsTest, AReserveDealWaitsUntilTheTableauGapsAreFilled) {
  setRule(MoveRule::RedealKind, 18);
  setRule(model::Rule::ReserveCount, 3);
  for (const int k : {1, 2, 3}) setRule(MoveRule::ReserveDealCode + k, 1);
  setPile("Mazzo", down({kA, kB, kC, kD}));
  setPile("Appogg01", up({kE}));
  setPile("Fila01", up({card(9, 'H')}));
  const std::string before = table();
  // A refused deal is no move: its caller must not fold an undo state of its own for it.
  EXPECT_FALSE(fnExecuteMove(1, "Add_Reserves"));
  EXPECT_EQ(table(), before);
  EXPECT_TRUE(session_.notifier().saw("Fill in any gaps in the tableau before dealing."));
  EXPECT_EQ(fnStoredStateCount(), 0);
  // With the gaps filled, the first pass deals to reserves 1 to 3.
  setPile("Fila02", up({card(8, 'H')}));
  setPile("Fila03", up({card(8, 'D')}));
  setPile("Fila04", up({card(8, 'C')}));
  EXPECT_TRUE(fnExecuteMove(1, "Add_Reserves"));
  EXPECT_EQ(table(), golden({{"Mazzo", down({kA})},
                             {"Fila01", up({card(9, 'H')})},
                             {"Fila02", up({card(8, 'H')})},
                             {"Fila03", up({card(8, 'D')})},
                             {"Fila04", up({card(8, 'C')})},
                             {"Appogg01", up({kE, kD})},
                             {"Appogg02", up({kC})},
                             {"Appogg03", up({kB})}}));
}

}  // namespace
}  // namespace engine
