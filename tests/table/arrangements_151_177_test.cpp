#include "table/arrangements_151_177.h"

#include <gtest/gtest.h>

#include "arrangement_check.h"

namespace {

using namespace table;
using testsupport::ArrangementRow;

// One game a code: stock group, foundations, tableau, reserves, second wastes.
const ArrangementRow kCases[] = {
    {151, 2, 8, 22, 4, 0, "Stock"},
    {152, 0, 4, 7, 1, 0},
    {153, 1, 16, 8, 0, 0},
    {154, 2, 8, 32, 0, 0},
    {155, 0, 4, 40, 10, 0},
    {156, 2, 8, 5, 0, 0},
    {157, 2, 12, 12, 0, 0},
    {158, 2, 16, 8, 1, 0},
    {159, 1, 4, 40, 8, 0},
    {160, 2, 8, 4, 0, 0},
    {161, 0, 8, 24, 0, 0},
    {162, 0, 8, 28, 0, 0},
    {163, 1, 0, 4, 0, 0},
    {164, 1, 8, 12, 1, 0},
    {165, 1, 8, 6, 0, 0},
    {166, 0, 0, 16, 0, 0},
    {167, 0, 5, 10, 0, 0},
    {168, 1, 8, 10, 0, 0},
    {169, 1, 8, 24, 8, 0},
    {170, 1, 8, 8, 8, 0},
    {171, 2, 8, 22, 0, 0},
    {172, 1, 1, 9, 0, 0},
    {173, 1, 8, 6, 8, 0},
    {174, 1, 16, 9, 8, 0},
    {175, 2, 1, 9, 0, 0},
    {176, 2, 8, 4, 0, 0},
    {177, 2, 4, 16, 0, 0},
};

class Arrangements151To177Test : public testsupport::LayoutTest, public testing::WithParamInterface<ArrangementRow> {
 protected:
  void SetUp() override {
    LayoutTest::SetUp();
    setRule(10, 1);
    setRule(11, 1);
  }
};

TEST_P(Arrangements151To177Test, EveryPileInPlayIsShownInsideTheTableAndApart) {
  testsupport::checkArrangement(host, GetParam(), 1280, 1024, true);
  testsupport::checkArrangement(host, GetParam(), 1024, 768, false);
}

INSTANTIATE_TEST_SUITE_P(Codes, Arrangements151To177Test, testing::ValuesIn(kCases));

using Arrangements151To177Golden = Arrangements151To177Test;

// With exactly four tableau piles 153 puts them under F3..F6, the waste at the stock's place and
// the stock off the table (shown, out of sight); any other count keeps the stock and lays eight.
TEST_F(Arrangements151To177Golden, Code153FourPilesOrEight) {
  fnLayoutPiles(testsupport::layoutInputs(host, "1005", 2, "1001", 16, "1153", 4));
  EXPECT_EQ(pileX(Group::Tableau, 0), pileX(Group::Foundation, 2));
  EXPECT_EQ(at(Group::Stock, 0), std::make_pair(-1000, -1000));
  // x0 = half(1022 - 639 - 100) = 141.
  EXPECT_EQ(at(Group::Stock, 1), std::make_pair(141, 25));
  EXPECT_TRUE(isHidden(pileX(Group::Tableau, 4)));

  fnLayoutPiles(testsupport::layoutInputs(host, "1005", 2, "1001", 16, "1153", 6));
  EXPECT_EQ(at(Group::Stock, 0), std::make_pair(141, 25));
  EXPECT_EQ(pileX(Group::Tableau, 0), pileX(Group::Foundation, 0));
  EXPECT_EQ(pileY(Group::Tableau, 7), 25 + 2 * (96 + 26));
}

// 162 fills four rows of seven from x 5; with thirty piles the 29th and 30th lie under T22, T23.
TEST_F(Arrangements151To177Golden, Code162FifthRow) {
  fnLayoutPiles(testsupport::layoutInputs(host, "0000", 0, "1001", 8, "1162", 30));
  EXPECT_EQ(at(Group::Tableau, 0), std::make_pair(5, 6 + 96 + 3));
  EXPECT_EQ(pileX(Group::Tableau, 1), 5 + 142);  // 2W apart on a screen over 699 pixels
  EXPECT_EQ(at(Group::Tableau, 28), std::make_pair(5, 6 + 5 * 99));
  EXPECT_EQ(at(Group::Tableau, 29), std::make_pair(5 + 142, 6 + 5 * 99));
  EXPECT_TRUE(isHidden(pileX(Group::Tableau, 30)));
  fnLayoutPiles(testsupport::layoutInputs(host, "0000", 0, "1001", 8, "1162", 28));
  EXPECT_TRUE(isHidden(pileX(Group::Tableau, 28)));
}

// 155's gap follows the form height: 5 at 609 pixels, 7 at 610.
TEST_F(Arrangements151To177Golden, Code155GapByFormHeight) {
  for (const auto& [height, gap] : {std::pair{609, 5}, std::pair{610, 7}}) {
    host.fillScreen(1024, height);
    fnLayoutPiles(testsupport::layoutInputs(host, "0000", 0, "1001", 4, "1155", 40, "1001", 10));
    EXPECT_EQ(pileX(Group::Tableau, 1) - pileX(Group::Tableau, 0), 71 + gap) << height;
  }
}

// A narrow table: 164 starts at 3n instead of below 2n.
TEST_F(Arrangements151To177Golden, Code164NarrowStart) {
  LayoutInputs in = testsupport::layoutInputs(host, "1005", 1, "1001", 8, "1164", 12, "1001", 1);
  in.playWidth = 600;
  fnLayoutPiles(in);
  EXPECT_EQ(pileX(Group::Foundation, 0), 24);
  EXPECT_EQ(pileX(Group::Stock, 0), 24 - 16);
}

TEST_F(Arrangements151To177Golden, Codes146And173AreOnePicture) {
  fnLayoutPiles(testsupport::layoutInputs(host, "1005", 1, "1001", 8, "1146", 6, "1001", 8));
  const auto t1 = at(Group::Tableau, 0), r8 = at(Group::Reserve, 7), stock = at(Group::Stock, 0);
  fnLayoutPiles(testsupport::layoutInputs(host, "1005", 1, "1001", 8, "1173", 6, "1001", 8));
  EXPECT_EQ(at(Group::Tableau, 0), t1);
  EXPECT_EQ(at(Group::Reserve, 7), r8);
  EXPECT_EQ(at(Group::Stock, 0), stock);
}

TEST_F(Arrangements151To177Golden, DegenerateInputs) {
  for (const ArrangementEntry& row : arrangements151To177()) testsupport::checkDegenerateInputs(host, row.code);
}

}  // namespace
