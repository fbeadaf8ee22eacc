// Arrangements 081 to 101 (083 is with the crosses and rings). Golden positions for a 1024 x 768
// window under a 30-pixel toolbar with "B" cards (71 x 96): layout width 1022, Top 30, play height
// 767, layout height 737, Row1Y 40; LeftMargin 14 with a stock.
#include <vector>

#include "arrangement_fixture.h"

namespace {

using namespace testsupport;
using table::Group;
using Arrangements081To101Test = ArrangementTest;

const std::vector<ArrangementCase> kCases = {
    {81, 1, 8, 20, 0, 0, "S", {{10, 1}}},
    {81, 2, 8, 20, 0, 0, "W", {{10, 0}}},
    {82, 2, 8, 20, 0, 0, "SW", {{381, 2}}},
    {82, 1, 4, 13, 0, 0, "S", {{381, 1}}},
    {82, 0, 4, 12, 0, 0, "", {{381, 0}}},
    {84, 1, 8, 12, 0, 0, "S"},
    {85, 1, 4, 8, 3, 0, "S"},
    {86, 1, 8, 8, 6, 0, "S"},
    {87, 2, 8, 5, 1, 0, "SW", {{381, 2}}},
    {88, 3, 0, 18, 0, 1, "2"},
    {89, 2, 4, 16, 0, 0, "SW"},
    {90, 0, 8, 8, 0, 0, ""},
    {91, 2, 16, 9, 0, 0, "SW"},
    {92, 2, 8, 20, 0, 0, "SW"},
    {93, 3, 0, 13, 0, 1, "S2"},
    {94, 3, 0, 9, 0, 1, "S2"},
    {95, 3, 0, 12, 0, 1, "S2"},
    {96, 3, 0, 1, 0, 1, "S2"},
    {97, 2, 8, 9, 0, 0, "SW"},
    {98, 3, 0, 12, 0, 1, "S2"},
    {99, 3, 0, 20, 0, 1, "2"},
    {100, 3, 0, 17, 0, 1, "2"},
    {101, 2, 1, 0, 0, 0, "SW"},
};

TEST_F(Arrangements081To101Test, EveryPileInPlayLiesInsideTheTableWithoutOverlap) {
  expectEveryCaseLaidOutInside(kCases);
}

TEST_F(Arrangements081To101Test, DegenerateCountsAndWindowsEnd) {
  for (int code : {81, 82, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101})
    expectDegenerateInputsEnd(code);
}

// 082's gaps: k between tableau piles, j before the foundations, l in the waste's distance below
// the stock, chosen by the window height, the tableau and foundation counts and the stock.
TEST_F(Arrangements081To101Test, RowsBesideFoundationColumnsChooseTheirGaps) {
  struct Row {
    int formHeight, n, F, stock;
    int k, j, l;
  } rows[] = {
      {768, 12, 4, 0, 15, 60, 1}, {768, 13, 4, 0, 15, 60, 1}, {600, 13, 4, 0, 10, 20, 1}, {480, 13, 4, 0, 5, 20, 1},
      {480, 12, 4, 0, 15, 60, 1}, {768, 20, 8, 2, 5, 15, 3},  {480, 20, 8, 2, 4, 5, 3},   {768, 12, 8, 2, 7, 30, 3},
      {600, 13, 8, 0, 5, 10, 2},  {768, 12, 4, 2, 15, 60, 2},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "height " << r.formHeight << " n " << r.n << " F " << r.F << " stock " << r.stock);
    layOut({82, r.stock, r.F, r.n, 0, 0, "", {{381, r.stock}}}, {1024, r.formHeight});
    const int last = r.n == 20 ? 10 : r.n == 13 ? 7 : 6;
    EXPECT_EQ(pos(T(2)).first - pos(T(1)).first, 71 + r.k);
    EXPECT_EQ(pos(F(1)).first - pos(T(last)).first, 71 + r.j);
    if (r.stock == 2) EXPECT_EQ(pos(kWaste).second - pos(kStock).second, 96 + 2 * r.l + 15);
    // The second row lies under the first, half a card below the third foundation.
    EXPECT_EQ(pos(T(last + 1)), std::make_pair(pos(T(1)).first, pos(F(3)).second + 48));
  }
}

