// The family presses outside the rule table's selection rows: family 71's once-per-game
// exchange, the removal step's input block, the tableau-press families (the second waste, the
// pyramid, the gaps), the stock pre-steps and the second-waste press.
#include <gtest/gtest.h>

#include <string>

#include "engine/family_press.h"
#include "engine/table_input.h"
#include "engine/undo.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

using testsupport::card;
using testsupport::down;
using testsupport::up;

class FamilyPressTest : public testsupport::EngineTest {
 protected:
  static FamilyAnswer pressAt(FamilyPoint point, std::string_view pile, int c, int button = Button::Left,
                              bool* actedOut = nullptr) {
    const TablePress p{button, false, 0, 0, pile, c, c * 10, 0, c * 10 + 70, 100};
    bool acted = false;
    const FamilyAnswer answer = fnFamilyPress(point, p, acted);
    if (actedOut) *actedOut = acted;
    return answer;
  }
  // A row's text: three digits a place, "000" a gap.
  static std::string row(std::initializer_list<int> cards) {
    std::string text;
    for (const int c : cards) text += model::fnCardText(c);
    return text;
  }
  static std::string selection() { return model::PileLists().foundations[0]; }
  static std::string pile(std::string_view name) {
    const table::PileRef ref = table::parsePileName(name);
    return table::pileText(ref.group, ref.index);
  }
  int beeps() { return session_.notifier().beeps; }
};

TEST_F(FamilyPressTest, TheJumpGridAsksOnceToExchangeAPairThatDoesNotPair) {
  startTable(1, 25);
  setRule(54, 71);
  setRule(41, 1);
  setPile("Fila01", up({card(6, 'H')}));
  setPile("Fila02", up({card(9, 'S')}));
  setPile("Fila03", up({card(2, 'C')}));
  // No: the pair stays where it is, the second card is refused.
  pressAt(FamilyPoint::Selection, "Fila01", card(6, 'H'));
  pressAt(FamilyPoint::Selection, "Fila02", card(9, 'S'));
  EXPECT_EQ(host_.callsStartingWith("confirm ").size(), 1u);
  EXPECT_EQ(selection(), model::fnCardText(card(6, 'H')));
  EXPECT_EQ(beeps(), 1);
  EXPECT_EQ(fnStoredStateCount(), 0);
  // Yes: the two cards change places as one undo step that also takes the exchange back.
  host_.confirmAnswers = {true};
  pressAt(FamilyPoint::Selection, "Fila02", card(9, 'S'));
  EXPECT_EQ(pile("Fila01"), model::fnCardText(card(9, 'S')));
  EXPECT_EQ(pile("Fila02"), model::fnCardText(card(6, 'H')));
  EXPECT_EQ(selection(), "");
  EXPECT_EQ(slot(model::Slot::SpecialSums), 1);
  EXPECT_EQ(fnStoredStateCount(), 1);
  // Once used, a pair that does not pair is simply refused.
  pressAt(FamilyPoint::Selection, "Fila01", card(9, 'S'));
  pressAt(FamilyPoint::Selection, "Fila03", card(2, 'C'));
  EXPECT_EQ(host_.callsStartingWith("confirm ").size(), 2u);
  EXPECT_EQ(selection(), model::fnCardText(card(9, 'S')));
  model::PileLists().foundations[0].clear();
  ASSERT_TRUE(fnUndoRedo(true));
  EXPECT_EQ(pile("Fila01"), model::fnCardText(card(6, 'H')));
  EXPECT_EQ(slot(model::Slot::SpecialSums), 0);
}

