// The boxes and panels some games draw on their table (the baccarat hand's value, the poker score
// panel, the clock's pile numbers) as the player sees them on the main window: on the table, shown
// there, and clear of every pile, at the usual screen sizes.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <functional>
#include <string>
#include <vector>

#include "model/game_model.h"
#include "platform/core/screen.h"
#include "support/program_fixture.h"
#include "support/table_picture_check.h"
#include "table/family_labels.h"
#include "table/layout_check.h"
#include "table/library_pictures.h"
#include "ui/main_window/main_window.h"

namespace {

class FamilyLabelsWindowTest : public testsupport::ProgramRunTest, public ::testing::WithParamInterface<QSize> {
 protected:
  void SetUp() override {}
  void TearDown() override {
    ProgramRunTest::TearDown();
    platform::setScreenSizeForTesting({});
  }
  void startOn(QSize screen) {
    screen_ = screen;
    platform::setScreenSizeForTesting(screen);
    ProgramRunTest::SetUp();
  }
  std::string startPreferences() const override {
    return "[Preference]\r\nMainWindowState_Maximized=N\r\nMainWindowState_Left=0\r\nMainWindowState_Top=0\r\n"
           "MainWindowState_Width=" + std::to_string(screen_.width()) + "\r\nMainWindowState_Height=" +
           std::to_string(screen_.height()) + "\r\n";
  }
  QSize screen_;
};

QRect pokerPanel() {
  const model::TMainGame& game = model::MainGame();
  QImage picture;
  EXPECT_TRUE(table::fnLoadLibraryBitmap(picture, "Panel_pk"));
  return QRect(game.slot(model::Slot::PanelX), game.slot(model::Slot::PanelY), game.slot(model::Slot::PanelWidth),
               picture.height());
}

std::vector<QRect> clockNumbers() {
  std::vector<QRect> boxes;
  for (int i = 0; i < 13; ++i) boxes.push_back(table::fnPileNumberBox(table::Group::Tableau, i));
  return boxes;
}

struct Case {
  const char* game;
  std::function<std::vector<QRect>()> boxes;
};

TEST_P(FamilyLabelsWindowTest, TheBoxesOfTheTableLieOnItShownAndClearOfEveryPile) {
  const Case cases[] = {
      {"Baccarat Hands", [] { return std::vector<QRect>{table::fnBaccaratScoreBox(0)}; }},
      {"Poker Squares", [] { return std::vector<QRect>{pokerPanel()}; }},
      {"Clock", clockNumbers},
  };
  ASSERT_NO_FATAL_FAILURE(startOn(GetParam()));
  ASSERT_TRUE(program) << "the program did not start";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.game);
    startGame(c.game, "1");
    const QImage shown = testsupport::shownTable(window());
    const table::LayoutCheck layout = table::fnCheckLayout();
    for (const QRect& box : c.boxes()) {
      ASSERT_FALSE(box.isEmpty());
      EXPECT_TRUE(shown.rect().contains(box)) << "box at " << box.x() << "," << box.y() << " off the table";
      // A box's inside is white where it is shown.
      if (shown.rect().contains(box.topLeft() + QPoint(1, 1))) {
        EXPECT_EQ(shown.pixel(box.left() + 1, box.top() + 1) & 0xFFFFFF, 0xFFFFFFu) << box.x() << "," << box.y();
      }
      for (const table::PileRect& pile : layout.piles) {
        const QRect card(pile.fanX, pile.fanY, pile.fanWidth, pile.fanHeight);
        EXPECT_FALSE(box.intersects(card)) << "box at " << box.x() << "," << box.y() << " " << box.width() << "x"
                                           << box.height() << " over " << pile.pile;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, FamilyLabelsWindowTest,
                         ::testing::Values(QSize(1280, 1024), QSize(1024, 768), QSize(800, 600)),
                         [](const ::testing::TestParamInfo<QSize>& info) {
                           return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

}  // namespace
