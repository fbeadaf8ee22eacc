#include "rules/row_position.h"

#include "table_builder.h"

namespace {

using namespace rules;
using rulestest::card;
using RowPositionTest = rulestest::RulesTest;

TEST_F(RowPositionTest, CentreAndOuterSidesOfThirtyTwoPiles) {
  RuleContext ctx;
  // Every pile holds a card: only the piles at the line itself are clear.
  for (int k = 0; k < 32; ++k) model::PileLists().tableau[static_cast<size_t>(k)] = model::fnCardText(k + 1);
  for (int p = 0; p <= 33; ++p) {
    const bool inside = p >= 1 && p <= 32;
    const int inRow = (p - 1) % 4;
    const bool left = p <= 16;
    EXPECT_EQ(fnCentreSideClear(ctx, p), inside && inRow == (left ? 3 : 0)) << p;
    EXPECT_EQ(fnOuterSideClear(ctx, p), inside && inRow == (left ? 0 : 3)) << p;
  }
  table.setup("T2=; T3=");  // piles 3 and 4
  EXPECT_TRUE(fnCentreSideClear(ctx, 2));
  EXPECT_FALSE(fnCentreSideClear(ctx, 1));
  table.setup("T0=");
  EXPECT_TRUE(fnOuterSideClear(ctx, 2));
  EXPECT_FALSE(fnOuterSideClear(ctx, 3));
  table.setup("T16=; T17=");  // piles 17 and 18 of row 17-20, by the line
  EXPECT_TRUE(fnCentreSideClear(ctx, 19));
  EXPECT_FALSE(fnCentreSideClear(ctx, 20));
  table.setup("T16=4H2; T17=5H2; T18=; T19=");  // piles 19 and 20, at the outer edge
  EXPECT_TRUE(fnOuterSideClear(ctx, 18));
  EXPECT_FALSE(fnOuterSideClear(ctx, 17));
}

TEST(FiveGridTest, AdjacentIn5Grid) {
  struct Row {
    int a, b;
    bool ok;
  } rows[] = {{0, 6, true}, {4, 5, false}, {7, 7, false}, {7, 1, true}, {7, 13, true},
              {7, 3, true}, {7, 9, false}, {0, 10, false}, {24, 18, true}};
  for (const Row& r : rows) EXPECT_EQ(fnAdjacentIn5Grid(r.a, r.b), r.ok) << r.a << "/" << r.b;
}

TEST_F(RowPositionTest, SinglePileCardBefore) {
  RuleContext ctx;
  // A slot every six characters: card, hole, card, hole ...
  model::PileLists().tableau[0] = "005000017000030000";
  EXPECT_TRUE(fnSinglePileCardBefore(ctx, 17, 5));
  EXPECT_FALSE(fnSinglePileCardBefore(ctx, 5, 17));
  EXPECT_TRUE(fnSinglePileCardBefore(ctx, 30, 40));   // an absent card counts as position -1
  EXPECT_FALSE(fnSinglePileCardBefore(ctx, 40, 30));
  EXPECT_FALSE(fnSinglePileCardBefore(ctx, 5, 5));
  model::PileLists().tableau[0] = "000005";  // a card off the slots is not found
  EXPECT_FALSE(fnSinglePileCardBefore(ctx, 41, 5));
}

TEST_F(RowPositionTest, TableauRowsClear) {
  RuleContext ctx;
  table.piles(4, 32, 0);
  auto fillAll = [] {
    for (int k = 0; k < 32; ++k) model::PileLists().tableau[static_cast<size_t>(k)] = model::fnCardText(k + 1);
  };
  fillAll();
  table.stock("5D");
  EXPECT_TRUE(fnTableauRowsClear(ctx));
  table.tableau(31, "");
  EXPECT_FALSE(fnTableauRowsClear(ctx));  // while dealing every pile must hold
  table.stock("").waste("6D");
  EXPECT_FALSE(fnTableauRowsClear(ctx));
  table.waste("");
  EXPECT_TRUE(fnTableauRowsClear(ctx));  // the last row imposes nothing
  table.tableau(5, "");
  EXPECT_FALSE(fnTableauRowsClear(ctx));  // a gap in row 1 over cards in row 2
  for (int k = 8; k < 16; ++k) table.tableau(k, "");
  EXPECT_FALSE(fnTableauRowsClear(ctx));  // row 2 empty now, but it has cards beneath
  for (int k = 16; k < 24; ++k) table.tableau(k, "");
  EXPECT_FALSE(fnTableauRowsClear(ctx));
  for (int k = 24; k < 32; ++k) table.tableau(k, "");
  EXPECT_TRUE(fnTableauRowsClear(ctx));
}

}  // namespace
