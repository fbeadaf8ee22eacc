// Arrangements 123 to 130 and 178: grids, columns, two rows under ten foundations and the two rings
// of eight. Golden positions for a 1024 x 768 window under a 30-pixel toolbar with "B" cards
// (71 x 96): layout width 1022, Top 30, layout height 737, Row1Y 40.
#include <vector>

#include "arrangement_fixture.h"

namespace {

using namespace testsupport;
using table::Group;
using GridArrangementTest = ArrangementTest;

const std::vector<ArrangementCase> kCases = {
    {123, 3, 0, 16, 0, 1, "2"}, {123, 0, 0, 16, 0, 0, ""}, {124, 0, 0, 9, 0, 0, ""},
    {125, 3, 0, 25, 0, 1, "2"}, {125, 0, 0, 25, 0, 0, ""}, {126, 0, 0, 13, 0, 0, ""},
    {127, 3, 0, 4, 0, 1, "2"},  {128, 3, 0, 5, 0, 1, "2"},  {129, 3, 0, 3, 0, 1, "2"},
    {130, 0, 10, 20, 0, 0, ""}, {178, 2, 16, 8, 0, 0, "SW"},
};

TEST_F(GridArrangementTest, EveryPileInPlayLiesInsideTheTableWithoutOverlap) { expectEveryCaseLaidOutInside(kCases); }

TEST_F(GridArrangementTest, DegenerateCountsAndWindowsEnd) {
  for (int code : {123, 124, 125, 126, 127, 128, 129, 130, 178}) expectDegenerateInputsEnd(code);
}

// Clock: k = 5; x0 = half(1022 - 355 - 20) = 323, the top row at 30 + half(737 - 288 - 10) = 249;
// rows of 4, 5 and 4 with the short rows half a step in.
TEST_F(GridArrangementTest, ClockRowsOf454) {
  // The rows lie 15 pixels further apart than the piles in a row: room for the pile numbers.
  layOut(kCases[5], {1024, 768});
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(pos(T(1 + i)), std::make_pair(361 + 76 * i, 234)) << i;
    EXPECT_EQ(pos(T(10 + i)), std::make_pair(361 + 76 * i, 234 + 2 * 116)) << i;
  }
  for (int i = 0; i < 5; ++i) EXPECT_EQ(pos(T(5 + i)), std::make_pair(323 + 76 * i, 350)) << i;
  // A window under 500 pixels high closes the gaps to 3.
  layOut(kCases[5], {800, 480});
  EXPECT_EQ(pos(T(6)).first - pos(T(5)).first, 74);
  EXPECT_EQ(pos(T(5)).second - pos(T(1)).second, 114);
}

// 123 with a second waste on a window under 500 pixels high: 1-pixel gaps, the waste 2W + 1 right
// of the fourth column, halfway between rows 2 and 3. Layout width 788, layout height 449.
TEST_F(GridArrangementTest, GridWithSecondWasteOnALowWindow) {
  layOut(kCases[0], {800, 480});
  EXPECT_EQ(pos(T(1)), std::make_pair(174, 30 + (449 - 384 - 3) / 2));
  EXPECT_EQ(pos(T(16)), std::make_pair(174 + 3 * 72, 61 + 3 * 97));
  EXPECT_EQ(pos(kWaste2), std::make_pair(174 + 3 * 72 + 1 + 142, 61 + 97 + 48));
  // Without a second waste the grid is centred with 10-pixel gaps and no waste is placed.
  layOut(kCases[1], {1024, 768});
  EXPECT_EQ(pos(T(1)), std::make_pair((1022 - 284 - 30 - 10) / 2, 30 + (737 - 384 - 30) / 2));
  EXPECT_TRUE(table::isHidden(pos(kWaste2).first));
}

// Columns: 127 of four at half(1022 - 568 - 30) = 212, 128 of five at half(1022 - 710 - 24) = 144,
// 129 of three at half(1022 - 426 - 20) = 288; the second waste 7, 9 or 5 card widths right.
TEST_F(GridArrangementTest, ColumnsWithTheSecondWasteBeside) {
  layOut(kCases[6], {1024, 768});
  EXPECT_EQ(pos(T(1)), std::make_pair(212, 30 + (737 - 384 - 15) / 2));
  EXPECT_EQ(pos(T(4)), std::make_pair(212, 199 + 3 * 101));
  EXPECT_EQ(pos(kWaste2), std::make_pair(212 + 5 + 7 * 71, 199 + 101 + 50));
  layOut(kCases[7], {1024, 768});
  EXPECT_EQ(pos(T(1)), std::make_pair(144, 30 + (737 - 480 - 12) / 2));
  EXPECT_EQ(pos(kWaste2), std::make_pair(144 + 3 + 9 * 71, 152 + 2 * 99));
  layOut(kCases[8], {1024, 768});
  EXPECT_EQ(pos(T(1)), std::make_pair(288, 30 + (737 - 288 - 10) / 2));
  EXPECT_EQ(pos(kWaste2), std::make_pair(288 + 5 + 5 * 71, 249 + 101));
}

// 130: the second tableau row 60 pixels below the first, both under the ten foundations.
TEST_F(GridArrangementTest, TwoRowsUnderTenFoundations) {
  layOut(kCases[9], {1024, 768});
  EXPECT_EQ(pos(F(1)), std::make_pair(133, 209));
  EXPECT_EQ(pos(F(10)), std::make_pair(133 + 9 * 76, 209));
  EXPECT_EQ(pos(T(1)), std::make_pair(133, 320));
  EXPECT_EQ(pos(T(20)), std::make_pair(133 + 9 * 76, 320 + 96 + 60));
}

// 178: k = 5, j = 32; the stock's first x half(1022 - 568 - 35 - 15) - 71 - 20 = 111 and first y
// 30 + half(737 - 384 - 96) = 158 place the tableau row and the rings; the stock and waste end
// above and below the middle of the first ring.
TEST_F(GridArrangementTest, TableauRowUnderTwoRings) {
  layOut(kCases[10], {1024, 768});
  EXPECT_EQ(pos(T(1)), std::make_pair(212, 542));
  EXPECT_EQ(pos(T(8)), std::make_pair(212 + 7 * 76, 542));
  const std::pair<int, int> ringA[] = {{326, 158}, {402, 190}, {437, 291}, {402, 392},
                                       {326, 427}, {250, 392}, {215, 291}, {250, 190}};
  for (int j = 0; j < 8; ++j) {
    EXPECT_EQ(pos(F(1 + j)), ringA[j]) << "F" << 1 + j;
    EXPECT_EQ(pos(F(9 + j)), std::make_pair(ringA[j].first + 4 * 76, ringA[j].second)) << "F" << 9 + j;
  }
  EXPECT_EQ(pos(kStock), std::make_pair(111, 291 - 48 - 8));
  EXPECT_EQ(pos(kWaste), std::make_pair(111, 291 + 48 + 8));
}

}  // namespace
