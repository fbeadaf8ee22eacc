#include "table/arrangements_104_122.h"

#include <gtest/gtest.h>

#include "arrangement_check.h"
#include "table/card_metrics.h"

namespace {

using namespace table;
using testsupport::ArrangementRow;

// Each foundation of the second and fourth rows lies 18 pixels under the one above it.
const char* const kStackedFoundations = "F1/F5 F2/F6 F3/F7 F4/F8 F9/F13 F10/F14 F11/F15 F12/F16";

// One game a code: stock group, foundations, tableau, reserves, second wastes.
const ArrangementRow kCases[] = {
    {104, 2, 1, 7, 0, 0},
    {105, 2, 16, 8, 0, 0, "Stock"},
    {106, 2, 4, 8, 1, 0},
    {107, 2, 8, 9, 0, 0},
    {109, 2, 8, 12, 1, 0},
    {110, 2, 4, 4, 0, 0},
    {111, 1, 0, 4, 0, 1},
    {112, 1, 4, 8, 0, 0},
    {113, 0, 8, 12, 4, 0},
    {114, 0, 8, 13, 4, 0},
    {115, 2, 8, 28, 0, 0},
    {116, 2, 16, 16, 0, 0, "", kStackedFoundations},
    {117, 1, 8, 16, 0, 0},
    {118, 1, 0, 4, 0, 0},
    {118, 0, 0, 4, 0, 1},
    {119, 3, 0, 28, 0, 1},
    {120, 2, 5, 5, 0, 0},
    {121, 1, 0, 25, 4, 1},
    {122, 3, 0, 9, 0, 1},
    {122, 2, 4, 9, 0, 0, "F1 F2 F3 F4"},
};

class Arrangements104To122Test : public testsupport::LayoutTest, public testing::WithParamInterface<ArrangementRow> {
 protected:
  void SetUp() override {
    LayoutTest::SetUp();
    setRule(10, 1);
    setRule(11, 1);
    model::MainGame().slot(model::Slot::RowGap) = 2;
  }
};

TEST_P(Arrangements104To122Test, EveryPileInPlayIsShownInsideTheTableAndApart) {
  testsupport::checkArrangement(host, GetParam(), 1280, 1024, true);
  testsupport::checkArrangement(host, GetParam(), 1024, 768, false);
}

INSTANTIATE_TEST_SUITE_P(Codes, Arrangements104To122Test, testing::ValuesIn(kCases));

using Arrangements104To122Golden = Arrangements104To122Test;

// 1024 x 768, "B" cards 71 x 96: n = trunc(96 / 2.5) = 38; x0 = half(1022 - 213 - 76) = 366;
// y0 = half(767 - 288 - 76 - 20) = 191.
TEST_F(Arrangements104To122Golden, Code104) {
  fnLayoutPiles(testsupport::layoutInputs(host, "1005", 2, "1001", 1, "1104", 7));
  EXPECT_EQ(at(Group::Tableau, 0), std::make_pair(366, 191));
  EXPECT_EQ(at(Group::Tableau, 6), std::make_pair(366 + 2 * 109, 191 + 2 * 134));
  EXPECT_EQ(at(Group::Foundation, 0), std::make_pair(366 + 109, 191 + 2 * 134 - 67));
  EXPECT_EQ(at(Group::Stock, 0), std::make_pair(half(366 - 71), 191 + 134 - 48 - 20));
  EXPECT_EQ(at(Group::Stock, 1), std::make_pair(half(366 - 71), 191 + 134 + 48 + 20));
}

// The 3 x 3 grid: x0 = half(1022 - 213 - 30) = 389, side gap 70; y0 = half(767 - 288 - 30) = 224.
// A narrow table: the gap falls to 35 and 15, then the grid moves to W + LM + 15.
TEST_F(Arrangements104To122Golden, Code122SideGap) {
  fnLayoutPiles(testsupport::layoutInputs(host, "1005", 3, "1001", 4, "1122", 9, "0000", 0, "0000", 1));
  EXPECT_EQ(at(Group::Tableau, 0), std::make_pair(389, 224));
  EXPECT_EQ(at(Group::Stock, 2), std::make_pair(389 + 2 * 81 + 71 + 70, 224 + 106));
  EXPECT_EQ(at(Group::Stock, 0), std::make_pair(389 - 71 - 70, 224 + 106 - 48 - 15));
  EXPECT_EQ(at(Group::Stock, 1), std::make_pair(389 - 71 - 70, 224 + 106 - 48 - 15 + 96 + 15));
  for (int f = 0; f < 4; ++f) EXPECT_TRUE(isHidden(pileX(Group::Foundation, f))) << f;

  struct Row {
    int width, x0, gap;
  };
  // x0 = half(width - 2 - 243); a gap fits when x0 - 71 - gap - 10 >= 0.
  const int narrowMargin = 3 + ShadowOffset() + 15;
  const Row rows[] = {{547, 151, 70}, {545, 150, 35}, {477, 116, 35}, {475, 115, 15},
                      {437, 96, 15},  {435, 71 + 15 + narrowMargin, 15}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.width);
    LayoutInputs in = testsupport::layoutInputs(host, "1005", 3, "1001", 4, "1122", 9);
    in.playWidth = row.width;
    fnLayoutPiles(in);
    EXPECT_EQ(pileX(Group::Tableau, 0), row.x0);
    EXPECT_EQ(pileX(Group::Stock, 0), row.x0 - 71 - row.gap);
    EXPECT_EQ(pileX(Group::Stock, 2), row.x0 + 2 * 81 + 71 + row.gap);
  }
}