TEST_F(FamilyPressTest, TheRemovalStepBlocksInputAroundTheRemovalAndTheEndOfTheGame) {
  startTable(1, 2);
  setRule(54, 0);
  setRule(41, 13);
  setPile("Fila01", up({card(6, 'H')}));
  setPile("Fila02", up({card(7, 'S')}));
  pressAt(FamilyPoint::Selection, "Fila01", card(6, 'H'));
  pressAt(FamilyPoint::Selection, "Fila02", card(7, 'S'));
  // The table is cleared: the game ends inside the block, and the block is lifted after it.
  std::vector<std::string> order;
  for (const std::string& call : host_.calls)
    if (call.starts_with("blockInput") || call.starts_with("appendGameLog")) order.push_back(call);
  EXPECT_EQ(order, (std::vector<std::string>{"blockInput 1", "appendGameLog won", "blockInput 0"}));
}

TEST_F(FamilyPressTest, TheStockAndCommandRowsOfTheSelectionGames) {
  startTable(1, 4);
  setRule(41, 1);
  for (const int family : {21, 22, 23, 41, 47, 48, 20}) {
    SCOPED_TRACE(family);
    setRule(54, family);
    setPile("Mazzo", down({card(1, 'C')}));
    for (int i = 1; i <= 4; ++i) {
      setPile("Fila0" + std::to_string(i), "");
      setRule(294 + i, 1);  // each pile takes a card of the stock deal
    }
    bool acted = false;
    pressAt(FamilyPoint::Selection, "Mazzo", card(1, 'C'), Button::Left, &acted);
    EXPECT_TRUE(acted);
    EXPECT_EQ(pile("Mazzo"), "");
  }
}

TEST_F(FamilyPressTest, GolfSendsAFittingTopCardAndBeepsAtAnyOther) {
  startTable(0, 3);
  setRule(54, 2);
  setPile("Mazzo_Waste", up({card(13, 'H')}));
  setPile("Fila01", up({card(5, 'C'), card(12, 'S')}));
  setPile("Fila02", up({card(1, 'D')}));
  bool acted = false;
  EXPECT_EQ(pressAt(FamilyPoint::Tableau, "Fila01", card(5, 'C'), Button::Left, &acted), FamilyAnswer::Ended);
  EXPECT_EQ(beeps(), 1);
  EXPECT_EQ(pressAt(FamilyPoint::Tableau, "Fila01", card(12, 'S'), Button::Left, &acted), FamilyAnswer::Picked);
  EXPECT_TRUE(acted);
  // Ace and King do not follow each other in family 2; in family 12 they do.
  EXPECT_EQ(pressAt(FamilyPoint::Tableau, "Fila02", card(1, 'D')), FamilyAnswer::Ended);
  EXPECT_EQ(beeps(), 2);
  setRule(54, 12);
  EXPECT_EQ(pressAt(FamilyPoint::Tableau, "Fila02", card(1, 'D')), FamilyAnswer::Picked);
}

TEST_F(FamilyPressTest, ThePyramidSelectsUncoveredCardsAndRemovesThirteen) {
  startTable(1, 3);
  setRule(54, 4);
  setRule(3, 4);
  setRule(390, 1);
  setRule(391, 2);
  setPile("Fila01", up({card(13, 'H')}));
  setPile("Fila02", up({card(6, 'H'), card(7, 'S')}));
  setPile("Fila03", up({card(8, 'C'), card(5, 'D'), card(2, 'S')}));
  // Covered cards do nothing.
  pressAt(FamilyPoint::Tableau, "Fila01", card(13, 'H'));
  pressAt(FamilyPoint::Tableau, "Fila02", card(6, 'H'));
  EXPECT_EQ(selection(), "");
  // 8 and 5 of the bottom row go together, leaving holes; then the 6 is uncovered... but the 2
  // still covers the 7.
  pressAt(FamilyPoint::Tableau, "Fila03", card(8, 'C'));
  EXPECT_EQ(selection(), model::fnCardText(card(8, 'C')));
  pressAt(FamilyPoint::Tableau, "Fila03", card(5, 'D'));
  EXPECT_EQ(selection(), "");
  EXPECT_EQ(pile("Fila03"), "000000" + model::fnCardText(card(2, 'S')));
  EXPECT_EQ(pile("Mazzo_Waste"), model::fnCardText(card(8, 'C')) + model::fnCardText(card(5, 'D')));
  EXPECT_EQ(fnStoredStateCount(), 1);
  pressAt(FamilyPoint::Tableau, "Fila02", card(6, 'H'));
  EXPECT_EQ(selection(), model::fnCardText(card(6, 'H')));
  pressAt(FamilyPoint::Tableau, "Fila02", card(7, 'S'));
  EXPECT_EQ(selection(), model::fnCardText(card(6, 'H')));
  // The waste's card pairs with a selected card.
  setPile("Mazzo_Vis", up({card(7, 'D')}));
  EXPECT_EQ(pressAt(FamilyPoint::Waste, "Mazzo_Vis", card(7, 'D')), FamilyAnswer::Ended);
  EXPECT_EQ(pile("Fila02"), "000" + model::fnCardText(card(7, 'S')));
  EXPECT_EQ(pile("Mazzo_Vis"), "");
}

