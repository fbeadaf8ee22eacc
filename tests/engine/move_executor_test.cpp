#include "engine/move_executor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/rule_services.h"
#include "engine/undo.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

using testsupport::card;
using testsupport::down;
using testsupport::up;

// Four foundations and four tableau piles; the ace of hearts on a face-down five, the two of
// hearts in the waste, the stock holding the king of spades.
class MoveExecutorTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    model::PileLists().makeEmptyLines();
    startTable(16, 4);
    setPile("Fila01", down({card(5, 'H')}) + up({card(1, 'H')}));
    setPile("Mazzo_Vis", up({card(2, 'H')}));
    setPile("Mazzo", down({card(13, 'S')}));
  }
  static std::string start() {
    return golden({{"Mazzo", down({card(13, 'S')})},
                   {"Mazzo_Vis", up({card(2, 'H')})},
                   {"Fila01", down({card(5, 'H')}) + up({card(1, 'H')})}});
  }
  static int moves() { return model::fnGetGameInteger(model::Integer::MovesMade); }
};

TEST_F(MoveExecutorTest, EveryFormOfAFoundationWordReachesTheSameFoundation) {
  hearSounds();
  struct Case {
    const char* word;
    const char* sound;
  };
  for (const Case& c : {Case{"Dest7", "Foundation"}, Case{"Dest07", "Foundation"}, Case{"Dest_Autoplay7", "Autoplay"},
                        Case{"Dest_Autoplay07", "Autoplay"}}) {
    SCOPED_TRACE(c.word);
    SetUp();
    resetUndoStore();
    session_.sounds().clear();
    ASSERT_EQ(table(), start());
    EXPECT_TRUE(fnExecuteMove(card(1, 'H'), c.word));
    EXPECT_EQ(table(), golden({{"Mazzo", down({card(13, 'S')})},
                               {"Mazzo_Vis", up({card(2, 'H')})},
                               {"Fila01", down({card(5, 'H')})},
                               {"Dest07", up({card(1, 'H')})}}));
    EXPECT_EQ(sounds(), std::vector<std::string>{c.sound});
    EXPECT_EQ(fnStoredStateCount(), 1);
  }
}

TEST_F(MoveExecutorTest, AWordThatNamesNoPileChangesNothingButIsCounted) {
  int expected = moves();
  for (const char* word : {"Dest0", "Dest17", "DestX", "Fila41", "Fila", "Appogg17", "Wastes", "stock02", "Mazz",
                           "Selezionate", "Anything"}) {
    SCOPED_TRACE(word);
    EXPECT_FALSE(fnExecuteMove(card(1, 'H'), word));
    EXPECT_EQ(table(), start());
    EXPECT_EQ(moves(), ++expected);
  }
  EXPECT_EQ(host_.movesText, std::to_string(expected));
  EXPECT_EQ(fnStoredStateCount(), 0);
}

TEST_F(MoveExecutorTest, ACardThatLiesNowhereOrOnItsOwnPileDoesNotMove) {
  EXPECT_FALSE(fnExecuteMove(card(9, 'C'), "Dest01"));
  EXPECT_FALSE(fnExecuteMove(0, "Fila02"));
  EXPECT_FALSE(fnExecuteMove(card(1, 'H'), "Fila01"));
  EXPECT_FALSE(fnExecuteMove(card(2, 'H'), "Stock02"));
  EXPECT_EQ(table(), start());
  EXPECT_EQ(fnStoredStateCount(), 0);
  EXPECT_EQ(moves(), 4);
}

// The stalled-position family's check, answered by the test.
class StalledCheck final : public RuleServices {
 public:
  bool allows = false;
  bool checkStalledPosition() override { return allows; }
};

TEST_F(MoveExecutorTest, AStockClickTheStalledCheckRefusesIsNoCommandAtAll) {
  setRule(MoveRule::SpecialGameCode, 60);
  setRule(MoveRule::CardsPerTurn, 1);
  StalledCheck rules;
  const ScopedRuleServices scope(rules);
  EXPECT_FALSE(fnExecuteMove(0, "Mazzo_Vis"));
  EXPECT_EQ(table(), start());
  EXPECT_EQ(moves(), 0) << "not even counted";
  EXPECT_EQ(slot(model::Slot::FillPhase), 0);
  EXPECT_EQ(fnStoredStateCount(), 0);
  rules.allows = true;
  EXPECT_TRUE(fnExecuteMove(0, "Mazzo_Vis"));
  EXPECT_EQ(table(), golden({{"Mazzo_Vis", up({card(2, 'H'), card(13, 'S')})},
                             {"Fila01", down({card(5, 'H')}) + up({card(1, 'H')})}}));
  EXPECT_EQ(moves(), 1);
}