// 082 with twenty piles, eight foundations and a waste: T1.x = half(1022 - 923 - 15 - 40) = 22, the
// stock at 22 - 2 = 20 and the row from 22 + 71 + 7; the foundation columns fill the play height
// with gaps of trunc((767 - 40 - 384 - 10) / 3) = 111.
TEST_F(Arrangements081To101Test, TwentyPilesAndEightFoundations) {
  layOut(kCases[2], {1024, 768});
  EXPECT_EQ(pos(kStock), std::make_pair(20, 40));
  EXPECT_EQ(pos(kWaste), std::make_pair(20, 157));
  EXPECT_EQ(pos(T(1)), std::make_pair(100, 40));
  EXPECT_EQ(pos(T(10)), std::make_pair(784, 40));
  EXPECT_EQ(pos(F(1)), std::make_pair(870, 40));
  EXPECT_EQ(pos(F(4)), std::make_pair(870, 40 + 3 * 207));
  EXPECT_EQ(pos(F(8)), std::make_pair(946, 40 + 3 * 207));
  EXPECT_EQ(pos(T(20)), std::make_pair(784, 502));
}

// 087: with the waste alone, the waste lies in the stock's place and the stock off the table at
// (-1000, -1000), which counts as shown.
TEST_F(Arrangements081To101Test, WasteAloneTakesTheStocksPlace) {
  layOut(kCases[8], {1024, 768});
  EXPECT_EQ(pos(kStock), std::make_pair(232, 161));
  EXPECT_EQ(pos(kWaste), std::make_pair(232, 282));
  EXPECT_EQ(pos(R(1)), std::make_pair(334, 161));
  layOut({87, 2, 8, 5, 1, 0, "W", {{381, 2}, {10, 0}, {11, 1}}}, {1024, 768});
  EXPECT_EQ(pos(kWaste), std::make_pair(232, 161));
  EXPECT_EQ(pos(kStock), std::make_pair(-1000, -1000));
  EXPECT_FALSE(table::isHidden(pos(kStock).first));
}

// 086: the reserves on the lowest row that fits: 768 - 5 - 96, and the status bar's height less.
TEST_F(Arrangements081To101Test, ReservesOnTheBottomLimit) {
  layOut(kCases[7], {1024, 768});
  EXPECT_EQ(pos(R(1)), std::make_pair(pos(T(2)).first, 667));
  EXPECT_EQ(pos(R(6)), std::make_pair(pos(T(7)).first, 667));
  host.statusBar = true;
  host.statusH = 20;
  host.statusTop = 748;
  layOut(kCases[7], {1024, 768});
  EXPECT_EQ(pos(R(1)).second, 647);
}

// 094 and 095: three rows of three or four, the side-gap search as for the 4 x 4 grid.
TEST_F(Arrangements081To101Test, ThreeRowsWithTheSideGapSearch) {
  layOut(kCases[15], {1024, 768});
  EXPECT_EQ(pos(T(1)), std::make_pair(389, 239));
  EXPECT_EQ(pos(T(9)), std::make_pair(389 + 2 * 81, 239 + 2 * 106));
  EXPECT_EQ(pos(kStock), std::make_pair(389 - 141, 345));
  EXPECT_EQ(pos(kWaste2), std::make_pair(389 + 162 + 141, 345));
  EXPECT_TRUE(table::isHidden(pos(kWaste).first));
  layOut(kCases[16], {1024, 768});
  EXPECT_EQ(pos(T(12)), std::make_pair(349 + 3 * 81, 239 + 2 * 106));
  EXPECT_EQ(pos(kWaste2), std::make_pair(349 + 243 + 141, 345));
  // Narrow: the grid moves right to W + LM + 15 and the stock keeps 15 pixels from it.
  layOut(kCases[16], {400, 768});
  EXPECT_EQ(pos(T(1)).first, 71 + 12 + 15);
  EXPECT_EQ(pos(kStock).first, 71 + 12 + 15 - 71 - 15);
}

// 081: the first pile and the foundations take their x from the stock, or from the waste when the
// game has no stock pile.
TEST_F(Arrangements081To101Test, FourRowsBesideTheStockOrWaste) {
  layOut(kCases[0], {1024, 768});
  EXPECT_EQ(pos(kStock), std::make_pair(174, pos(T(6)).second + 53));
  EXPECT_EQ(pos(T(1)).first, 174 + 111);
  EXPECT_EQ(pos(F(1)), std::make_pair(285 + 4 * 76 + 116, pos(T(1)).second));
  EXPECT_EQ(pos(F(8)), std::make_pair(705 + 76, pos(T(16)).second));
  layOut(kCases[1], {1024, 768});
  EXPECT_EQ(pos(kWaste).first, 174);
  EXPECT_TRUE(table::isHidden(pos(kStock).first));
}

}  // namespace
