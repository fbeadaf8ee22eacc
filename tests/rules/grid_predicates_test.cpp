#include "rules/grid_predicates.h"

#include <sstream>

#include "table_builder.h"

namespace {

using namespace rules;
using rulestest::card;
using GridPredicatesTest = rulestest::RulesTest;

TEST(RunOfFourTest, RanksRunEitherWayRoundTheCorner) {
  struct Row {
    const char* cards;
    bool ok;
  } rows[] = {
      {"TH JS QD KC", true},  {"JH QS KD AC", true},  {"KH AS 2D 3C", true},  {"QH KS AD 2C", true},
      {"KH QS JD TC", true},  {"AH KS QD JC", true},  {"3H 2S AD KC", true},  {"2H AS KD QC", true},
      {"AH 2H 3H 4H", true},  {"QH KS AD 3C", false}, {"AH 2H 4H 3H", false}, {"AH AS 2D 3C", false},
      {"JK 2H 3H 4H", false},
  };
  for (const Row& r : rows) {
    std::istringstream in(r.cards);
    std::string a, b, c, d;
    in >> a >> b >> c >> d;
    EXPECT_EQ(fnRunOfFour(card(a), card(b), card(c), card(d)), r.ok) << r.cards;
  }
  EXPECT_FALSE(fnRunOfFour(-1, card("2H"), card("3H"), card("4H")));
  EXPECT_FALSE(fnRunOfFour(card("AH"), card("2H"), card("3H"), -1));
  EXPECT_FALSE(fnRunOfFour(0, card("AH"), card("2H"), card("3H")));  // a hole is no card
}

TEST_F(GridPredicatesTest, JumpOverCellStaysInItsRowAndNeedsACardBetween) {
  RuleContext ctx;
  table.rule(30, 5).setup("T6=5H; T7=6H; T11=7H; T4=8H; T5=9H");
  struct Row {
    const char* what;
    int sourceNumber, target;
    bool ok;
    int jumped;
  } rows[] = {
      {"right to left over 7", 9, 6, true, 7},
      {"left to right over 7", 7, 8, true, 7},
      {"into the first column from the right", 8, 5, true, 6},
      {"from the first column into the row above", 6, 3, false, -1},
      {"over an empty cell", 3, 0, false, -1},
      {"down a column", 2, 11, true, 6},
      {"up a column", 17, 6, true, 11},
      {"down a column from 6", 7, 16, true, 11},
      {"up a column over 6", 12, 1, true, 6},
      {"into the last column from the next row", 7, 4, false, -1},
      {"out of the last column", 5, 6, false, -1},
      {"neither in a row nor in a column", 7, 10, false, -1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    int jumped = 99;
    EXPECT_EQ(fnJumpOverCell(ctx, r.sourceNumber, r.target, jumped), r.ok);
    EXPECT_EQ(jumped, r.jumped);
  }
  table.rule(30, 0);
  int jumped = 99;
  EXPECT_FALSE(fnJumpOverCell(ctx, 7, 8, jumped));
  EXPECT_EQ(jumped, -1);
}

TEST_F(GridPredicatesTest, RingAroundTwelveCells) {
  struct Row {
    int ring, cell;
    bool faces;
  } rows[] = {{0, 0, true},  {10, 8, true}, {3, 11, true}, {7, 3, true},   {4, 2, true},   {13, 0, true},
              {6, 9, true},  {11, 8, true}, {1, 0, false}, {12, 8, false}, {0, 12, false}, {14, 0, false},
              {-1, 0, false}};
  for (const Row& r : rows) EXPECT_EQ(fnRingPileFacesCell(r.ring, r.cell), r.faces) << r.ring << "/" << r.cell;
  RuleContext ctx;
  // Cell 5 (row 1, column 1) is faced by ring piles 1, 9 (column) and 5, 12 (row).
  for (int k = 0; k < 14; ++k) table.tableau(k, "AH");
  EXPECT_FALSE(fnCellHasOpenRingPile(ctx, 5));
  table.tableau(12, "");
  EXPECT_TRUE(fnCellHasOpenRingPile(ctx, 5));
  EXPECT_FALSE(fnCellHasOpenRingPile(ctx, 0));
  EXPECT_FALSE(fnCellHasOpenRingPile(ctx, 12));
}

TEST_F(GridPredicatesTest, ThreeRowsOfTwelve) {
  RuleContext ctx;
  table.setup("T2=AH; T14=2H; T26=3H; T3=4H; T27=5H; T30=6H; T37=7H");
  EXPECT_FALSE(fnThreeRowPileFree(ctx, card("AH")));  // both later piles of its column hold
  EXPECT_FALSE(fnThreeRowPileFree(ctx, card("2H")));
  EXPECT_TRUE(fnThreeRowPileFree(ctx, card("3H")));
  EXPECT_FALSE(fnThreeRowPileFree(ctx, card("4H")));  // only the third row holds
  EXPECT_TRUE(fnThreeRowPileFree(ctx, card("7H")));   // piles 37-40 stand apart
  EXPECT_TRUE(fnThreeRowPileFree(ctx, -5));           // pile 5 (index 4): its column is empty
  EXPECT_FALSE(fnThreeRowPileFree(ctx, -3));
  EXPECT_TRUE(fnThreeRowPileFree(ctx, card("9S")));  // nowhere
  EXPECT_TRUE(fnIsPileBelow(ctx, card("3H"), card("2H")));
  EXPECT_FALSE(fnIsPileBelow(ctx, card("2H"), card("3H")));
  EXPECT_FALSE(fnIsPileBelow(ctx, card("3H"), card("AH")));
  EXPECT_FALSE(fnIsPileBelow(ctx, card("3H"), -1));
}

TEST(DiamondTest, NeighboursOfTheTwelveCells) {
  auto reaches = [](int a) {
    std::string cells;
    for (int b = -1; b <= 12; ++b)
      if (fnDiamondNeighbours(a, b)) cells += std::to_string(b) + " ";
    return cells;
  };
  EXPECT_EQ(reaches(0), "1 2 3 ");
  EXPECT_EQ(reaches(5), "1 2 4 8 9 ");
  EXPECT_EQ(reaches(11), "8 9 10 ");
  EXPECT_EQ(reaches(-2), "1 2 3 5 6 8 9 10 ");  // from a foundation
  EXPECT_EQ(reaches(12), "");                    // sources without a cell of their own
  EXPECT_EQ(reaches(-22), "");
  EXPECT_EQ(reaches(-99), "");
}

TEST(LayoutLineTest, TwentyOneSlots) {
  struct Row {
    int a, b;
    bool ok;
  } rows[] = {{0, 2, true},  {3, 7, true},   {3, 8, true}, {0, 4, true},  {0, 18, true}, {3, 13, true},
              {7, 17, true}, {7, 20, false}, {2, 20, true}, {5, 5, false}, {4, 10, false}, {0, 21, false}, {-1, 0, false}};
  for (const Row& r : rows) EXPECT_EQ(fnSameLayoutLine(r.a, r.b), r.ok) << r.a << "/" << r.b;
}

TEST_F(GridPredicatesTest, GridColumnBelowEmpty) {
  RuleContext ctx;
  EXPECT_TRUE(fnGridColumnBelowEmpty(ctx, "Fila02"));  // no grid
  table.rule(27, 3).rule(28, 4).setup("T9=AH");
  EXPECT_FALSE(fnGridColumnBelowEmpty(ctx, "Fila02"));  // index 1: below are 5 and 9
  EXPECT_FALSE(fnGridColumnBelowEmpty(ctx, "Fila2"));
  EXPECT_TRUE(fnGridColumnBelowEmpty(ctx, "Fila10"));
  EXPECT_TRUE(fnGridColumnBelowEmpty(ctx, "Fila03"));
  table.setup("T13=AS");  // past the grid of twelve
  EXPECT_TRUE(fnGridColumnBelowEmpty(ctx, "Fila10"));
}

}  // namespace
