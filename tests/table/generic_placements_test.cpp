// Golden rows of the generic group placements. Every expected position below was worked out by
// hand from the placement rules, for "B" cards (71 x 96) with the 9-pixel shadow.
#include "table/generic_placements.h"

#include <gtest/gtest.h>

#include <vector>

#include "layout_fixture.h"
#include "table/pile_layout.h"

namespace {

using namespace table;
using testsupport::layoutInputs;

struct Place {
  Group group;
  int index;
  int x, y;
};

class GenericPlacementsTest : public testsupport::LayoutTest {
 protected:
  void expectPlaces(const std::vector<Place>& places) {
    for (const Place& p : places) {
      SCOPED_TRACE(testing::Message() << "group " << static_cast<int>(p.group) << " pile " << p.index);
      EXPECT_EQ(at(p.group, p.index), std::make_pair(p.x, p.y));
    }
  }
  static std::vector<Place> row(Group group, int count, int x, int y, int step) {
    std::vector<Place> places;
    for (int i = 0; i < count; ++i) places.push_back({group, i, x + i * step, y});
    return places;
  }
  static void append(std::vector<Place>& to, const std::vector<Place>& more) { to.insert(to.end(), more.begin(), more.end()); }
};

// A Klondike table: AW = 1022, Row1Y = 10 + 15 (stock row "1"), Row2Y = 131; LM = 5 + 9 + 15.
// Tableau 001: g = trunc(525 / 8) = 65 -> 20, T1.x = half(1022 - 497 - 120) = 202.
TEST_F(GenericPlacementsTest, KlondikeStockOnTableauFoundationsOverTheLastPiles) {
  setRule(10, 1);
  setRule(11, 1);
  fnLayoutPiles(layoutInputs(host, "1004", 2, "1007", 4, "2001", 7));
  std::vector<Place> expected = row(Group::Tableau, 7, 202, 131, 91);
  append(expected, {{Group::Stock, 0, 202, 25}, {Group::Stock, 1, 293, 25}});
  append(expected, row(Group::Foundation, 4, 475, 25, 91));
  expectPlaces(expected);
  EXPECT_TRUE(isHidden(pileX(Group::Tableau, 7)));
  EXPECT_TRUE(isHidden(pileX(Group::Foundation, 4)));
  EXPECT_TRUE(isHidden(pileX(Group::Stock, 2)));
}

// FreeCell: no stock, so Row1Y = 10, Row2Y = 116 and LM = 5. Foundations 008 from
// 1022 - 71 - 5 - 5 = 941 leftwards by 76; reserves 005 from LM by 76.
TEST_F(GenericPlacementsTest, FreeCellReservesFromTheMarginFoundationsRightAligned) {
  EXPECT_EQ(fnLayoutPiles(layoutInputs(host, "0000", 0, "1008", 4, "2001", 8, "1005", 4)), 1);
  std::vector<Place> expected = row(Group::Tableau, 8, 157, 116, 91);
  append(expected, row(Group::Foundation, 4, 713, 10, 76));
  append(expected, row(Group::Reserve, 4, 5, 10, 76));
  expectPlaces(expected);
}

// Reserves 005 step W + LM = 76 while the row fits the table; a longer row closes its gaps so that
// its last pile ends inside AW = 1022: room 1022 - 5 - 71 = 946 from R1.x to the last x.
TEST_F(GenericPlacementsTest, ReserveRowTooLongForTheTableClosesItsGaps) {
  struct Case {
    int reserves, step;
  } cases[] = {{13, 76}, {14, 72}, {16, 71}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reserves);
    fnLayoutPiles(layoutInputs(host, "0000", 0, "2008", 4, "3001", 6, "1005", c.reserves));
    expectPlaces(row(Group::Reserve, c.reserves, 5, 10, c.step));
  }
}

