// Arrangements 051-057, 061, 066, 067, 083, 103 and 108: crosses, staircases, rings and fixed
// columns. Golden positions are worked out by hand for a 1024 x 768 window under a 30-pixel
// toolbar with "B" cards (71 x 96): play width 1024, layout width 1022, play height 767, Top 30,
// layout height 737, Row1Y 40, Row2Y 146, Row3Y 252, Row4Y 358; LeftMargin 14 with a stock (5 and
// the shadow 9), else 5.
#include <vector>

#include "arrangement_fixture.h"

namespace {

using namespace testsupport;
using table::Group;
using CrossAndRingTest = ArrangementTest;

const std::vector<ArrangementCase> kCases = {
    {51, 3, 0, 16, 0, 0, "S2"},
    {52, 2, 4, 5, 0, 0, "SW"},
    {53, 3, 0, 8, 0, 1, "2", {{376, 2}}},
    {53, 3, 0, 9, 0, 1, "2", {{376, 3}}},
    // The staircase's rows overlap the row above by design.
    {54, 3, 0, 7, 0, 1, "SW2", {{390, 1}, {391, 2}},
     {{T(1), T(2)}, {T(2), T(3)}, {T(3), T(4)}, {T(4), T(5)}, {T(5), T(6)}, {T(6), T(7)}}},
    {55, 2, 4, 4, 0, 0, "SW"},
    {56, 1, 8, 12, 2, 0, "S", {{381, 1}}},
    {56, 2, 4, 12, 0, 0, "SW", {{381, 2}}},
    {57, 2, 4, 12, 0, 0, "SW"},
    {61, 0, 12, 8, 0, 0, ""},
    {66, 3, 0, 25, 0, 1, "S2"},
    {66, 3, 0, 25, 1, 1, "S2"},
    {67, 0, 4, 8, 0, 0, ""},
    {83, 2, 8, 8, 1, 0, "SW"},
    {103, 2, 8, 0, 0, 0, "SW"},
    {108, 2, 12, 16, 0, 0, "SW"},
};

TEST_F(CrossAndRingTest, EveryPileInPlayLiesInsideTheTableWithoutOverlap) { expectEveryCaseLaidOutInside(kCases); }

TEST_F(CrossAndRingTest, DegenerateCountsAndWindowsEnd) {
  for (int code : {51, 52, 53, 54, 55, 56, 57, 61, 66, 67, 83, 103, 108}) expectDegenerateInputsEnd(code);
}

// Four Seasons: k = 35; the cross's left column at half(1022 - 213 - 70) = 369, its top at
// 30 + half(737 - 288 - 70) = 219, each step W + 35 = 106 across and H + 35 = 131 down.
TEST_F(CrossAndRingTest, CrossOfFiveWithFoundationsInItsCorners) {
  layOut(kCases[1], {1024, 768});
  EXPECT_EQ(pos(T(1)), std::make_pair(475, 219));
  EXPECT_EQ(pos(T(2)), std::make_pair(369, 350));
  EXPECT_EQ(pos(T(3)), std::make_pair(475, 350));
  EXPECT_EQ(pos(T(4)), std::make_pair(581, 350));
  EXPECT_EQ(pos(T(5)), std::make_pair(475, 481));
  EXPECT_EQ(pos(F(1)), std::make_pair(376, 226));
  EXPECT_EQ(pos(F(2)), std::make_pair(574, 226));
  EXPECT_EQ(pos(F(3)), std::make_pair(376, 474));
  EXPECT_EQ(pos(F(4)), std::make_pair(574, 474));
  EXPECT_EQ(pos(kStock), std::make_pair(228, 219));
  EXPECT_EQ(pos(kWaste), std::make_pair(228, 350));
  EXPECT_TRUE(table::isHidden(pos(T(6)).first));

  // A window under 500 pixels high closes the cross to k = 25.
  layOut(kCases[1], {800, 480});
  const int x2 = (788 - 213 - 50) / 2;
  EXPECT_EQ(pos(T(2)).first, x2);
  EXPECT_EQ(pos(T(3)).first - pos(T(2)).first, 71 + 25);
}

// Pyramid: s = half(71 + 6) = 38; T1.x = half(1022 - 71) = 475 and the stock half(T7.x - W) =
// half(247 - 71) = 88 fits at once; y = 30 + half(737 - 288 - 96 - 28) = 192, rows 48 + 4 apart.
TEST_F(CrossAndRingTest, StaircaseCentresAndFitsTheStock) {
  layOut(kCases[4], {1024, 768});
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(pos(T(i)), std::make_pair(475 - (i - 1) * 38, 192 + (i - 1) * 52)) << i;
  EXPECT_EQ(pos(kStock), std::make_pair(88, 192));
  EXPECT_EQ(pos(kWaste), std::make_pair(88, 313));
  EXPECT_EQ(pos(kWaste2), std::make_pair(2 * 475 - 88, 192));
}

// On a narrow table the first position leaves no room for the stock: the staircase moves right 3
// pixels a round until the stock lies at x 20 or more, clear of the sixth pile.
TEST_F(CrossAndRingTest, StaircaseMovesRightUntilTheStockFits) {
  layOut(kCases[4], {300, 768});
  const int stockX = pos(kStock).first;
  EXPECT_GE(stockX, 20);
  EXPECT_LT(stockX + 71 + 3, pos(T(6)).first);
  // The round before did not fit: 3 pixels further left the stock would lie below 20 or too near.
  const int t7 = pos(T(7)).first - 3;
  const int before = (t7 - 71) / 2;
  EXPECT_FALSE(before + 71 + 3 < t7 + 38 && before >= 20);
  // Rows of a narrowing staircase step right instead.
  layOut({54, 3, 0, 7, 0, 1, "SW2", {{390, 7}, {391, 6}}}, {1024, 768});
  EXPECT_EQ(pos(T(2)).first - pos(T(1)).first, 38);
  EXPECT_EQ(pos(kStock).first, (pos(T(1)).first - 71) / 2);
}

// 053 with [376] = 0 or above n: one row, and never a division by zero; two rows of four at
// g = trunc((1022 - 284 - 2) / 5) = 147 on rows from 30 + half(737 - 384 - 45) = 184.
TEST_F(CrossAndRingTest, OwnRowsGuardTheRowCount) {
  layOut(kCases[2], {1024, 768});
  EXPECT_EQ(pos(T(1)), std::make_pair(24, 184));
  EXPECT_EQ(pos(T(4)), std::make_pair(24 + 3 * 218, 184));
  EXPECT_EQ(pos(T(5)), std::make_pair(24, 290));
  EXPECT_EQ(pos(kWaste2), std::make_pair(24, 184 + 106 + 106 + 121));
  for (int rows : {0, -2, 20}) {
    SCOPED_TRACE(rows);
    layOut({53, 3, 0, 4, 0, 1, "2", {{376, rows}}}, {1024, 768});
    // One row (rows 0 and -2 count as one) or one pile a row (20 rows of 4 piles).
    if (rows == 20) {
      EXPECT_EQ(pos(T(2)), std::make_pair(24, 290));
    } else {
      EXPECT_EQ(pos(T(2)).second, 184);
      EXPECT_GT(pos(T(2)).first, 24);
    }
  }
}

// 051: the grid at half(1022 - 324) = 349, its top at 30 + half(737 - 384 - 30) = 191; the stock
// 70 pixels left of it, moving in to 35 and then 15 on narrower tables, where the grid moves right.
TEST_F(CrossAndRingTest, GridSideGapSearch) {
  struct Row {
    int width, stockX, gridX;
  } rows[] = {
      {1024, 349 - 71 - 70, 349},
      {600, 137 - 71 - 35, 137},      // half(598 - 324) = 137: 70 does not fit, 35 does
      {500, 98 - 71 - 15, 71 + 12 + 15},  // half(498 - 324) = 87 fits none: the grid starts at W + LM + 15
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.width);
    layOut(kCases[0], {r.width, 768});
    EXPECT_EQ(pos(T(1)).first, r.gridX);
    EXPECT_EQ(pos(kStock), std::make_pair(r.stockX, 191 + 106 + 53));
    EXPECT_EQ(pos(kWaste2).first, r.gridX + 3 * 81 + 71 + (r.gridX - r.stockX - 71));
    EXPECT_TRUE(table::isHidden(pos(kWaste).first));
    EXPECT_TRUE(table::isHidden(pos(F(1)).first));
  }
}