TEST_F(FamilyPressTest, ThePyramidStockPreStepPairsTheStocksCardWithASelection) {
  startTable(1, 1);
  setRule(54, 4);
  setRule(3, 4);
  setPile("Fila01", up({card(4, 'H')}));
  setPile("Mazzo", down({card(9, 'S')}));
  EXPECT_EQ(pressAt(FamilyPoint::StockPreStep, "Mazzo", card(9, 'S')), FamilyAnswer::NotMine);
  pressAt(FamilyPoint::Tableau, "Fila01", card(4, 'H'));
  EXPECT_EQ(pressAt(FamilyPoint::StockPreStep, "Mazzo", card(9, 'S')), FamilyAnswer::Ended);
  EXPECT_EQ(pile("Mazzo"), "");
  EXPECT_EQ(pile("Fila01"), "000");
}

TEST_F(FamilyPressTest, GapsRightPressMovesACardIntoTheFirstGapThatTakesIt) {
  startTable(0, 2);
  setRule(54, 32);
  setRule(3, 9);
  setPile("Fila01", up({card(2, 'H'), 0, card(4, 'H'), card(3, 'H')}));
  setPile("Fila02", up({0, card(2, 'S'), card(13, 'C'), 0}));
  // No gap follows a Queen of clubs: the King stays.
  EXPECT_EQ(pressAt(FamilyPoint::Tableau, "Fila02", card(13, 'C'), Button::Right), FamilyAnswer::Ended);
  EXPECT_EQ(pile("Fila01"), row({card(2, 'H'), 0, card(4, 'H'), card(3, 'H')}));
  EXPECT_EQ(pile("Fila02"), row({0, card(2, 'S'), card(13, 'C'), 0}));
  EXPECT_EQ(fnStoredStateCount(), 0);
  // The 3 of hearts follows the 2 within its own row, leaving one gap where it was.
  pressAt(FamilyPoint::Tableau, "Fila01", card(3, 'H'), Button::Right);
  EXPECT_EQ(pile("Fila01"), row({card(2, 'H'), card(3, 'H'), card(4, 'H'), 0}));
  EXPECT_EQ(fnStoredStateCount(), 1);
  // A 2 goes into the first gap of the first column.
  setPile("Fila02", up({card(5, 'C'), 0, card(2, 'S'), 0}));
  setPile("Fila01", up({0, card(3, 'H'), card(4, 'H'), card(2, 'H')}));
  pressAt(FamilyPoint::Tableau, "Fila01", card(2, 'H'), Button::Right);
  EXPECT_EQ(pile("Fila01"), row({card(2, 'H'), card(3, 'H'), card(4, 'H'), 0}));
  ASSERT_TRUE(fnUndoRedo(true));
  EXPECT_EQ(pile("Fila01"), row({0, card(3, 'H'), card(4, 'H'), card(2, 'H')}));
}