// Foundations 017 beside a stock at 19 and a waste at 105 (stock code 013): F1.x = 105 + 71 + 17 =
// 193, step W + 4 = 75, on the stock row y = 25. Eight end at 718 + 71 inside AW = 1022; a longer row
// that would not fit folds in two, the first half on the stock row, the rest 96 + 4 pixels lower.
// Eight on a 640-pixel screen stay in one row as they always were.
TEST_F(GenericPlacementsTest, FoundationsBesideTheStockFoldInTwoWhenTheRowIsTooLong) {
  struct Case {
    int foundations, firstRow;
  } cases[] = {{8, 8}, {11, 11}, {13, 7}, {16, 8}};
  setRule(10, 1);
  setRule(11, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.foundations);
    fnLayoutPiles(layoutInputs(host, "1013", 2, "1017", c.foundations, "3001", 10));
    std::vector<Place> expected = row(Group::Foundation, c.firstRow, 193, 25, 75);
    for (int i = c.firstRow; i < c.foundations; ++i) expected.push_back({Group::Foundation, i, 193 + (i - c.firstRow) * 75, 125});
    expectPlaces(expected);
  }
  host.fillScreen(640, 480);
  fnLayoutPiles(layoutInputs(host, "1013", 2, "1017", 8, "3001", 10));
  for (int i = 1; i < 8; ++i) EXPECT_EQ(pileY(Group::Foundation, i), pileY(Group::Foundation, 0)) << i;
}

// Foundations 008 right-aligned from 1022 - 71 - LM - 5. Beside a stock 005 at LM = 29 (Spider's
// table) they step 100 from 917 and must stay right of 29 + 71 + 29 = 129: eight start at 217 in one
// row, a longer row folds in two right-aligned rows, the second 96 + 10 pixels lower. Without a
// stock (LM = 5, from 941 by 76) nine still fit in one row; sixteen would run off the table and fold.
TEST_F(GenericPlacementsTest, RightAlignedFoundationsFoldInTwoWhenTheRowReachesTheStock) {
  struct Case {
    const char* stock;
    int stockPiles, foundations, y, firstRow, firstX, secondX, step;
  } cases[] = {
      {"1005", 1, 8, 25, 8, 217, 0, 100},    {"1005", 1, 9, 25, 5, 517, 617, 100},
      {"1005", 1, 13, 25, 7, 317, 417, 100}, {"1005", 1, 16, 25, 8, 217, 217, 100},
      {"0000", 0, 9, 10, 9, 333, 0, 76},     {"0000", 0, 16, 10, 8, 409, 409, 76},
  };
  setRule(10, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stockPiles << " stock pile(s), " << c.foundations << " foundations");
    fnLayoutPiles(layoutInputs(host, c.stock, c.stockPiles, "1008", c.foundations, "3001", 13));
    std::vector<Place> expected = row(Group::Foundation, c.firstRow, c.firstX, c.y, c.step);
    for (int i = c.firstRow; i < c.foundations; ++i)
      expected.push_back({Group::Foundation, i, c.secondX + (i - c.firstRow) * c.step, c.y + 106});
    expectPlaces(expected);
  }
}

// Foundation 001 spreads F piles evenly: with AW = 800 and F = 8, fg = trunc(230 / 9) = 25 and
// F1.x = 25. A tableau 013 row starts at 2 x 9 + 30 = 48 and steps W + 4.
TEST_F(GenericPlacementsTest, FoundationsSpreadOverTheWidth) {
  host.clientW = 802;
  fnLayoutPiles(layoutInputs(host, "0000", 0, "1001", 8, "2013", 4));
  std::vector<Place> expected = row(Group::Foundation, 8, 25, 10, 96);
  append(expected, row(Group::Tableau, 4, 48, 116, 75));
  expectPlaces(expected);
}

// Tableau 013 starts at 48 with or without card shadows, and at 2 x -11 + 30 = 8 on a screen
// less than 500 pixels high; a generic foundation code after it works with fg = 4 (reserve 006
// steps W + fg).
TEST_F(GenericPlacementsTest, ShadowRowStartsAt48Or8AndLeavesTheSmallestFoundationGap) {
  struct Case {
    int shadow, screenHeight, x;
  } cases[] = {{9, 768, 48}, {0, 768, 48}, {9, 480, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "shadow " << c.shadow << " screen height " << c.screenHeight);
    setShadowOffset(c.shadow);
    host.screenH = c.screenHeight;
    fnLayoutPiles(layoutInputs(host, "0000", 0, "1009", 2, "2013", 4, "3006", 3));
    const int y = pileY(Group::Tableau, 0);
    std::vector<Place> expected = row(Group::Tableau, 4, c.x, y, 75);
    append(expected, row(Group::Foundation, 2, c.x + 2 * 75, pileY(Group::Foundation, 0), 75));
    append(expected, row(Group::Reserve, 3, c.x, pileY(Group::Reserve, 0), 75));
    expectPlaces(expected);
  }
}

