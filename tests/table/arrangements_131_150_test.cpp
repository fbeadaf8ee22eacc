#include "table/arrangements_131_150.h"

#include <gtest/gtest.h>

#include "arrangement_check.h"
#include "model/settings_record.h"

namespace {

using namespace table;
using testsupport::ArrangementRow;

// One game a code: stock group, foundations, tableau, reserves, second wastes.
const ArrangementRow kCases[] = {
    {131, 0, 0, 13, 0, 0},
    {132, 1, 6, 12, 0, 0},
    {133, 1, 13, 1, 0, 1, "F1"},
    {134, 2, 0, 8, 0, 0},
    {135, 1, 8, 4, 2, 0},
    {136, 0, 0, 13, 0, 0},
    {137, 2, 8, 8, 0, 0},
    {138, 1, 8, 8, 8, 0},
    {139, 2, 8, 24, 8, 0},
    {140, 2, 13, 0, 0, 0},
    {141, 0, 0, 13, 0, 1},
    {142, 1, 0, 17, 0, 1},
    {143, 2, 8, 8, 3, 0, "Stock"},
    {144, 0, 0, 6, 0, 0},
    {145, 1, 0, 21, 0, 1},
    {146, 1, 8, 6, 8, 0},
    {147, 2, 4, 4, 3, 0},
    {148, 2, 8, 20, 0, 0},
    {149, 1, 0, 25, 8, 0},
    {150, 2, 4, 8, 10, 0},
};

class Arrangements131To150Test : public testsupport::LayoutTest, public testing::WithParamInterface<ArrangementRow> {
 protected:
  void SetUp() override {
    LayoutTest::SetUp();
    setRule(10, 1);
    setRule(11, 1);
    model::MainGame().slot(model::Slot::RowStepX) = 12;
    model::MainGame().slot(model::Slot::RowStepY) = 8;
    model::MainGame().slot(model::Slot::RowGap) = 2;
  }
};

TEST_P(Arrangements131To150Test, EveryPileInPlayIsShownInsideTheTableAndApart) {
  testsupport::checkArrangement(host, GetParam(), 1280, 1024, true);
  testsupport::checkArrangement(host, GetParam(), 1024, 768, false);
}

INSTANTIATE_TEST_SUITE_P(Codes, Arrangements131To150Test, testing::ValuesIn(kCases));

using Arrangements131To150Golden = Arrangements131To150Test;

// 1024 x 768: m = 60, l = 40; x0 = half(1022 - 355 - 300) = 183; y0 = half(767 - 288 - 80) = 199.
// A short play area starts the rows at Top + 22.
TEST_F(Arrangements131To150Golden, Code131) {
  fnLayoutPiles(testsupport::layoutInputs(host, "0000", 0, "0000", 0, "1131", 13));
  EXPECT_EQ(at(Group::Tableau, 0), std::make_pair(183, 199));
  EXPECT_EQ(at(Group::Tableau, 11), std::make_pair(183 + 3 * 131, 199 + 2 * 136));
  EXPECT_EQ(at(Group::Tableau, 12), std::make_pair(183 + 3 * 131 + 71 + 120, 199 + 2 * 136));
  LayoutInputs in = testsupport::layoutInputs(host, "0000", 0, "0000", 0, "1131", 13);
  in.playHeight = 200;
  fnLayoutPiles(in);
  EXPECT_EQ(pileY(Group::Tableau, 0), 22);
}

// The foundation row is as long as the game's foundation count.
TEST_F(Arrangements131To150Golden, Code132FoundationRowFollowsTheCount) {
  for (int count : {2, 6, 9}) {
    fnLayoutPiles(testsupport::layoutInputs(host, "1005", 1, "1001", count, "1132", 12));
    EXPECT_FALSE(isHidden(pileX(Group::Foundation, count - 1))) << count;
    EXPECT_TRUE(isHidden(pileX(Group::Foundation, count))) << count;
    EXPECT_FALSE(isHidden(pileX(Group::Tableau, 11))) << count;
  }
}

// The irregular-piles look widens the gaps of the row of thirteen from 2 to 4.
TEST_F(Arrangements131To150Golden, Code141GapFollowsTheIrregularPilesLook) {
  fnLayoutPiles(testsupport::layoutInputs(host, "0000", 0, "0000", 0, "1141", 13));
  EXPECT_EQ(pileX(Group::Tableau, 1) - pileX(Group::Tableau, 0), 73);
  model::fnSetSetting(model::Setting::IrregularPiles, 1, "Y");
  fnLayoutPiles(testsupport::layoutInputs(host, "0000", 0, "0000", 0, "1141", 13));
  EXPECT_EQ(pileX(Group::Tableau, 1) - pileX(Group::Tableau, 0), 75);
  EXPECT_EQ(pileX(Group::Stock, 2), pileX(Group::Tableau, 12));
}

TEST_F(Arrangements131To150Golden, DegenerateInputs) {
  for (const ArrangementEntry& row : arrangements131To150()) testsupport::checkDegenerateInputs(host, row.code);
}

}  // namespace