TEST_F(FamilyPressTest, ADropIntoAGapFollowsTheFamilysTest) {
  startTable(0, 2);
  setRule(3, 9);
  setPile("Fila01", up({0, card(5, 'H')}));
  setPile("Fila02", up({card(9, 'S'), 0}));
  setRule(54, 32);
  EXPECT_FALSE(fnGapDrop(card(9, 'S'), 0, 0));  // the first column takes a 2 only
  setRule(54, 74);
  EXPECT_TRUE(fnGapDrop(card(9, 'S'), 0, 0));
  EXPECT_EQ(pile("Fila01"), row({card(9, 'S'), card(5, 'H')}));
  EXPECT_EQ(pile("Fila02"), row({0, 0}));
  // Family 74 never finds a gap by a right press.
  setPile("Fila02", up({0}));
  pressAt(FamilyPoint::Tableau, "Fila01", card(5, 'H'), Button::Right);
  EXPECT_EQ(pile("Fila01"), row({card(9, 'S'), card(5, 'H')}));
}

TEST_F(FamilyPressTest, TheFillBeforeDealPreStep) {
  startTable(0, 2);
  setRule(54, 51);
  setPile("Mazzo", down({card(1, 'C')}));
  setPile("Fila01", up({card(5, 'H')}));
  bool acted = true;
  EXPECT_EQ(pressAt(FamilyPoint::StockPreStep, "Mazzo", card(1, 'C'), Button::Left, &acted), FamilyAnswer::Ended);
  EXPECT_FALSE(acted);
  EXPECT_TRUE(session_.notifier().saw(kFillBeforeDealMessage));
  setPile("Fila02", up({card(6, 'H')}));
  EXPECT_EQ(pressAt(FamilyPoint::StockPreStep, "Mazzo", card(1, 'C'), Button::Left, &acted), FamilyAnswer::NotMine);
  EXPECT_TRUE(acted);
}

TEST_F(FamilyPressTest, TheSecondWastePressOfFamily64RemovesTheHandsFaceDown) {
  startTable(1, 3);
  setRule(54, 64);
  setPile("Fila01", up({card(5, 'H')}));
  setPile("Fila02", up({card(6, 'H')}));
  bool acted = false;
  EXPECT_EQ(pressAt(FamilyPoint::SecondWaste, "Mazzo_Waste", 0, Button::Left, &acted), FamilyAnswer::Ended);
  EXPECT_TRUE(acted);
  EXPECT_EQ(pile("Fila01"), "");
  EXPECT_EQ(pile("Fila02"), "");
}

TEST_F(FamilyPressTest, TableauPressRowsDecideWhatAPressPicks) {
  struct Case {
    int family;
    std::string pile;
    std::vector<std::pair<std::string, std::string>> piles;
    int card;
    FamilyAnswer answer;
  };
  const int h5 = card(5, 'H'), s9 = card(9, 'S');
  const Case cases[] = {
      {40, "Fila01", {{"Fila01", up({s9, h5})}}, h5, FamilyAnswer::Picked},    // a face-up top
      {40, "Fila01", {{"Fila01", up({s9, h5})}}, s9, FamilyAnswer::Ended},     // a covered card
      {40, "Fila01", {{"Fila01", down({h5})}}, h5, FamilyAnswer::Ended},       // face down
      {54, "Fila09", {{"Fila09", up({h5})}}, h5, FamilyAnswer::Ended},         // piles 9-16 stay
      {54, "Fila01", {{"Fila01", up({h5})}}, h5, FamilyAnswer::Picked},
      {53, "Fila33", {{"Fila33", up({h5})}}, h5, FamilyAnswer::Picked},
      {53, "Fila12", {{"Fila12", up({h5})}, {"Fila04", up({s9})}, {"Fila20", up({s9})}}, h5, FamilyAnswer::Ended},
      {53, "Fila12", {{"Fila12", up({h5})}, {"Fila20", up({s9})}}, h5, FamilyAnswer::Picked},  // pile 4 empty
      {53, "Fila02", {{"Fila02", up({h5})}, {"Appogg02", up({s9})}, {"Fila10", up({s9})}}, h5,
       FamilyAnswer::Ended},
      {53, "Fila02", {{"Fila02", up({h5})}, {"Fila10", up({s9})}}, h5, FamilyAnswer::Picked},  // reserve 2 empty
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.family) + " " + c.pile + " " + std::to_string(c.card));
    model::resetGameModel();
    startTable(1, 40, 16);
    setRule(54, c.family);
    for (const auto& [name, stored] : c.piles) setPile(name, stored);
    EXPECT_EQ(pressAt(FamilyPoint::Tableau, c.pile, c.card), c.answer);
  }
}

