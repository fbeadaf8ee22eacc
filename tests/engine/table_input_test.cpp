#include "engine/table_input.h"

#include <gtest/gtest.h>

#include "engine/click_moves.h"
#include "engine/drag_drop.h"
#include "support/input_table_fixture.h"

namespace engine {
namespace {

using testsupport::InputTableTest;

class TableInputTest : public InputTableTest {
 protected:
  static int px(int i) { return tableauX(i) + 10; }
  static int py(int n) { return tableauTopY(n) + 10; }
  static bool press(int x, int y, int button = Button::Left, int shift = 0) {
    return fnTableMouseDown(button, shift, x, y);
  }
  static int slot(int index) { return model::MainGame().slot(index); }
};

TEST_F(TableInputTest, WithoutAGameOnlyCtrlRightOpensTheMenu) {
  model::fnSetFlag(model::Flag::GameInProgress, 0);
  setTableau(0, {40});
  EXPECT_FALSE(press(px(0), py(1)));
  EXPECT_FALSE(press(px(0), py(1), Button::Right));
  EXPECT_EQ(slot(model::Slot::DraggedCard), 0);
  EXPECT_TRUE(services_.calls.empty());
  press(600, 600, Button::Right, kCtrlBit);
  EXPECT_EQ(host_.callsStartingWith("popup"), (std::vector<std::string>{"popup 600,600"}));
}

TEST_F(TableInputTest, APressDuringADragIsIgnored) {
  setTableau(0, {52, 12});
  setTableau(1, {40});
  press(px(0), py(2));
  press(px(1), py(1));
  EXPECT_EQ(slot(model::Slot::DraggedCard), 12);
}

TEST_F(TableInputTest, ARightPressIsAClickMoveAndCtrlRightOnNothingTheMenu) {
  setTableau(0, {40});  // Ace of spades
  press(px(0), py(1), Button::Right);
  EXPECT_EQ(services_.callsStartingWith("move"), (std::vector<std::string>{"move 40 Dest1"}));
  EXPECT_EQ(slot(model::Slot::DraggedCard), 0);
  // A right press on nothing moves nothing and shows no menu.
  press(600, 600, Button::Right);
  EXPECT_EQ(services_.callsStartingWith("move").size(), 1u);
  EXPECT_TRUE(host_.callsStartingWith("popup").empty());
  press(600, 600, Button::Right, kCtrlBit);
  EXPECT_EQ(host_.callsStartingWith("popup").size(), 1u);
}

TEST_F(TableInputTest, WithEveryClickPreferenceOffARightPressDoesNothing) {
  for (const int position : {ClickSetting::RightClickToFoundations, ClickSetting::RightClickToTableaus,
                             ClickSetting::DoubleClickToFoundations, ClickSetting::DoubleClickToTableaus})
    model::fnSetSetting(position, 1, "N");
  setTableau(0, {40});
  const model::StringList before = snapshot();
  EXPECT_FALSE(press(px(0), py(1), Button::Right));
  EXPECT_TRUE(services_.calls.empty());
  EXPECT_TRUE(host_.callsStartingWith("popup").empty());
  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(notifier_.beeps, 0);
}

TEST_F(TableInputTest, ADoubleClickThatMovesNothingSwallowsTheNextPress) {
  setTableau(0, {52, 12});  // the Queen of hearts has nowhere to go
  setRule(335, 4);          // not even to the reserves
  setRule(336, 4);
  press(px(0), py(2));
  fnTableMouseUp(px(0), py(2));
  fnDoubleClickMove(true, true);
  EXPECT_TRUE(services_.callsStartingWith("move").empty());
  EXPECT_NE(model::fnGetFlag(model::Flag::DoubleClickMoved), 0);
  // The double click's own press event: ignored, and the flag is spent.
  EXPECT_FALSE(press(px(0), py(2)));
  EXPECT_EQ(slot(model::Slot::DraggedCard), 0);
  EXPECT_EQ(model::fnGetFlag(model::Flag::DoubleClickMoved), 0);
  press(px(0), py(2));
  EXPECT_EQ(slot(model::Slot::DraggedCard), 12);
}

TEST_F(TableInputTest, ADoubleClickOnAFaceDownCardOrTheStockLeavesTheNextPressAlone) {
  setTableau(0, {52, -12});
  setStock({30});
  press(px(0), py(2));
  fnTableMouseUp(0, 0);
  // The press turned the face-down top card up; make it face down again for the double click.
  model::fnSetFaceFlag(12, "0");
  fnDoubleClickMove(true, true);
  EXPECT_EQ(model::fnGetFlag(model::Flag::DoubleClickMoved), 0);
  press(15, 15);
  fnTableMouseUp(15, 15);
  model::fnSetFlag(model::Flag::DoubleClickMoved, 1);
  fnDoubleClickMove(true, true);
  EXPECT_EQ(model::fnGetFlag(model::Flag::DoubleClickMoved), 0) << "two stock clicks";
}

TEST_F(TableInputTest, ALeftPressOnAFaceDownTopTurnsItUp) {
  setTableau(0, {52, -12});
  press(px(0), py(2));
  EXPECT_EQ(services_.calls.front(), "turnUp 12 0");
  EXPECT_EQ(slot(model::Slot::DraggedCard), 0);
}

TEST_F(TableInputTest, CtrlLeftReversesAColumnOfTheReversibleBuildOnceTheStockIsOut) {
  setRule(215 + 2, 149);  // pile 3
  setRule(215 + 1, 149);  // pile 2 never reverses
  setTableau(1, {52});
  setTableau(2, {40});
  setStock({30});
  press(px(2), py(1), Button::Left, kCtrlBit);
  ASSERT_EQ(notifier_.entries.size(), 1u);
  EXPECT_EQ(notifier_.entries[0].text, kReverseNeedsEmptyStockMessage);
  EXPECT_TRUE(services_.callsStartingWith("reverse").empty());
  model::PileLists().stock[0].clear();
  services_.won = true;
  press(px(2), py(1), Button::Left, kCtrlBit);
  EXPECT_EQ(services_.calls, (std::vector<std::string>{"reverse 2", "score", "gameOver"}));
  services_.calls.clear();
  press(px(1), py(1), Button::Left, kCtrlBit);
  EXPECT_TRUE(services_.callsStartingWith("reverse").empty());
  EXPECT_EQ(slot(model::Slot::DraggedCard), 52) << "an ordinary pick-up";
}

TEST_F(TableInputTest, ARightCtrlPressShowsACoveredCardWholeUntilTheRelease) {
  setTableau(0, {52, 12, 37});
  press(px(0), py(2), Button::Right, kCtrlBit);
  EXPECT_EQ(host_.callsStartingWith("peek"),
            (std::vector<std::string>{"peek 12 " + std::to_string(tableauX(0)) + "," + std::to_string(tableauTopY(2))}));
  EXPECT_EQ(notifier_.beeps, 0);
  fnTableMouseUp(px(0), py(2));
  EXPECT_EQ(host_.callsStartingWith("unpeek").size(), 1u);
  // With the setting off, nothing is shown and the press beeps.
  model::fnSetSetting(255, 1, "N");
  press(px(0), py(2), Button::Right, kCtrlBit);
  EXPECT_EQ(notifier_.beeps, 1);
  EXPECT_EQ(slot(model::Slot::DraggedCard), 0) << "a right press never starts a drag";
}

TEST_F(TableInputTest, PileRulesDecideWhatAPressLifts) {
  setFoundation(0, {1, 2});
  setReserve(0, {5, 6});
  struct Case {
    int rule, value;
    int x, y;
    int lifted;
  };
  const int fx = foundationX(0) + 10, rx = kReserveX + 10;
  const Case cases[] = {
      {19, 1, fx, 20, 2},  {19, 0, fx, 20, 0},   {19, 2, fx, 20, 2},
      {19, 3, fx, 20, 0},  // jokers only
      {15, 0, rx, kTableauY + kUpStep + 10, 6},  // a face-up reserve top
      {15, 0, rx, kTableauY + 10, 0},            // a covered reserve card
      {15, -11, rx, kTableauY + 10, 5},          // covered cards too
  };
  setRule(5, 1);  // reserves fan down
  for (const Case& c : cases) {
    setRule(c.rule, c.value);
    press(c.x, c.y);
    EXPECT_EQ(slot(model::Slot::DraggedCard), c.lifted) << c.rule << "=" << c.value;
    fnTableMouseUp(c.x, c.y);
  }
}

TEST_F(TableInputTest, TheWasteTopIsLiftedAndAnEmptyWasteRedeals) {
  setWaste({3, 4});
  press(110, 20);
  EXPECT_EQ(slot(model::Slot::DraggedCard), 4);
  fnTableMouseUp(110, 20);
  model::PileLists().stock[1].clear();
  setRule(17, 1);
  EXPECT_FALSE(press(110, 20));
  EXPECT_EQ(services_.callsStartingWith("move"), (std::vector<std::string>{"move 0 Mazzo_Redeal"}));
}

TEST_F(TableInputTest, SelectionGamesHandEveryPressToTheirRules) {
  setRule(41, 13);
  setTableau(0, {12});
  services_.familyAnswer = FamilyAnswer::Ended;
  services_.familyActs = true;
  EXPECT_TRUE(press(px(0), py(1)));
  EXPECT_EQ(services_.calls, (std::vector<std::string>{"family 0 Fila01 12"}));
  EXPECT_EQ(slot(model::Slot::DraggedCard), 0);
}

TEST_F(TableInputTest, SecondWasteFamiliesSendThePickedCardThereAtOnce) {
  setRule(model::Rule::SpecialGameCode, 2);
  setTableau(0, {12});
  services_.familyAnswer = FamilyAnswer::Picked;
  press(px(0), py(1));
  EXPECT_EQ(services_.calls, (std::vector<std::string>{"family 1 Fila01 12", "move 12 Waste"}));
  EXPECT_EQ(model::PileLists().stock[2], "012");
  fnTableMouseUp(px(0), py(1));
  EXPECT_EQ(slot(model::Slot::DraggedCard), 0);
}

TEST_F(TableInputTest, CardsLiftWithTheirShadow) {
  model::fnSetSetting(model::Setting::CardsShadowed, 1, "Y");
  table::setShadowOffset(9);
  setTableau(0, {40});
  press(px(0), py(1));
  EXPECT_EQ(dragState().grabX, 10 + 7);
  EXPECT_EQ(dragState().dragRect.left, tableauX(0) - 7);
  EXPECT_EQ(host_.callsStartingWith("image").size(), 1u);
}

}  // namespace
}  // namespace engine
