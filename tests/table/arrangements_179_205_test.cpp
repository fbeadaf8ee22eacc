#include "table/arrangements_179_205.h"

#include <gtest/gtest.h>

#include "arrangement_check.h"
#include "table/card_metrics.h"

namespace {

using namespace table;
using testsupport::ArrangementRow;

// One game a code: stock group, foundations, tableau, reserves, second wastes.
const ArrangementRow kCases[] = {
    {179, 2, 4, 0, 0, 0},
    // With a tableau the waste's place is the middle tableau pile's: such a game has no waste.
    {179, 1, 4, 3, 0, 0, "", "Waste/T2"},
    {180, 2, 4, 15, 0, 0},
    {181, 2, 8, 6, 0, 0},
    {182, 2, 8, 4, 0, 0},
    {183, 1, 0, 3, 0, 1},
    {184, 2, 12, 8, 0, 0},
    {185, 2, 9, 4, 0, 0},
    {186, 0, 8, 8, 8, 0},
    {187, 2, 0, 9, 0, 1},
    {188, 1, 4, 7, 4, 0},
    {189, 2, 4, 8, 0, 0},
    {190, 1, 8, 20, 0, 0},
    {191, 1, 8, 9, 3, 0},
    {192, 2, 0, 25, 0, 0},
    {192, 1, 4, 25, 0, 0, "F1 F2 F3 F4"},
    {193, 1, 4, 8, 0, 0},
    {194, 2, 4, 4, 0, 0},
    {195, 1, 0, 9, 0, 1},
    {195, 1, 0, 1, 0, 1},
    {196, 1, 4, 13, 0, 0},
    {197, 2, 0, 7, 0, 0},
    {198, 2, 0, 3, 0, 1},
    {199, 2, 4, 26, 0, 0},
    {200, 2, 4, 0, 0, 0},
    {201, 2, 8, 4, 0, 0},
    {202, 2, 8, 8, 8, 0},
    {203, 1, 4, 4, 0, 0},
    {204, 2, 8, 25, 0, 0},
    {205, 1, 0, 21, 0, 1},
};

class Arrangements179To205Test : public testsupport::LayoutTest, public testing::WithParamInterface<ArrangementRow> {};

TEST_P(Arrangements179To205Test, EveryPileInPlayIsShownInsideTheTableAndApart) {
  setRule(11, 1);
  testsupport::checkArrangement(host, GetParam(), 1280, 1024, true);
  testsupport::checkArrangement(host, GetParam(), 1024, 768, false);
}

INSTANTIATE_TEST_SUITE_P(Codes, Arrangements179To205Test, testing::ValuesIn(kCases));

using Arrangements179To205Golden = testsupport::LayoutTest;

// 1024 x 768, "B" cards 71 x 96: n = 10, x0 = half(1022 - 355 - 50) = 308, side gap 70;
// y0 = half(767 - 480 - 40) = 123.
TEST_F(Arrangements179To205Golden, PokerSquaresGrid) {
  fnLayoutPiles(testsupport::layoutInputs(host, "1005", 2, "0000", 0, "1192", 25));
  EXPECT_EQ(at(Group::Tableau, 0), std::make_pair(308, 123));
  EXPECT_EQ(at(Group::Tableau, 4), std::make_pair(308 + 4 * 81, 123));
  EXPECT_EQ(at(Group::Tableau, 24), std::make_pair(308 + 4 * 81, 123 + 4 * 106));
  EXPECT_EQ(at(Group::Stock, 0), std::make_pair(308 - 71 - 70, 123 + 2 * 106 - 48 - 15));
  EXPECT_EQ(at(Group::Stock, 1), std::make_pair(308 - 71 - 70, 123 + 2 * 106 - 48 - 15 + 96 + 48 - 15));
  EXPECT_TRUE(isHidden(pileX(Group::Stock, 2)));  // no second waste: no empty place for one
  EXPECT_TRUE(isHidden(pileX(Group::Foundation, 0)));
  // A stock group with a second waste shows it right of the grid, level with the middle row.
  fnLayoutPiles(testsupport::layoutInputs(host, "1005", 3, "0000", 0, "1192", 25));
  EXPECT_EQ(at(Group::Stock, 2), std::make_pair(308 + 4 * 81 + 71 + 70, 123 + 2 * 106));
}

// A narrow table: the side gap falls from 70 to 35 to 15, and then the grid moves to W + LM + 30.
TEST_F(Arrangements179To205Golden, PokerSquaresSideGapNarrows) {
  struct Row {
    int width, x0, gap;
  };
  // Screen 1024 x 768 kept, only the play width changes: LayoutWidth = width - 2 and
  // x0 = half(LayoutWidth - 405); a gap fits when x0 - 71 - 15 - gap - 10 >= 0. Below 650 the left
  // margin is 3, plus the shadow and 15 for the stock code 005.
  const int narrowMargin = 3 + ShadowOffset() + 15;
  const Row rows[] = {{1024, 308, 70}, {739, 166, 70}, {738, 165, 35}, {700, 146, 35},
                      {630, 111, 15},  {620, 71 + 15 + 15 + narrowMargin, 15}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.width);
    LayoutInputs in = testsupport::layoutInputs(host, "1005", 1, "0000", 0, "1192", 25);
    in.playWidth = row.width;
    fnLayoutPiles(in);
    EXPECT_EQ(pileX(Group::Tableau, 0), row.x0);
    EXPECT_EQ(pileX(Group::Stock, 0), row.x0 - 71 - row.gap);
    EXPECT_EQ(pileY(Group::Stock, 0), pileY(Group::Tableau, 10));  // one stock pile: level with the middle row
    EXPECT_TRUE(isHidden(pileX(Group::Stock, 1)));
  }
}

TEST_F(Arrangements179To205Golden, DegenerateInputs) {
  for (const ArrangementEntry& row : arrangements179To205()) testsupport::checkDegenerateInputs(host, row.code);
}

}  // namespace