// Tableau 003 on a 640 x 480 screen: ColumnGap becomes 10 and LeftMargin 15 for the rest of the
// pass, which the stock code 003 and the reserve code 005 then use. AW = 628, RowSpacing 5,
// Row1Y = 20, Row2Y = 20 + 5 + 96 + 15 = 136, Row3Y = 237; g = trunc(25 / 11) -> 4,
// x = half(-3) = -1, raised to LM = 15; T1.x = 15 + 71 + 15 + 20 = 121.
TEST_F(GenericPlacementsTest, SideColumnRowOnALowScreenNarrowsTheGapsForTheWholePass) {
  host.fillScreen(640, 480);
  setRule(11, 1);
  fnLayoutPiles(layoutInputs(host, "1003", 2, "1007", 4, "2003", 7, "3005", 1));
  std::vector<Place> expected = row(Group::Tableau, 7, 121, 136, 75);
  append(expected, {{Group::Stock, 0, 30, 20}, {Group::Stock, 1, 30, 136}, {Group::Reserve, 0, 15, 237}});
  append(expected, row(Group::Foundation, 4, 346, 20, 75));
  expectPlaces(expected);
}

// Ten piles in a centred row: on a wide screen g is held at 14 (n above 8); on a 640-pixel screen
// the row does not fit and 001 starts at LM = 3 + 9, while 015 with ten piles starts at 15 with
// 3-pixel gaps (and its own rows: Row2Y = 20 + 96).
TEST_F(GenericPlacementsTest, CentredRowOfTenPiles) {
  fnLayoutPiles(layoutInputs(host, "1013", 2, "1017", 8, "2001", 10));
  expectPlaces(row(Group::Tableau, 10, 93, 131, 85));

  host.fillScreen(640, 480);
  fnLayoutPiles(layoutInputs(host, "1013", 2, "1017", 8, "2001", 10));
  expectPlaces(row(Group::Tableau, 10, 12, pileY(Group::Tableau, 0), 75));

  fnLayoutPiles(layoutInputs(host, "0000", 0, "1007", 8, "2015", 10));
  expectPlaces(row(Group::Tableau, 10, 15, 116, 74));
}