// 118 places the stock with no fifth group, the second waste with one, and neither with two.
TEST_F(Arrangements104To122Golden, Code118StockOrSecondWaste) {
  struct Row {
    int stock, fifth;
    bool stockShown, waste2Shown;
  };
  for (const Row& row : {Row{1, 0, true, false}, Row{2, 1, false, true}, Row{2, 2, false, false}, Row{0, 0, false, false}}) {
    SCOPED_TRACE(testing::Message() << row.stock << "/" << row.fifth);
    fnLayoutPiles(testsupport::layoutInputs(host, "1005", row.stock, "0000", 0, "1118", 4, "0000", 0, "0000", row.fifth));
    EXPECT_EQ(!isHidden(pileX(Group::Stock, 0)), row.stockShown);
    EXPECT_EQ(!isHidden(pileX(Group::Stock, 2)), row.waste2Shown);
    const int placeX = pileX(Group::Tableau, 0) + 6 * (71 + 2);
    if (row.stockShown) EXPECT_EQ(pileX(Group::Stock, 0), placeX);
    if (row.waste2Shown) EXPECT_EQ(pileX(Group::Stock, 2), placeX);
  }
}

// 116 takes its stock row from the form height: a short form puts it near the top whatever the
// play height.
TEST_F(Arrangements104To122Golden, Code116StockFromTheFormHeight) {
  LayoutInputs in = testsupport::layoutInputs(host, "1005", 2, "1001", 16, "1116", 16);
  fnLayoutPiles(in);
  const int tall = pileY(Group::Tableau, 0);
  EXPECT_EQ(tall, half(768 - 480 - 30) - 15 - 15);
  EXPECT_EQ(pileY(Group::Stock, 0), pileY(Group::Tableau, 4));
  in.playHeight = 2000;  // a taller play area changes nothing
  fnLayoutPiles(in);
  EXPECT_EQ(pileY(Group::Tableau, 0), tall);
}

TEST_F(Arrangements104To122Golden, DegenerateInputs) {
  for (const ArrangementEntry& row : arrangements104To122()) testsupport::checkDegenerateInputs(host, row.code);
}

}  // namespace
