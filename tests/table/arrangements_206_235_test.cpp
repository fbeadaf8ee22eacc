#include "table/arrangements_206_235.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "arrangement_check.h"
#include "table/card_metrics.h"

namespace {

using namespace table;
using testsupport::ArrangementRow;

// The staircase's row piles overlap their next two neighbours by design.
const char* const kStaircaseOverlaps =
    "T1/T2 T1/T3 T2/T3 T2/T4 T3/T4 T3/T5 T4/T5 T4/T6 T5/T6 T5/T7 T6/T7 T6/T8 T7/T8 T7/T9 T8/T9 T8/T10 T9/T10 "
    "T9/T11 T10/T11";

// One game a code: stock group, foundations, tableau, reserves, second wastes.
const ArrangementRow kCases[] = {
    {206, 0, 8, 10, 8, 0},
    {207, 2, 8, 10, 0, 0},
    {207, 1, 8, 7, 0, 0},
    {208, 2, 8, 8, 3, 0},
    {209, 0, 12, 12, 12, 0},
    {210, 1, 0, 11, 0, 1},
    {211, 2, 12, 10, 0, 0},
    {212, 2, 0, 16, 0, 0},
    {213, 0, 12, 11, 0, 0},
    {214, 1, 0, 10, 0, 0},
    {215, 2, 8, 36, 0, 0},
    {216, 1, 8, 10, 0, 0},
    {217, 2, 13, 0, 2, 0},
    {218, 3, 8, 13, 3, 1},
    {219, 0, 8, 9, 1, 0},
    {220, 2, 8, 7, 0, 0},
    {221, 2, 0, 8, 4, 0},
    {222, 1, 8, 5, 5, 0},
    {223, 0, 0, 18, 0, 1},
    {223, 0, 0, 15, 0, 1},
    {224, 1, 8, 32, 4, 0},
    {225, 2, 8, 32, 0, 0},
    {226, 2, 8, 4, 0, 0, "Stock"},
    {227, 2, 0, 16, 0, 0},
    {227, 3, 4, 16, 0, 1, "F1 F2 F3 F4"},
    {228, 3, 0, 6, 0, 1},
    {229, 3, 0, 11, 0, 1, "", kStaircaseOverlaps},
    {230, 2, 1, 20, 0, 0},
    {231, 2, 8, 12, 4, 0},
    {232, 0, 0, 8, 0, 1},
    {233, 1, 1, 10, 0, 0},
    {234, 2, 1, 12, 0, 0},
    // Fourteen piles abreast are wider than a 1024-pixel table.
    {235, 0, 16, 14, 14, 0, "", "", "T13 T14 F7 F8 F15 F16"},
};

class Arrangements206To235Test : public testsupport::LayoutTest, public testing::WithParamInterface<ArrangementRow> {};

TEST_P(Arrangements206To235Test, EveryPileInPlayIsShownInsideTheTableAndApart) {
  setRule(10, 1);
  setRule(11, 1);
  setRule(390, 3);
  setRule(391, 4);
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

// 211 puts its foundations over the last six tableau piles; a row of fewer than six starts them
// over the first pile instead of over a pile that does not exist.
TEST_F(Arrangements206To235Golden, Code211FoundationsOverTheLastSixPiles) {
  fnLayoutPiles(testsupport::layoutInputs(host, "1005", 2, "1001", 12, "1211", 10));
  EXPECT_EQ(pileX(Group::Foundation, 0), pileX(Group::Tableau, 4));
  EXPECT_EQ(pileX(Group::Foundation, 5), pileX(Group::Tableau, 9));
  for (int count : {5, 3, 1, 0}) {
    SCOPED_TRACE(count);
    fnLayoutPiles(testsupport::layoutInputs(host, "1005", 2, "1001", 12, "1211", count));
    const int x0 = std::max(half(1022 - count * 71 - (count - 1) * 5), 30);
    EXPECT_EQ(pileX(Group::Foundation, 0), x0);
    EXPECT_EQ(pileX(Group::Foundation, 11), x0 + 5 * 76);
  }
}

// 223 with fifteen piles: the fourth row stays empty, and the second waste keeps that row's y
// instead of taking one from the hidden pile 18.
TEST_F(Arrangements206To235Golden, Code223SecondWasteWithoutTheFourthRow) {
  // ScrH 768: l = trunc(96 / 3) = 32, so l' = 0; m = trunc(1.8 * 71) = 127.
  fnLayoutPiles(testsupport::layoutInputs(host, "0000", 0, "0000", 0, "1223", 18, "0000", 0, "0000", 1));
  const auto full = at(Group::Stock, 2);
  EXPECT_EQ(full, std::make_pair(pileX(Group::Tableau, 14), pileY(Group::Tableau, 17)));
  fnLayoutPiles(testsupport::layoutInputs(host, "0000", 0, "0000", 0, "1223", 15, "0000", 0, "0000", 1));
  for (int i = 15; i < 18; ++i) EXPECT_TRUE(isHidden(pileX(Group::Tableau, i))) << i;
  EXPECT_EQ(at(Group::Stock, 2), full);
  EXPECT_EQ(pileY(Group::Stock, 2), pileY(Group::Tableau, 10) + 96 + 32);
}

// 229's staircase: T1 moves right 3 pixels at a time until the last pile is at x 10 or more and
// the stock at 20 or more; a deal with [390] >= [391] is fitted the same way and ends too.
TEST_F(Arrangements206To235Golden, Code229StaircaseFitting) {
  model::MainGame().slot(model::Slot::FanStepRowX) = 12;
  const int n = half(71 + 12);  // 41
  for (const auto& [first, second] : {std::pair{3, 4}, std::pair{4, 4}, std::pair{13, 2}}) {
    SCOPED_TRACE(testing::Message() << first << "/" << second);
    setRule(390, first);
    setRule(391, second);
    LayoutInputs in = testsupport::layoutInputs(host, "1005", 3, "0000", 0, "1229", 11, "0000", 0, "0000", 1);
    in.playWidth = 300;
    fnLayoutPiles(in);
    const int t1 = pileX(Group::Tableau, 0);
    EXPECT_GE(pileX(Group::Tableau, 10), 10);
    EXPECT_GE(pileX(Group::Stock, 0), 20);
    // The first position that satisfies both, reached in steps of 3 from the centred start.
    const int start = half(298 - 71 * first - 12 * (first - 1));
    EXPECT_EQ((t1 - start) % 3, 0);
    EXPECT_TRUE(t1 - 3 < start || t1 - 3 - 10 * n < 10 || half(t1 - 3 - 7 * n - 71) < 20);
    EXPECT_EQ(pileX(Group::Tableau, 10), t1 - 10 * n);
    EXPECT_EQ(pileX(Group::Stock, 2), 2 * t1 - pileX(Group::Stock, 0));
  }
}

TEST_F(Arrangements206To235Golden, DegenerateInputs) {
  for (const ArrangementEntry& row : arrangements206To235()) testsupport::checkDegenerateInputs(host, row.code);
}

}  // namespace