// Stock codes beside a tableau whose first pile lies at x = 202 (Klondike row, Row1Y = 25 or 10).
TEST_F(GenericPlacementsTest, StockGroupCodes) {
  struct Case {
    const char* code;
    int r10, r11, stockCount;
    std::vector<Place> places;
  };
  const std::vector<Case> cases = {
      // 005: from LM = 29, steps W + LM.
      {"1005", 1, 1, 3, {{Group::Stock, 0, 29, 25}, {Group::Stock, 1, 129, 25}, {Group::Stock, 2, 229, 25}}},
      // 013: e = half(9) = 4, stock at 19, waste W + 15 further.
      {"1013", 1, 1, 2, {{Group::Stock, 0, 19, 25}, {Group::Stock, 1, 105, 25}}},
      // 016 with the stock in use, and with only the waste.
      {"1016", 1, 0, 1, {{Group::Stock, 0, 202 - 71 - 30, 25}}},
      {"1016", 0, 1, 2, {{Group::Stock, 1, 202 - 71 - 30, 25}}},
      // 019: four column gaps.
      {"1019", 1, 0, 1, {{Group::Stock, 0, 202 - 71 - 60, 25}}},
      // 023: stock over the first pile, waste W + 18 right.
      {"1023", 1, 1, 2, {{Group::Stock, 0, 202, 25}, {Group::Stock, 1, 202 + 71 + 18, 25}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    setRule(10, c.r10);
    setRule(11, c.r11);
    fnLayoutPiles(layoutInputs(host, c.code, c.stockCount, "0000", 0, "2001", 7));
    EXPECT_EQ(pileX(Group::Tableau, 0), 202);
    expectPlaces(c.places);
  }
}

// 011 and 021 hang the waste and the stock left of a side-column row. Tableau 011:
// g = trunc(338 / 11) = 30, above 20 so 15; x = half(1022 - 30 - 15 - 639 - 105) = 116;
// T1.x = 116 + 142 + 30 + 15 + 15 = 318.
TEST_F(GenericPlacementsTest, StockLeftOfTheWaste) {
  setRule(10, 1);
  setRule(11, 1);
  fnLayoutPiles(layoutInputs(host, "1011", 2, "0000", 0, "2011", 7));
  expectPlaces(row(Group::Tableau, 7, 318, 131, 86));
  expectPlaces({{Group::Stock, 1, 318 - 71 - 45, 25}, {Group::Stock, 0, 318 - 71 - 45 - 71 - 15, 25}});

  fnLayoutPiles(layoutInputs(host, "1021", 2, "0000", 0, "2011", 7));
  expectPlaces({{Group::Stock, 1, 318 - 71 - 15, 25}, {Group::Stock, 0, 318 - 71 - 15 - 71 - 15 - 5, 25}});
}

// Tableau 010 and 018 lay rows of q = n / [376] piles; 010 puts every row on the centred rows
// from Centred3Y1 = half(767 - 288 - 20) = 229, 018 from Centred4Y1 = half(767 - 384 - 30) = 176.
TEST_F(GenericPlacementsTest, RowsOfPiles) {
  setRule(376, 2);
  fnLayoutPiles(layoutInputs(host, "0000", 0, "0000", 0, "1010", 6));
  std::vector<Place> expected = row(Group::Tableau, 3, 15, 229, 131);  // gap trunc(0.85 x 71) = 60
  for (Place p : row(Group::Tableau, 3, 15, 335, 131)) expected.push_back({p.group, p.index + 3, p.x, p.y});
  expectPlaces(expected);

  // La Belle Lucie: 18 fans in three rows of six; g = trunc(594 / 7) = 84, at least 106;
  // x0 = LM + 10 = 39.
  setRule(376, 3);
  fnLayoutPiles(layoutInputs(host, "1005", 1, "0000", 0, "1018", 18));
  for (int i = 0; i < 18; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(at(Group::Tableau, i), std::make_pair(39 + (i % 6) * 177, 176 + (i / 6) * 106));
  }
}

// Tableau 020 centres its row under the foundations: foundations 002 with fg = 4 from
// half(1022 - 284 - 12) = 363; T1.x = 363 + half(588 + 71 - 363 - 213 - 20) = 394.
TEST_F(GenericPlacementsTest, TableauUnderTheFoundations) {
  fnLayoutPiles(layoutInputs(host, "0000", 0, "1002", 4, "2020", 3));
  expectPlaces(row(Group::Foundation, 4, 363, 10, 75));
  expectPlaces(row(Group::Tableau, 3, 394, 116, 81));
}

// The second waste: below the stock, or over the second or last tableau pile.
TEST_F(GenericPlacementsTest, FifthGroupCodes) {
  setRule(10, 1);
  struct Case {
    const char* code;
    int x, y;
  } cases[] = {
      {"2016", 29, 25 + 96 + 20},  // below the stock (005 at LM = 29), row 1 + H + 20
      {"1016", 29, 96 + 20},       // row digit 1: H + 20
      {"3006", 293, 237},          // over T2 on row 3
      {"0007", 748, 0},            // over T7; digit 0 gives y 0
      {"2008", 293 + 15, 131},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    fnLayoutPiles(layoutInputs(host, "1005", 1, "0000", 0, "2001", 7, "0000", 0, c.code, 1));
    EXPECT_EQ(at(Group::Stock, 2), std::make_pair(c.x, c.y));
  }
}

// A pile placed relative to one that is not shown stays hidden.
TEST_F(GenericPlacementsTest, PilesBesideHiddenPilesStayHidden) {
  setRule(10, 1);
  setRule(11, 1);
  // One tableau pile: T2 does not exist, so the waste of 004 and the second waste of 008 stay
  // hidden; foundations 007 find no tableau pile under three of them.
  fnLayoutPiles(layoutInputs(host, "1004", 3, "1007", 4, "2001", 1, "1006", 2, "1008", 1));
  EXPECT_FALSE(isHidden(pileX(Group::Stock, 0)));
  EXPECT_TRUE(isHidden(pileX(Group::Stock, 1)));
  EXPECT_TRUE(isHidden(pileX(Group::Stock, 2)));
  EXPECT_TRUE(isHidden(pileX(Group::Foundation, 0)));
  EXPECT_FALSE(isHidden(pileX(Group::Foundation, 3)));
  EXPECT_FALSE(isHidden(pileX(Group::Reserve, 1)));  // R2 = T1.x + W + fg
}

}  // namespace
