#include "table/drag_image.h"

#include <gtest/gtest.h>

#include "drawing_fixture.h"
#include "table/card_corners.h"
#include "table/card_flight.h"
#include "table/pile_repaint.h"

namespace {

using namespace table;

class DragImageTest : public testsupport::DrawingTest {
 protected:
  void SetUp() override {
    // The window shows a table that differs from the TableBitmap under it, so that a strip not
    // repainted shows.
    fnShowTableBitmap();
    model::MainGame().slot(model::Slot::DraggedCard) = 5;
    setDragHeight(CardHeight());
    fnSetDragRects(300, 300, 300 + CardWidth(), 300 + CardHeight());
    fnDrawDragImage(0);
    fnMoveDragImage(300, 300, false, true);
  }

  // Every window pixel outside the rectangles equals the TableBitmap's.
  ::testing::AssertionResult windowIsTableOutside(std::initializer_list<QRect> kept) {
    for (int y = 200; y < 450; ++y)
      for (int x = 200; x < 450; ++x) {
        bool inside = false;
        for (const QRect& r : kept) inside |= r.contains(x, y);
        if (!inside && at(WindowSurface(), x, y) != at(TableBitmap(), x, y))
          return ::testing::AssertionFailure() << "window differs at " << x << "," << y;
      }
    return ::testing::AssertionSuccess();
  }
};

// Moving the image in any direction uncovers exactly what the TableBitmap holds; the image and
// its shadow are the only differences left.
TEST_F(DragImageTest, MovesUncoverTheTable) {
  const int W = CardWidth(), H = CardHeight(), s = ShadowOffset();
  // Right and down, right and up, up, left and down, left and up, straight down, a long jump.
  const QPoint moves[] = {{317, 305}, {330, 290}, {330, 280}, {290, 310}, {250, 250}, {250, 290}, {400, 200}};
  for (const QPoint& to : moves) {
    SCOPED_TRACE(testing::Message() << to.x() << "," << to.y());
    EXPECT_TRUE(fnMoveDragImage(to.x(), to.y(), false, false));
    const QRect image(to, QSize(W, H));
    EXPECT_EQ(at(WindowSurface(), to.x() + 30, to.y() + 40), faceColour(5));
    EXPECT_TRUE(windowIsTableOutside({image, QRect(to.x() + W, to.y(), s, H + s), QRect(to.x(), to.y() + H, W + s, s)}));
  }
}

TEST_F(DragImageTest, MoveToTheSamePointDrawsNothing) {
  const QImage before = WindowSurface().image();
  EXPECT_FALSE(fnMoveDragImage(300, 300, true, true));
  EXPECT_EQ(WindowSurface().image(), before);
}

// Kept on the table, the image becomes part of the TableBitmap and the window shows no shadow.
TEST_F(DragImageTest, KeepOnTable) {
  EXPECT_TRUE(fnMoveDragImage(340, 320, true, true));
  EXPECT_EQ(at(TableBitmap(), 340 + 30, 320 + 40), faceColour(5));
  EXPECT_TRUE(windowIsTableOutside({}));
  // The picture's corners took the table's pixels where it landed.
  EXPECT_EQ(at(TableBitmap(), 340, 320), at(BackgroundBitmap(), 340, 320));
}

// Landing leaves the image on the table wherever it lies, also where it already lay.
TEST_F(DragImageTest, LandingKeepsTheImageOnTheTableEvenWithoutAMove) {
  ASSERT_NE(at(TableBitmap(), 300 + 30, 300 + 40), faceColour(5));
  fnLandDragImage(300, 300, true);
  EXPECT_EQ(at(TableBitmap(), 300 + 30, 300 + 40), faceColour(5));
  fnLandDragImage(340, 320, true);
  EXPECT_EQ(at(TableBitmap(), 340 + 30, 320 + 40), faceColour(5));
  EXPECT_TRUE(windowIsTableOutside({}));
}

// Lifting moves the image up and left by ShadowOffset - 2 and the grab offset the other way.
TEST_F(DragImageTest, LiftByTheShadow) {
  dragState().grabX = 10;
  dragState().grabY = 20;
  fnMoveDragImageBy();
  EXPECT_EQ(dragState().dragRect.left, 300 - 7);
  EXPECT_EQ(dragState().dragRect.top, 300 - 7);
  EXPECT_EQ(dragState().grabX, 17);
  EXPECT_EQ(dragState().grabY, 27);
}

// A run: the picked card and every card on it in its pile, one face-up step apart.
TEST_F(DragImageTest, RunImage) {
  model::PileLists().tableau[0] = "005006007";
  const int step = model::MainGame().slot(model::Slot::FanStepUpY);
  const int height = CardHeight() + 2 * step;
  setDragHeight(height);
  fnSetDragRects(100, 100, 100 + CardWidth(), 100 + height);
  fnDrawDragImage(0);
  EXPECT_EQ(at(DragImage(), 30, step / 2), faceColour(5));
  EXPECT_EQ(at(DragImage(), 30, step + step / 2), faceColour(6));
  EXPECT_EQ(at(DragImage(), 30, 2 * step + 40), faceColour(7));
  // A run is shown with the dotted shadow.
  EXPECT_TRUE(fnMoveDragImage(400, 150, false, true));
  EXPECT_EQ(at(WindowSurface(), 400 + 30, 150 + height - 5), faceColour(7));
  EXPECT_EQ(at(WindowSurface(), 400 + CardWidth() - 1, 150 + height - 2), qRgb(0, 0, 0) & 0xFFFFFF);
}

TEST_F(DragImageTest, ShadowStripsAndTheirWipe) {
  const int W = CardWidth(), H = CardHeight();
  const QRect r(300, 300, W, H);
  const QRgb strip = qRgb(60, 60, 60) & 0xFFFFFF;  // the fixture strips
  EXPECT_EQ(at(WindowSurface(), 300 + W + 2, 300 + 20), strip);
  EXPECT_EQ(at(WindowSurface(), 300 + 20, 300 + H + 2), strip);
  EXPECT_EQ(at(WindowSurface(), 300 + W - 1, 300 + H - 2), 0u);
  fnClearShadowStrips();
  EXPECT_TRUE(windowIsTableOutside({r}));
}

}  // namespace
