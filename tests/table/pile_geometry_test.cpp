#include "table/pile_geometry.h"

#include <gtest/gtest.h>

#include "layout_fixture.h"
#include "table/hit_testing.h"

namespace {

using namespace table;
using PileGeometryTest = testsupport::GeometryTest;

TEST(PileNameTest, NamesAndNumbers) {
  EXPECT_EQ(parsePileName("Fila1").index, 0);
  EXPECT_EQ(parsePileName("Fila01").index, 0);
  EXPECT_EQ(parsePileName("Fila40").index, 39);
  EXPECT_FALSE(parsePileName("Fila41").valid());
  EXPECT_FALSE(parsePileName("Fila0").valid());
  EXPECT_EQ(parsePileName("Dest16").group, Group::Foundation);
  EXPECT_FALSE(parsePileName("Dest17").valid());
  EXPECT_EQ(parsePileName("Appogg3").group, Group::Reserve);
  EXPECT_EQ(parsePileName("Mazzo_Waste").index, 2);
  EXPECT_FALSE(parsePileName("fila1").valid());
  EXPECT_EQ(pileName(Group::Tableau, 0), "Fila01");
  EXPECT_EQ(pileName(Group::Reserve, 11), "Appogg12");
  EXPECT_EQ(pileName(Group::Stock, 1), "Mazzo_Vis");
}

// A downward fan of two face-down and two face-up cards at (100, 200), scrolled by 50: the
// (cards above, beyond top) convention and the pile's bottom.
TEST_F(PileGeometryTest, DownwardFanPositions) {
  setRule(3, 1);
  layTableau(0, 100, 200, {-5, -6, 7, 8});
  model::MainGame().slot(model::Slot::ScrollOffset) = 50;
  struct Case {
    int cardsAbove;
    bool beyondTop;
    int y;
  } cases[] = {
      {0, false, 226 - 50},  // the top card
      {0, true, 244 - 50},   // where the next card goes
      {4, true, 200 - 50},   // card 0 as the drawing asks for it
      {2, true, 208 - 50},   // card 2
      {3, false, 200 - 50},  // the card with three above it
      {9, false, 200 - 50},  // more cards above than the pile holds
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.cardsAbove << (c.beyondTop ? " set" : " clear"));
    EXPECT_EQ(fnPileCardY("Fila01", 0, c.cardsAbove, c.beyondTop), c.y);
    EXPECT_EQ(fnPileCardX("Fila01", 0, c.cardsAbove, c.beyondTop), 100);
  }
  EXPECT_EQ(fnPileBottom("Fila1"), 322 - 50);
  layTableau(1, 300, 200, {});
  EXPECT_EQ(fnPileBottom("Fila02"), 296 - 50);  // an empty pile is one card high
}

// Each fan kind of the tableau, for a pile of a face-down card and two face-up ones at (100, 200):
// the top card's position and the next card's.
TEST_F(PileGeometryTest, TableauFanKinds) {
  struct Case {
    int kind;
    int topX, topY, nextX, nextY, bottom;
  } cases[] = {
      {0, 100, 200, 100, 200, 296},    // squared
      {3, 100, 200, 100, 200, 296},
      {1, 100, 222, 100, 240, 318},    // 4 + 18 down
      {13, 100, 222, 100, 240, 318},
      {12, 100, 222, 100, 240, 318},
      {2, 116, 200, 128, 200, 296},    // 4 + 12 right
      {10, 84, 200, 72, 200, 296},     // 4 + 12 left
      {4, 254, 200, 331, 200, 296},    // W + 6 per card
      {6, 114, 200, 121, 200, 296},    // 7 per card
      {7, 100, 218, 100, 218, 314},    // the bottom card, then one step lower squared
      {5, 100, 200, 100, 200, 302},    // not fanned on the tableau, though its bottom is
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind);
    setRule(3, c.kind);
    layTableau(0, 100, 200, {-5, 6, 7});
    EXPECT_EQ(fnPileCardX("Fila01", 0, 0, false), c.topX);
    EXPECT_EQ(fnPileCardY("Fila01", 0, 0, false), c.topY);
    EXPECT_EQ(fnPileCardX("Fila01", 0, 0, true), c.nextX);
    EXPECT_EQ(fnPileCardY("Fila01", 0, 0, true), c.nextY);
    EXPECT_EQ(fnPileBottom("Fila01"), c.bottom);
  }
}

TEST_F(PileGeometryTest, KindSevenKeepsASingleCardAtThePile) {
  setRule(3, 7);
  layTableau(0, 100, 200, {5});
  EXPECT_EQ(fnPileCardY("Fila01", 0, 0, false), 200);
  EXPECT_EQ(fnPileCardY("Fila01", 0, 0, true), 218);
  EXPECT_EQ(fnPileCardY("Fila01", 0, 1, true), 200);
  EXPECT_EQ(fnPileBottom("Fila01"), 296);
}