TEST_F(MoveExecutorTest, TheOpeningMoveMustTakeATableauCardHome) {
  setRule(MoveRule::OpeningRule, 1);
  EXPECT_FALSE(fnExecuteMove(card(2, 'H'), "Dest01")) << "a waste card";
  EXPECT_FALSE(fnExecuteMove(card(1, 'H'), "Fila02")) << "a tableau card to another tableau pile";
  EXPECT_EQ(table(), start());
  EXPECT_EQ(moves(), 0) << "refused moves are not counted";
  EXPECT_TRUE(fnExecuteMove(card(1, 'H'), "Dest01"));
  EXPECT_EQ(slot(model::Slot::FillPhase), 1);
  EXPECT_TRUE(fnExecuteMove(card(2, 'H'), "Fila03"));
  EXPECT_EQ(table(), golden({{"Mazzo", down({card(13, 'S')})},
                             {"Fila01", down({card(5, 'H')})},
                             {"Fila03", up({card(2, 'H')})},
                             {"Dest01", up({card(1, 'H')})}}));
  EXPECT_EQ(slot(model::Slot::FillPhase), 2);
}

TEST_F(MoveExecutorTest, AMoveStoresOneStateEndsRedoAndRescores) {
  fnPushUndoState(false, false);  // something on the redo side
  EXPECT_TRUE(fnExecuteMove(card(2, 'H'), "Dest02"));
  EXPECT_EQ(table(), golden({{"Mazzo", down({card(13, 'S')})},
                             {"Fila01", down({card(5, 'H')}) + up({card(1, 'H')})},
                             {"Dest02", up({card(2, 'H')})}}));
  EXPECT_EQ(fnStoredStateCount(), 1);
  EXPECT_TRUE(RedoStacks().stock.empty());
  EXPECT_EQ(host_.scoreText, "-47");
  EXPECT_TRUE(model::fnGetFlag(model::Flag::GameWon) == 0);
  ASSERT_TRUE(fnUndoRedo(true));
  EXPECT_EQ(table(), start());
}

TEST_F(MoveExecutorTest, ARunLandsOnAnEmptyPileInItsOrderAsOneStep) {
  model::PileLists().makeEmptyLines();
  setPile("Fila01", down({card(10, 'S')}) + up({card(9, 'H'), card(8, 'S'), card(7, 'H')}));
  const std::string before = table();
  fnSetDragHeight(96 + 2 * 20);
  EXPECT_TRUE(fnExecuteMove(card(9, 'H'), "Fila02"));
  fnSetDragHeight(0);
  EXPECT_EQ(table(), golden({{"Fila01", down({card(10, 'S')})},
                             {"Fila02", up({card(9, 'H'), card(8, 'S'), card(7, 'H')})}}));
  EXPECT_EQ(fnStoredStateCount(), 1);
  ASSERT_TRUE(fnUndoRedo(true));
  EXPECT_EQ(table(), before);
}

TEST_F(MoveExecutorTest, UncoveredCardsTurnUpWhenTheGameTurnsThem) {
  setRule(44, 1);
  EXPECT_TRUE(fnExecuteMove(card(1, 'H'), "Dest01"));
  EXPECT_EQ(table(), golden({{"Mazzo", down({card(13, 'S')})},
                             {"Mazzo_Vis", up({card(2, 'H')})},
                             {"Fila01", up({card(5, 'H')})},
                             {"Dest01", up({card(1, 'H')})}}));
  EXPECT_EQ(fnStoredStateCount(), 1) << "the turn-up joins the move";
  ASSERT_TRUE(fnUndoRedo(true));
  EXPECT_EQ(table(), start());
}

TEST_F(MoveExecutorTest, TheFillAfterTheOpeningMoveIsPartOfIt) {
  setRule(MoveRule::FillAfterOpening, 1);
  setPile("Mazzo", down({card(12, 'S'), card(13, 'S'), card(11, 'S')}));
  EXPECT_TRUE(fnExecuteMove(card(2, 'H'), "Dest01"));
  EXPECT_EQ(table(), golden({{"Fila01", down({card(5, 'H')}) + up({card(1, 'H')})},
                             {"Fila02", up({card(11, 'S')})},
                             {"Fila03", up({card(13, 'S')})},
                             {"Fila04", up({card(12, 'S')})},
                             {"Dest01", up({card(2, 'H')})}}));
  EXPECT_EQ(fnStoredStateCount(), 1);
  ASSERT_TRUE(fnUndoRedo(true));
  EXPECT_EQ(table(), golden({{"Mazzo", down({card(12, 'S'), card(13, 'S'), card(11, 'S')})},
                             {"Mazzo_Vis", up({card(2, 'H')})},
                             {"Fila01", down({card(5, 'H')}) + up({card(1, 'H')})}}));
}

}  // namespace
}  // namespace engine
