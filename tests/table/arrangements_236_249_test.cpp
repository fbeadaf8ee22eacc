#include "table/arrangements_236_249.h"

#include <gtest/gtest.h>

#include <vector>

#include "arrangement_check.h"

namespace {

using namespace table;
using testsupport::ArrangementRow;

// One game a code: stock group, foundations, tableau, reserves, second wastes.
const ArrangementRow kCases[] = {
    {236, 2, 16, 13, 0, 0},
    {237, 2, 2, 13, 0, 0, "F1"},
    {238, 2, 16, 13, 0, 0},
    {239, 2, 1, 13, 0, 0},
    {240, 2, 1, 4, 0, 0},
    {241, 2, 1, 8, 0, 0},
    {243, 2, 10, 6, 1, 0},
    {243, 2, 8, 6, 1, 0},
    {244, 1, 4, 10, 0, 0},
    {245, 2, 12, 0, 0, 0},
    {246, 0, 4, 17, 0, 1, "F1 F2 F3 F4"},
    {247, 1, 16, 32, 0, 0},
    {248, 1, 16, 1, 0, 0},
    {249, 0, 0, 4, 0, 0},
};

class Arrangements236To249Test : public testsupport::LayoutTest, public testing::WithParamInterface<ArrangementRow> {
 protected:
  void SetUp() override {
    LayoutTest::SetUp();
    setRule(10, 1);
    setRule(11, 1);
    model::MainGame().slot(model::Slot::RowStepX) = 12;
    model::MainGame().slot(model::Slot::RowGap) = 2;
  }
};

TEST_P(Arrangements236To249Test, EveryPileInPlayIsShownInsideTheTableAndApart) {
  testsupport::checkArrangement(host, GetParam(), 1280, 1024, true);
  testsupport::checkArrangement(host, GetParam(), 1024, 768, false);
}

INSTANTIATE_TEST_SUITE_P(Codes, Arrangements236To249Test, testing::ValuesIn(kCases));

using Arrangements236To249Golden = Arrangements236To249Test;

std::vector<int> allPositions() {
  std::vector<int> all;
  for (Group group : {Group::Stock, Group::Foundation, Group::Tableau, Group::Reserve})
    for (int i = 0; i < groupSize(group); ++i) {
      all.push_back(pileX(group, i));
      all.push_back(pileY(group, i));
    }
  return all;
}

// 236 and 238 are one arrangement. The foundations' base is the stock's y (Top + 25) on screens
// over 609 pixels and Top + 10 below; under 500 the stock moves down to Top + 35 and the row
// starts l + 11 left of the stock.
TEST_F(Arrangements236To249Golden, Codes236And238AtThreeScreenHeights) {
  struct Row {
    int height, stockY, base, shift;
  };
  const Row rows[] = {{610, 25, 25, 0}, {600, 25, 10, 15}, {480, 35, 10, 12 + 11}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.height);
    host.fillScreen(1024, row.height);
    fnLayoutPiles(testsupport::layoutInputs(host, "1005", 2, "1001", 16, "1236", 13));
    const std::vector<int> first = allPositions();
    fnLayoutPiles(testsupport::layoutInputs(host, "1005", 2, "1001", 16, "1238", 13));
    EXPECT_EQ(allPositions(), first);
    EXPECT_EQ(pileY(Group::Stock, 0), row.stockY);
    EXPECT_EQ(pileY(Group::Foundation, 0), row.base);
    EXPECT_EQ(pileX(Group::Tableau, 0), pileX(Group::Stock, 0) - row.shift);
    EXPECT_EQ(pileX(Group::Foundation, 0), pileX(Group::Tableau, 5));  // over T(n - 7)
  }
}

// 1024 x 768: x = half(1022 - 284 - 6) = 366; y = trunc((767 - 384 - 6 - 15) / 2) = 181 with
// m = 4 + 0 + 0. A narrow table starts the column at 5 on screens over 699 pixels, else at 2.
TEST_F(Arrangements236To249Golden, Code249Column) {
  fnLayoutPiles(testsupport::layoutInputs(host, "0000", 0, "0000", 0, "1249", 4));
  EXPECT_EQ(at(Group::Tableau, 0), std::make_pair(366, 181));
  EXPECT_EQ(at(Group::Tableau, 3), std::make_pair(366, 181 + 3 * 98));
  for (const auto& [height, x] : {std::pair{700, 5}, std::pair{699, 2}}) {
    host.fillScreen(200, height);
    fnLayoutPiles(testsupport::layoutInputs(host, "0000", 0, "0000", 0, "1249", 4));
    EXPECT_EQ(pileX(Group::Tableau, 0), x) << height;
  }
}

// 237 places only the second foundation.
TEST_F(Arrangements236To249Golden, Code237PlacesTheSecondFoundationOnly) {
  fnLayoutPiles(testsupport::layoutInputs(host, "1005", 2, "1001", 2, "1237", 13));
  EXPECT_TRUE(isHidden(pileX(Group::Foundation, 0)));
  // F2.x = half(1022 - 497 - 30) + 3W + 2k = 247 + 223; F2.y = half(767 - 384 - 80 - 30) = 136.
  EXPECT_EQ(at(Group::Foundation, 1), std::make_pair(247 + 223, 136));
}

// Without tableau piles 243 has no row to spread; the reserve and stock still find their place.
TEST_F(Arrangements236To249Golden, Code243WithoutTableau) {
  fnLayoutPiles(testsupport::layoutInputs(host, "1005", 2, "1001", 16, "1243", 0, "1001", 1));
  EXPECT_TRUE(isHidden(pileX(Group::Tableau, 0)));
  EXPECT_FALSE(isHidden(pileX(Group::Reserve, 0)));
  EXPECT_FALSE(isHidden(pileX(Group::Stock, 0)));
}

TEST_F(Arrangements236To249Golden, DegenerateInputs) {
  for (const ArrangementEntry& row : arrangements236To249()) testsupport::checkDegenerateInputs(host, row.code);
}

}  // namespace
