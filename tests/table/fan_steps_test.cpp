#include "table/fan_steps.h"

#include <gtest/gtest.h>

#include "layout_fixture.h"

namespace {

using namespace model;
using FanStepsTest = testsupport::LayoutTest;

// The steps per card size and per the fan kinds that switch them on; 99 marks a slot that the
// steps leave as it was.
TEST_F(FanStepsTest, StepsByCardSizeAndFanKinds) {
  struct Case {
    const char* letter;
    int tableau, foundations, reserves, mixed, family;
    int upY, downY, upX, downX, narrow, rowStepX, rowStepY;
  } cases[] = {
      {"B", 1, 0, 0, 0, 0, 18, 4, 0, 0, 99, 12, 8},
      {"X", 1, 0, 0, 0, 0, 24, 6, 0, 0, 99, 12, 8},
      {"S", 7, 0, 0, 0, 0, 21, 5, 0, 0, 99, 12, 8},
      {"M", 1, 0, 0, 0, 0, 14, 4, 0, 0, 99, 8, 6},
      {"N", 1, 0, 0, 0, 0, 11, 4, 0, 0, 99, 5, 4},
      {"N", 1, 0, 0, 0, 32, 11, 4, 0, 0, 99, 3, 3},  // the gap family sets its rows closer
      {"L", 1, 0, 0, 0, 0, 3, 3, 0, 0, 99, 4, 3},
      {"B", 12, 0, 0, 0, 0, 45, 10, 0, 0, 99, 12, 8},  // x 2.5
      {"S", 12, 0, 13, 0, 0, 52, 12, 0, 0, 99, 12, 8},  // x 2.5 truncated; [5] = 13 does not double it too
      {"B", 0, 0, 13, 0, 0, 36, 8, 0, 0, 99, 12, 8},   // doubled for reserves of kind 13
      {"B", 0, 0, 1, 0, 0, 18, 4, 0, 0, 99, 12, 8},
      {"B", 2, 0, 0, 0, 0, 0, 0, 12, 4, 99, 12, 8},
      {"L", 2, 0, 0, 0, 0, 0, 0, 3, 3, 99, 4, 3},
      {"X", 0, 2, 0, 0, 0, 0, 0, 16, 4, 99, 12, 8},
      {"M", 0, 0, 2, 0, 0, 0, 0, 10, 4, 99, 8, 6},
      {"N", 11, 0, 0, 1, 0, 11, 4, 9, 4, 99, 5, 4},  // mixed fans take both
      {"B", 6, 0, 0, 0, 0, 0, 0, 0, 0, 7, 12, 8},
      {"M", 6, 0, 0, 0, 0, 0, 0, 0, 0, 5, 8, 6},
      {"L", 6, 0, 0, 0, 0, 0, 0, 0, 0, 3, 4, 3},
      {"B", 0, 0, 0, 0, 0, 0, 0, 0, 0, 99, 12, 8},
      {"", 1, 0, 0, 0, 0, 0, 4, 0, 0, 99, 99, 99},  // no size: only the common steps
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "size " << c.letter << " kinds " << c.tableau << "/" << c.foundations << "/"
                                    << c.reserves << "/" << c.mixed << " family " << c.family);
    fnSetSetting(Setting::CardSize, 1, c.letter);
    setRule(3, c.tableau);
    setRule(4, c.foundations);
    setRule(5, c.reserves);
    setRule(6, c.mixed);
    setRule(54, c.family);
    TMainGame& game = MainGame();
    for (int s : {Slot::FanStepUpY, Slot::FanStepDownY, Slot::FanStepUpX, Slot::FanStepDownX, Slot::FanStepRowX,
                  Slot::FanStepRowY, Slot::NarrowStepX, Slot::NarrowStepDownX, Slot::RowStepX, Slot::RowStepY})
      game.slot(s) = 99;
    table::fnSetFanSteps();
    EXPECT_EQ(game.slot(Slot::FanStepUpY), c.upY);
    EXPECT_EQ(game.slot(Slot::FanStepDownY), c.downY);
    EXPECT_EQ(game.slot(Slot::FanStepUpX), c.upX);
    EXPECT_EQ(game.slot(Slot::FanStepDownX), c.downX);
    EXPECT_EQ(game.slot(Slot::NarrowStepX), c.narrow);
    EXPECT_EQ(game.slot(Slot::NarrowStepDownX), c.narrow);
    EXPECT_EQ(game.slot(Slot::RowStepX), c.rowStepX);
    EXPECT_EQ(game.slot(Slot::RowStepY), c.rowStepY);
    EXPECT_EQ(game.slot(Slot::FanStepRowX), 6);
    EXPECT_EQ(game.slot(Slot::FanStepRowY), 3);
  }
}

}  // namespace