// Holes count as face-down steps in kind 1 and as face-up steps in kind 12.
TEST_F(PileGeometryTest, HolesInDownwardFans) {
  layTableau(0, 100, 200, {-5, 0, 7});
  setRule(3, 1);
  EXPECT_EQ(fnPileCardY("Fila01", 0, 0, false), 208);
  setRule(3, 12);
  EXPECT_EQ(fnPileCardY("Fila01", 0, 0, false), 222);
  EXPECT_EQ(fnPileBottom("Fila01"), 318);
}

// Which groups each kind fans: the foundations only kind 1 down and 2 and 4 sideways, the
// reserves 1, 5 and 13 down and 2 and 4 sideways; fnPileBottom fans every group.
TEST_F(PileGeometryTest, FansByGroup) {
  struct Case {
    Group group;
    int kind;
    int topX, topY, bottom;
  } cases[] = {
      {Group::Foundation, 1, 400, 422, 518}, {Group::Foundation, 13, 400, 400, 518},
      {Group::Foundation, 2, 416, 400, 496}, {Group::Foundation, 6, 400, 400, 496},
      {Group::Reserve, 5, 400, 406, 502},    {Group::Reserve, 13, 400, 422, 518},
      {Group::Reserve, 12, 400, 400, 518},   {Group::Reserve, 4, 554, 400, 496},
      {Group::Reserve, 10, 400, 400, 496},   {Group::Foundation, 7, 400, 418, 514},
  };
  for (const Case& c : cases) {
    const std::string name = pileName(c.group, 0);
    SCOPED_TRACE(testing::Message() << name << " kind " << c.kind);
    setRule(4, c.kind);
    setRule(5, c.kind);
    layPile(c.group, 0, 400, 400, {-5, 6, 7});
    EXPECT_EQ(fnPileCardX(name, 0, 0, false), c.topX);
    EXPECT_EQ(fnPileCardY(name, 0, 0, false), c.topY);
    EXPECT_EQ(fnPileBottom(name), c.bottom);
  }
}

TEST_F(PileGeometryTest, StockGroupAndUnknownNames) {
  layPile(Group::Stock, 0, 20, 30, {1, 2, 3});
  layPile(Group::Stock, 1, 110, 30, {4});
  layPile(Group::Stock, 2, 200, 30, {5});
  model::MainGame().slot(model::Slot::ScrollOffset) = 10;
  EXPECT_EQ(fnPileCardX("Mazzo", 0, 0, false), 20);
  EXPECT_EQ(fnPileCardY("Mazzo", 0, 0, true), 20);
  EXPECT_EQ(fnPileCardX("Mazzo_Vis", 0, 0, false), 110);
  // The second waste's cards land on its own place, never at the table's corner.
  EXPECT_EQ(fnPileCardX("Mazzo_Waste", 0, 0, false), 200);
  EXPECT_EQ(fnPileCardY("Mazzo_Waste", 0, 0, true), 20);
  EXPECT_EQ(fnPileCardY("Pila01", 0, 0, false), 0);
  EXPECT_EQ(fnPileBottom("Mazzo"), 96);
}

// With irregular piles on, a tableau card of kind 1 is shifted by the entry of its pile's row:
// the top card (c = 0, b clear) and the next place (c = 0, b set) differ by a face step and by
// their shifts; pile 8 uses row 3, and entries above 12 wrap.
TEST_F(PileGeometryTest, IrregularPileShifts) {
  model::fnSetSetting(model::Setting::IrregularPiles, 1, "Y");
  const int row1[] = {0, 1, -1, 2, 1};
  for (int e = 0; e < 5; ++e) model::fnSetIrregularOffset(1, e, row1[e]);
  model::fnSetIrregularOffset(3, 2, -1);
  setRule(3, 1);
  layTableau(0, 100, 200, {5, 6, 7, 8});
  EXPECT_EQ(fnPileCardX("Fila01", 0, 0, false), 102);  // entry 3
  EXPECT_EQ(fnPileCardX("Fila01", 0, 0, true), 101);   // entry 4
  EXPECT_EQ(fnPileCardY("Fila01", 0, 0, true) - fnPileCardY("Fila01", 0, 0, false), 18);
  for (int g = 0; g < 4; ++g) EXPECT_EQ(fnPileCardX("Fila01", 0, 4 - g, true), 100 + row1[g]) << g;

  std::initializer_list<int> fifteen = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  layTableau(8, 300, 200, fifteen);
  EXPECT_EQ(fnPileCardX("Fila09", 8, 0, false), 299);  // e = 14 wraps to entry 2 of row 3

  setRule(3, 13);
  EXPECT_EQ(fnPileCardX("Fila01", 0, 0, false), 100);
  setRule(3, 1);
  model::fnSetSetting(model::Setting::IrregularPiles, 1, "N");
  EXPECT_EQ(fnPileCardX("Fila01", 0, 0, false), 100);
}