TEST_F(FamilyPressTest, PairingPressesOfFamilies3And33AndTheMemoryTurnOf36) {
  startTable(1, 28);
  setRule(54, 3);
  setPile("Fila01", up({card(2, 'C'), card(5, 'H')}));
  setPile("Fila02", up({card(9, 'S')}));
  pressAt(FamilyPoint::Tableau, "Fila01", card(2, 'C'));  // not a top card
  EXPECT_EQ(selection(), "");
  pressAt(FamilyPoint::Tableau, "Fila01", card(5, 'H'));
  pressAt(FamilyPoint::Tableau, "Fila02", card(9, 'S'));
  EXPECT_EQ(pile("Mazzo_Waste"), row({card(5, 'H'), card(9, 'S')}));
  // Family 33 selects any card of the chain's left column.
  setRule(54, 33);
  setPile("Fila08", up({card(4, 'D'), card(7, 'D')}));
  pressAt(FamilyPoint::Tableau, "Fila08", card(4, 'D'));
  EXPECT_EQ(selection(), model::fnCardText(card(4, 'D')));
  // Family 36 turns a face-down card up, as one undo step: an Ace starts the run and stays up,
  // a 6 breaks it and turns back at once, one miss.
  setRule(54, 36);
  setPile("Fila03", down({card(6, 'C'), card(1, 'D')}));
  const int stored = fnStoredStateCount();
  pressAt(FamilyPoint::Tableau, "Fila03", card(1, 'D'));
  EXPECT_FALSE(model::fnIsFaceDown(card(1, 'D')));
  EXPECT_EQ(fnStoredStateCount(), stored + 1);
  model::PileLists().reserves[0].clear();
  pressAt(FamilyPoint::Tableau, "Fila03", card(6, 'C'));
  EXPECT_TRUE(model::fnIsFaceDown(card(6, 'C')));
  EXPECT_EQ(model::MainGame().slot(model::Slot::MemoryTurns), 1);
}

TEST_F(FamilyPressTest, StockPreStepsOfFamilies49And73) {
  startTable(0, 3, 1);
  setRule(54, 49);
  setPile("Mazzo", down({card(1, 'C')}));
  setPile("Fila02", up({card(5, 'H')}));
  EXPECT_EQ(pressAt(FamilyPoint::StockPreStep, "Mazzo", card(1, 'C')), FamilyAnswer::Ended);
  EXPECT_EQ(session_.notifier().texts(platform::RecordingNotifier::Kind::Information).size(), 1u);
  setPile("Fila01", up({card(6, 'H')}));
  EXPECT_EQ(pressAt(FamilyPoint::StockPreStep, "Mazzo", card(1, 'C')), FamilyAnswer::NotMine);
  // Family 73: a stock with cards is the generic click; an empty one redeals.
  setRule(54, 73);
  EXPECT_EQ(pressAt(FamilyPoint::StockPreStep, "Mazzo", card(1, 'C')), FamilyAnswer::NotMine);
  setPile("Mazzo", "");
  bool acted = false;
  EXPECT_EQ(pressAt(FamilyPoint::StockPreStep, "Mazzo", 0, Button::Left, &acted), FamilyAnswer::Ended);
  EXPECT_TRUE(acted);
}

}  // namespace
}  // namespace engine
