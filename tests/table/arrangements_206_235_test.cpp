#include "table/arrangements_206_235.h"

#include <gtest/gtest.h>

#include "arrangement_check.h"
#include "table/card_metrics.h"

namespace {

using namespace table;
using testsupport::ArrangementCase;

// One game a code: stock group, foundations, tableau, reserves, second wastes.
const ArrangementCase kCases[] = {
    {227, 2, 0, 16, 0, 0},
    {227, 3, 4, 16, 0, 1, "F1 F2 F3 F4"},
};

class Arrangements206To235Test : public testsupport::LayoutTest, public testing::WithParamInterface<ArrangementCase> {};

TEST_P(Arrangements206To235Test, EveryPileInPlayIsShownInsideTheTableAndApart) {
  setRule(11, 1);
  testsupport::checkArrangement(host, GetParam(), 1280, 1024, true);
  testsupport::checkArrangement(host, GetParam(), 1024, 768, false);
}

INSTANTIATE_TEST_SUITE_P(Codes, Arrangements206To235Test, testing::ValuesIn(kCases));

using Arrangements206To235Golden = testsupport::LayoutTest;

// 1024 x 768, "B" cards 71 x 96: n = m = 10, x0 = half(1022 - 284 - 30) = 354, side gap 50;
// y0 = half(767 - 384 - 30) = 176.
TEST_F(Arrangements206To235Golden, CribbageSquareGrid) {
  fnLayoutPiles(testsupport::layoutInputs(host, "1005", 2, "0000", 0, "1227", 16));
  EXPECT_EQ(at(Group::Tableau, 0), std::make_pair(354, 176));
  EXPECT_EQ(at(Group::Tableau, 15), std::make_pair(354 + 3 * 81, 176 + 3 * 106));
  EXPECT_EQ(at(Group::Stock, 0), std::make_pair(354 - 71 - 50, 176 + 106 - 10));
  EXPECT_EQ(at(Group::Stock, 1), std::make_pair(354 - 71 - 50, 176 + 212 + 10));
  EXPECT_EQ(at(Group::Stock, 2), std::make_pair(354 + 3 * 81 + 71 + 50, 176 + 106 + 53));
}

// Small screens: n = 5 and m = 10 from 510 to 609 pixels, n = 2 and m = 3 below; a narrow table
// moves the grid to W + LM + 25.
TEST_F(Arrangements206To235Golden, CribbageSquareScreenVariants) {
  struct Row {
    int width, height, x0, y0, step;
  };
  const int narrowMargin = 3 + ShadowOffset() + 15;
  const Row rows[] = {
      {800, 610, half(798 - 284 - 30), half(609 - 384 - 30), 81},
      {800, 609, half(798 - 284 - 15), half(608 - 384 - 15), 76},
      {800, 510, half(798 - 284 - 15), half(509 - 384 - 15), 76},
      {640, 509, half(638 - 284 - 6), half(508 - 384 - 6), 73},
      {640, 300, half(628 - 284 - 6), 3, 73},  // y0 stops at Top + m; a form under 500 takes 10 more off
      {400, 509, 71 + 15 + 10 + narrowMargin, half(508 - 384 - 6), 73},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.width << "x" << row.height);
    host.fillScreen(row.width, row.height);
    fnLayoutPiles(testsupport::layoutInputs(host, "1005", 2, "0000", 0, "1227", 16));
    EXPECT_EQ(at(Group::Tableau, 0), std::make_pair(row.x0, row.y0));
    EXPECT_EQ(pileX(Group::Tableau, 1) - row.x0, row.step);
  }
}

TEST_F(Arrangements206To235Golden, DegenerateInputs) {
  for (const ArrangementEntry& row : arrangements206To235()) testsupport::checkDegenerateInputs(host, row.code);
}

}  // namespace