TEST_F(CrossAndRingTest, FixedColumnsKeepTheirXAtEveryCardSize) {
  for (const auto& [w, h] : {std::pair{71, 96}, std::pair{50, 70}, std::pair{90, 120}}) {
    SCOPED_TRACE(w);
    table::setCardSize(w, h);
    layOut(kCases[5], {1024, 768});
    EXPECT_EQ(pos(T(4)).first, 65);
    EXPECT_EQ(pos(F(1)).first, 215);
    EXPECT_EQ(pos(kStock).first, 510);
    EXPECT_EQ(pos(kWaste).first, 510);
    EXPECT_EQ(pos(T(2)).second - pos(T(1)).second, h + 10);
  }
}

// 056: the waste alone shows where the stock would be; the stock is hidden.
TEST_F(CrossAndRingTest, WasteAloneTakesTheStocksPlace) {
  layOut(kCases[7], {1024, 768});
  const auto stock = pos(kStock);
  layOut({56, 1, 4, 12, 0, 0, "W", {{381, 1}, {10, 0}, {11, 1}}}, {1024, 768});
  EXPECT_EQ(pos(kWaste), stock);
  EXPECT_TRUE(table::isHidden(pos(kStock).first));
  EXPECT_TRUE(table::isHidden(pos(kStock).second));
}

