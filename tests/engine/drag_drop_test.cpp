#include "engine/drag_drop.h"

#include <gtest/gtest.h>

#include "engine/table_input.h"
#include "support/input_table_fixture.h"
#include "support/recording_table_host.h"

namespace engine {
namespace {

using testsupport::InputTableTest;

class DragDropTest : public InputTableTest {
 protected:
  void SetUp() override {
    InputTableTest::SetUp();
    setTableau(0, {52, 12});  // King of spades, Queen of hearts
    setTableau(1, {39});      // King of clubs
  }
  // A point inside the top card of tableau pile i holding n face-up cards.
  static int px(int i) { return tableauX(i) + 10; }
  static int py(int n) { return tableauTopY(n) + 10; }
  static bool press(int x, int y, int button = Button::Left, int shift = 0) {
    return fnTableMouseDown(button, shift, x, y);
  }
  static int slot(int index) { return model::MainGame().slot(index); }
};

TEST_F(DragDropTest, APressAndReleaseWithoutAMoveRecordsNothing) {
  const model::StringList before = snapshot();
  EXPECT_FALSE(press(px(0), py(2)));
  EXPECT_EQ(slot(model::Slot::DraggedCard), 12);
  EXPECT_EQ(slot(model::Slot::LastPickedCard), 12);
  fnTableMouseUp(px(0), py(2));
  EXPECT_EQ(snapshot(), before);
  EXPECT_TRUE(services_.undoStates.empty());
  EXPECT_TRUE(services_.callsStartingWith("move").empty());
  EXPECT_EQ(host_.callsStartingWith("redraw Fila1").size(), 1u) << "the card went back to its pile";
  EXPECT_EQ(slot(model::Slot::DraggedCard), 0);
  EXPECT_EQ(slot(model::Slot::LastPickedCard), 0);
  // The release ends with the filling of empty piles; Autoplay only when its command is on.
  EXPECT_EQ(services_.callsStartingWith("fill").size(), 1u);
  EXPECT_TRUE(services_.callsStartingWith("autoplay").empty());
}

TEST_F(DragDropTest, ADraggedCardFollowsThePointerAndDropsOnThePileItCovers) {
  press(px(0), py(2));
  // The grab point stays where it was taken: 10 pixels into the card.
  fnTableMouseMove(px(1), py(1));
  EXPECT_EQ(host_.calls.back(), "image " + std::to_string(tableauX(1)) + "," + std::to_string(tableauTopY(1)));
  EXPECT_EQ(dragState().dragRect.left, tableauX(1));
  EXPECT_EQ(slot(model::Slot::DragStarted), 1);
  host_.autoplay = true;
  services_.autoplayMoves = 2;
  fnTableMouseUp(px(1), py(1));
  EXPECT_EQ(services_.callsStartingWith("move"), (std::vector<std::string>{"move 12 Fila2"}));
  EXPECT_EQ(tableau(0), "052");
  EXPECT_EQ(tableau(1), "039012");
  // After the drop: fill, then Autoplay while it moves, with a fill after every pass.
  EXPECT_EQ(services_.callsStartingWith("autoplay").size(), 3u);
  EXPECT_EQ(services_.callsStartingWith("fill").size(), 3u);
}

TEST_F(DragDropTest, ACardThatNoPileTakesFliesBack) {
  press(px(0), py(2));
  fnTableMouseMove(px(3), py(1));  // onto the empty pile 4, which takes only Kings
  fnTableMouseUp(px(3), py(1));
  EXPECT_TRUE(services_.callsStartingWith("move").empty());
  EXPECT_EQ(tableau(0), "052012");
  EXPECT_EQ(host_.callsStartingWith("redraw Fila1").size(), 1u);
}

TEST_F(DragDropTest, ARunMovesWithTheCardUnderIt) {
  setTableau(0, {52, 12, 37});  // a run of the Queen of hearts and the Jack of clubs
  press(px(0), py(2));
  EXPECT_EQ(DragHeight(), kUpStep + table::CardHeight());
  EXPECT_EQ(host_.callsStartingWith("without").front(), "without 12 run");
  fnTableMouseMove(px(1), py(1));
  fnTableMouseUp(px(1), py(1));
  EXPECT_EQ(tableau(1), "039012037");
  EXPECT_EQ(tableau(0), "052");
}

TEST_F(DragDropTest, TwoClicksPickThenDrop) {
  model::MainGame().slot(model::Slot::TwoClickActive) = 1;
  press(px(0), py(2));
  EXPECT_EQ(slot(model::Slot::TwoClickCard), 12);
  EXPECT_EQ(slot(model::Slot::TwoClickCount), 1);
  EXPECT_EQ(slot(model::Slot::DraggedCard), 0) << "no drag follows a two-click pick";
  EXPECT_EQ(host_.callsStartingWith("mark").size(), 1u);
  fnTableMouseUp(px(0), py(2));
  EXPECT_TRUE(services_.callsStartingWith("move").empty());
  EXPECT_EQ(slot(model::Slot::TwoClickCard), 12) << "the first release keeps the pick";

  // The second press, elsewhere, counts; its release drops on what lies under the pointer.
  press(px(1), py(1));
  EXPECT_EQ(slot(model::Slot::TwoClickCount), 2);
  fnTableMouseUp(px(1), py(1));
  EXPECT_EQ(services_.callsStartingWith("move"), (std::vector<std::string>{"move 12 Fila2"}));
  EXPECT_EQ(slot(model::Slot::TwoClickCard), 0);
  EXPECT_EQ(slot(model::Slot::TwoClickCount), 0);
}

TEST_F(DragDropTest, TwoClickPicksAreCancelledByAPressOnThePickOrARefusedDrop) {
  model::MainGame().slot(model::Slot::TwoClickActive) = 1;
  press(px(0), py(2));
  fnTableMouseUp(px(0), py(2));
  press(px(0), py(2));  // the picked card again: the pick is dropped, its mark taken off
  EXPECT_EQ(slot(model::Slot::TwoClickCard), 0);
  EXPECT_EQ(host_.callsStartingWith("mark").size(), 2u);
  fnTableMouseUp(px(0), py(2));
  EXPECT_EQ(slot(model::Slot::TwoClickCard), 0);

  press(px(0), py(2));
  fnTableMouseUp(px(0), py(2));
  press(px(3), py(1));  // the empty pile 4 refuses the Queen
  fnTableMouseUp(px(3), py(1));
  EXPECT_TRUE(services_.callsStartingWith("move").empty());
  EXPECT_EQ(slot(model::Slot::TwoClickCard), 0);
  EXPECT_EQ(host_.callsStartingWith("mark").size(), 4u) << "marked and unmarked again";
  EXPECT_EQ(tableau(0), "052012");
}

TEST_F(DragDropTest, LeavingThePressedEmptyStockCancelsTheTurn) {
  setRule(11, 1);
  setRule(10, 1);  // the stock itself shows pressed
  setWaste({5, 6, 7});
  press(15, 15);  // the empty stock shows pressed; the release turns the waste
  EXPECT_EQ(slot(model::Slot::StockPressed), 1);
  fnTableMouseMove(15 + table::CardWidth() + 1, 15);
  EXPECT_EQ(slot(model::Slot::StockPressed), 0);
  fnTableMouseUp(15 + table::CardWidth() + 1, 15);
  EXPECT_EQ(services_.callsStartingWith("move").size(), 1u);
  EXPECT_EQ(model::PileLists().stock[1], "005006007");

  // Without leaving, the release completes the turn.
  press(15, 15);
  fnTableMouseMove(20, 20);
  fnTableMouseUp(20, 20);
  EXPECT_EQ(model::PileLists().stock[0], "007006005");
  EXPECT_EQ(host_.callsStartingWith("stockUp").size(), 2u);
}

TEST_F(DragDropTest, DraggingNearTheEdgesScrollsTheTableWithinItsRange) {
  testsupport::RecordingTableHost window;
  table::ScopedTableHost windowScope(window);
  window.scrollBar = true;
  window.clientH = 700;
  window.toolBar = 30;
  host_.largeChange = 50;
  host_.scrollMaximum = 200;
  struct Case {
    int position, y;
    const char* expected;  // the scroll call, or "" for none
  };
  const Case cases[] = {
      {0, 20, ""},            // at the top already
      {100, 20, "scroll 50"}, // near the top: up by the large change
      {100, 35, ""},          // 5 pixels is the margin
      {100, 695, ""},
      {100, 698, "scroll 150"},
      {200, 698, ""},         // at the maximum
      {180, 698, "scroll 200"},
  };
  for (const Case& c : cases) {
    window.scrollPosition = c.position;
    host_.calls.clear();
    model::MainGame().slot(model::Slot::DraggedCard) = 12;
    fnTableMouseMove(100, c.y);
    const auto scrolls = host_.callsStartingWith("scroll");
    if (*c.expected == '\0') {
      EXPECT_TRUE(scrolls.empty()) << c.position << " " << c.y;
    } else {
      EXPECT_EQ(scrolls, (std::vector<std::string>{c.expected})) << c.position << " " << c.y;
    }
  }
}

TEST_F(DragDropTest, TheDragCursorFollowsTheSetting) {
  model::MainGame().slot(model::Slot::DraggedCard) = 12;
  model::fnSetSetting(model::Setting::Cursor, 2, "10");
  fnTableMouseMove(50, 300);
  EXPECT_TRUE(host_.callsStartingWith("cursor").empty()) << "10 is the default cursor";
  model::fnSetSetting(model::Setting::Cursor, 2, "03");
  fnTableMouseMove(50, 300);
  EXPECT_EQ(host_.callsStartingWith("cursor"), (std::vector<std::string>{"cursor 13"}));
}

TEST_F(DragDropTest, NothingMovesWithThePointerWhileADemoRuns) {
  press(px(0), py(2));
  model::MainGame().slot(model::Slot::DemoMode) = 3;
  host_.calls.clear();
  fnTableMouseMove(px(1), py(1));
  EXPECT_TRUE(host_.calls.empty());
  EXPECT_EQ(slot(model::Slot::DragStarted), 0);
}

TEST_F(DragDropTest, AReturnFindsTheCardWhereItLies) {
  setFoundation(2, {1, 2});
  setReserve(1, {30});
  EXPECT_TRUE(fnFlyCardBack(2, foundation(2), "Dest03", 0, 0, 2));
  EXPECT_FALSE(fnFlyCardBack(1 + 200, foundation(2), "Dest03", 0, 0, 2));
  host_.calls.clear();
  fnCancelDrag(30);
  EXPECT_EQ(host_.callsStartingWith("redraw"), (std::vector<std::string>{"redraw Appogg2"}));
  host_.calls.clear();
  fnCancelDrag(44);  // lies nowhere
  EXPECT_TRUE(host_.calls.empty());
}

}  // namespace
}  // namespace engine
