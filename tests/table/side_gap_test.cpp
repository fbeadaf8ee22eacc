#include "table/side_gap.h"

#include <gtest/gtest.h>

namespace {

using table::fnSideGap;

struct Case {
  int x0, W, extra, leftMargin;
  std::array<int, 3> gaps;
  int wantX0, wantGap;
};

// A gap fits when x0 - W - extra - gap - 10 >= 0; each narrower gap is tried only after the wider
// one failed, and when none fits the grid moves to W + extra + narrowest + LM.
TEST(SideGapTest, NarrowsThenMovesTheGrid) {
  const Case cases[] = {
      {200, 71, 0, 5, {70, 35, 15}, 200, 70},   // wide room
      {151, 71, 0, 5, {70, 35, 15}, 151, 70},   // exactly fits: 151 - 71 - 70 - 10 = 0
      {150, 71, 0, 5, {70, 35, 15}, 150, 35},   // one short of the widest
      {116, 71, 0, 5, {70, 35, 15}, 116, 35},
      {115, 71, 0, 5, {70, 35, 15}, 115, 15},
      {146, 71, 15, 8, {50, 25, 10}, 146, 50},  // the extra counts in every test
      {145, 71, 15, 8, {50, 25, 10}, 145, 25},
      {106, 71, 15, 8, {50, 25, 10}, 106, 10},
      {105, 71, 15, 8, {50, 25, 10}, 71 + 15 + 10 + 8, 10},  // moved even one pixel short
      {80, 71, 15, 8, {50, 25, 10}, 71 + 15 + 10 + 8, 10},
      {-300, 71, 15, 3, {70, 35, 15}, 71 + 15 + 15 + 3, 15},  // a table narrower than the grid
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "x0 " << c.x0 << " extra " << c.extra);
    const table::SideGap got = fnSideGap(c.x0, c.W, c.extra, c.leftMargin, c.gaps);
    EXPECT_EQ(got.x0, c.wantX0);
    EXPECT_EQ(got.gap, c.wantGap);
  }
}

}  // namespace