// 056 with eight foundations: g = trunc((1022 - 568 - 22) / 9) = 48, limited to 20; F1 at
// half(1022 - 22 - 568 - 140) = 146 on Top + 45; T6 under F8 at Top + H + 110, the row leftwards
// with d = trunc(20 / 1.5) = 13 for two reserves.
TEST_F(CrossAndRingTest, FoundationRowOverTwoRows) {
  layOut(kCases[6], {1024, 768});
  EXPECT_EQ(pos(F(1)), std::make_pair(146, 75));
  EXPECT_EQ(pos(F(8)), std::make_pair(146 + 7 * 91, 75));
  EXPECT_EQ(pos(T(6)), std::make_pair(146 + 7 * 91, 236));
  EXPECT_EQ(pos(T(1)), std::make_pair(146 + 7 * 91 - 5 * 84, 236));
  EXPECT_EQ(pos(T(12)), std::make_pair(146 + 7 * 91, 30 + 192 + 150));
  EXPECT_EQ(pos(R(2)), std::make_pair(146 + 91, 372));
  // The stock from F3: 328 - 142 - 40 + 45.
  EXPECT_EQ(pos(kStock), std::make_pair(146 + 2 * 91 - 142 - 40 + 45, 236));
}

// 061: a ring of twelve foundations; k = 5, j = 31, T1 at (half(1022 - 710 - 45), 30 + trunc((737 -
// 480 - 20) / 2)) = (133, 148).
TEST_F(CrossAndRingTest, RingOfTwelve) {
  layOut(kCases[9], {1024, 768});
  EXPECT_EQ(pos(T(1)), std::make_pair(133, 148));
  const int f1 = 133 + 3 * 76 + 4 * 71 - 10;
  EXPECT_EQ(pos(F(1)), std::make_pair(f1, 148));
  EXPECT_EQ(pos(F(2)), std::make_pair(f1 + 76, 179));
  EXPECT_EQ(pos(F(3)), std::make_pair(f1 + 152, 179 + 48));
  EXPECT_EQ(pos(F(4)), std::make_pair(f1 + 152 + 35, 227 + 101));
  EXPECT_EQ(pos(F(5)), std::make_pair(f1 + 152, 328 + 101));
  EXPECT_EQ(pos(T(5)), std::make_pair(133, 429));
  EXPECT_EQ(pos(F(12)), std::make_pair(f1 - 76, 179));
}

TEST_F(CrossAndRingTest, FoundationRowWithoutTableau) {
  layOut(kCases[14], {1024, 768});
  for (int i = 0; i < table::kTableauPiles; ++i) EXPECT_TRUE(table::isHidden(table::pileX(Group::Tableau, i))) << i;
  // F1 at half(1022 - 568 - 35) = 209 on 30 + half(737 - 192 - 105) = 250.
  EXPECT_EQ(pos(F(1)), std::make_pair(209, 250));
  EXPECT_EQ(pos(kStock), std::make_pair(209 + 3 * 76 - 15, 250 + 96 + 45));
  EXPECT_EQ(pos(kWaste), std::make_pair(209 + 4 * 76 + 15, 391));
}

}  // namespace