// Families 49 and 63 put the next card squarely on a single card that is off its start rank.
TEST_F(PileGeometryTest, SingleOffRankCardTakesTheNextSquarely) {
  setRule(3, 1);
  layTableau(0, 100, 200, {5});
  setRule(135, 13);
  setRule(54, 0);
  EXPECT_EQ(fnPileCardY("Fila01", 0, 0, true), 218);
  for (int family : {49, 63}) {
    setRule(54, family);
    EXPECT_EQ(fnPileCardY("Fila01", 0, 0, true), 200) << family;
  }
  setRule(135, 5);
  EXPECT_EQ(fnPileCardY("Fila01", 0, 0, true), 218);
}

// Wrapping rows: the whole tableau in pile 1, places separated by "000", three places a row, the
// second row running right to left; each place is W + 12 wide and H + 8 high.
TEST_F(PileGeometryTest, WrappingRows) {
  setRule(3, 8);
  setRule(45, 3);
  layTableau(0, 10, 20, {1, 0, 2, 0, 3, 0, 4});
  int x = 0, y = 0;
  ASSERT_TRUE(fnRowLayoutCardPos(0, 4, x, y));
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(10 + 166, 20 + 104));
  ASSERT_TRUE(fnRowLayoutCardPos(0, 3, x, y));
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(10 + 166, 20));
  EXPECT_FALSE(fnRowLayoutCardPos(0, 9, x, y));
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(-1, -1));
  // Card g is drawn at (c = N - g, b set): card 4 is group 6 of 7.
  EXPECT_EQ(fnPileCardX("Fila01", 0, 1, true), 176);
  EXPECT_EQ(fnPileCardY("Fila01", 0, 1, true), 124);
  int card = 0;
  fnRowLayoutCardAt(x, y, card, 9, 0);
  EXPECT_EQ(card, 2);  // the groups before position 9: card 1, a hole, card 2 on place 1
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(10 + 83, 20));
  fnRowLayoutCardAt(x, y, card, 0, 0);
  EXPECT_EQ(card, -1);  // nothing read
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(10, 20));

  setRule(45, -1);  // as many places as the screen holds: 1024 / 83 = 12
  ASSERT_TRUE(fnRowLayoutCardPos(0, 4, x, y));
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(10 + 249, 20));
  setRule(45, 0);  // no places a row: one a row
  ASSERT_TRUE(fnRowLayoutCardPos(0, 4, x, y));
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(10, 20 + 3 * 104));
  host.screenW = 40;  // narrower than one place
  setRule(45, -1);
  ASSERT_TRUE(fnRowLayoutCardPos(0, 3, x, y));
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(10, 20 + 2 * 104));
}

// Row piles: each tableau pile a row of cards W + 2 apart.
TEST_F(PileGeometryTest, RowPiles) {
  setRule(3, 9);
  layTableau(0, 10, 20, {1, 2, 3});
  layTableau(1, 10, 130, {});
  EXPECT_EQ(fnRowPileCardX(2, 0), 156);
  int x = 0;
  EXPECT_TRUE(fnRowPileFindCardX(x, 3, 0));
  EXPECT_EQ(x, 156);
  EXPECT_FALSE(fnRowPileFindCardX(x, 4, 0));
  EXPECT_EQ(x, -1);
  int y = 0;
  EXPECT_TRUE(fnRowLayoutCardPos(0, 2, x, y));
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(83, 20));
  // Both coordinates answer for index N - c whatever b says.
  EXPECT_EQ(fnPileCardX("Fila01", 0, 0, false), 229);
  EXPECT_EQ(fnPileCardX("Fila01", 0, 1, true), 156);
  EXPECT_EQ(fnPileCardY("Fila02", 1, 0, true), 130);
  int card = 0;
  fnRowLayoutCardAt(x, y, card, 3, 0);
  EXPECT_EQ(card, 2);
  fnRowLayoutCardAt(x, y, card, 9, 0);
  EXPECT_EQ(card, 0);
  EXPECT_EQ(x, 229);
}

TEST_F(PileGeometryTest, FindCardPosition) {
  setRule(3, 1);
  setRule(383, 2);
  setRule(384, 1);
  setRule(382, 1);
  layTableau(1, 300, 200, {-5, 6, 7});
  layPile(Group::Reserve, 0, 500, 40, {9});
  layPile(Group::Foundation, 0, 600, 40, {10});
  layPile(Group::Stock, 0, 20, 40, {11});
  int x = 0, y = 0;
  EXPECT_TRUE(fnFindCardPosition(6, x, y));
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(300, 204));
  EXPECT_TRUE(fnFindCardPosition(7, x, y));
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(300, 222));
  EXPECT_TRUE(fnFindCardPosition(9, x, y));
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(500, 40));
  EXPECT_TRUE(fnFindCardPosition(10, x, y));
  EXPECT_FALSE(fnFindCardPosition(11, x, y));  // the stock group is not searched
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(-1, -1));
  EXPECT_FALSE(fnFindCardPosition(0, x, y));
}

}  // namespace
