#include "rules/foundation_constraints.h"

#include "table_builder.h"

namespace {

using namespace rules;
using rulestest::card;
using FoundationConstraintsTest = rulestest::RulesTest;

TEST_F(FoundationConstraintsTest, GroupSuitsDistinctReplacesTheTargetSlotOrCountsInAddition) {
  RuleContext ctx;
  table.setup("F0=AH; F1=AC");
  struct Row {
    const char* card;
    int pileIndex;
    bool ok;
  } rows[] = {
      {"2H", 2, false}, {"5C", 2, false}, {"AD", 2, true}, {"KS", 2, true},
      // The card in foundation 0's place replaces its heart.
      {"AH", 0, true},  {"AC", 0, false},
      // With pileIndex -1 the card is counted beside all four.
      {"AH", -1, false}, {"AD", -1, true}, {"JK", -1, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.card) + " at " + std::to_string(r.pileIndex));
    EXPECT_EQ(fnGroupSuitsDistinct(ctx, 0, 1, 2, 3, card(r.card), r.pileIndex), r.ok);
  }
  table.setup("F0=AH; F1=3H");
  for (const char* c : {"AD", "AC", "AS", "JK"}) EXPECT_FALSE(fnGroupSuitsDistinct(ctx, 0, 1, 2, 3, card(c), 2)) << c;
  // Top cards count, not bottom cards; foundation indexes past the lists read as empty.
  table.setup("F0=AH 2S; F1=--");
  EXPECT_TRUE(fnGroupSuitsDistinct(ctx, 0, 1, 2, 3, card("5H"), -1));
  EXPECT_TRUE(fnGroupSuitsDistinct(ctx, 14, 15, 16, 99, card("5H"), -1));
}

TEST_F(FoundationConstraintsTest, GroupColoursBalanced) {
  RuleContext ctx;
  table.setup("F0=AH; F1=AD");
  EXPECT_FALSE(fnGroupColoursBalanced(ctx, 0, 1, 2, 3, card("AH")));
  EXPECT_TRUE(fnGroupColoursBalanced(ctx, 0, 1, 2, 3, card("AC")));
  table.setup("F2=AC; F3=AS");
  EXPECT_FALSE(fnGroupColoursBalanced(ctx, 0, 1, 2, 3, card("KS")));
  EXPECT_TRUE(fnGroupColoursBalanced(ctx, 4, 5, 6, 7, card("KS")));
}

TEST_F(FoundationConstraintsTest, FirstCardsSuitsDistinctReadsOnlyWhatTheTextHolds) {
  using rulestest::cards;
  EXPECT_TRUE(fnFirstCardsSuitsDistinct(cards("AH AD"), card("AC")));
  EXPECT_FALSE(fnFirstCardsSuitsDistinct(cards("AH AD"), card("KD")));
  EXPECT_TRUE(fnFirstCardsSuitsDistinct("", card("KD")));
  // Only the first four cards count.
  EXPECT_TRUE(fnFirstCardsSuitsDistinct(cards("AH AD AC -- 2S"), card("AS")));
  EXPECT_FALSE(fnFirstCardsSuitsDistinct(cards("AH AD AC AS"), card("3S")));
  // A cut-off group, a hole and a joker are no suit.
  EXPECT_TRUE(fnFirstCardsSuitsDistinct("00", card("AH")));
  EXPECT_TRUE(fnFirstCardsSuitsDistinct(cards("-- JK"), card("AH")));
}

TEST_F(FoundationConstraintsTest, SuitCountsOverStartedFoundations) {
  RuleContext ctx;
  table.piles(8, 10, 0).setup("F0=AH 2H; F3=AH2; F5=AC");
  EXPECT_FALSE(fnSuitStartedAtMostOnce(ctx, card("7H")));
  EXPECT_TRUE(fnSuitStartedAtMostOnce(ctx, card("7C")));
  EXPECT_TRUE(fnSuitStartedAtMostOnce(ctx, card("7S")));
  EXPECT_TRUE(fnFoundationSuitCountWithin(ctx, card("7C"), 2));
  EXPECT_FALSE(fnFoundationSuitCountWithin(ctx, card("7S"), 2));
  EXPECT_TRUE(fnFoundationSuitCountWithin(ctx, card("7S"), 3));
  // Foundations past [382] are not in play.
  table.setup("F9=AS");
  EXPECT_TRUE(fnFoundationSuitCountWithin(ctx, card("7D"), 3));
}

TEST_F(FoundationConstraintsTest, ColourPatternIsSetByTheLowestStartedFoundation) {
  RuleContext ctx;
  table.piles(8, 10, 0);
  EXPECT_TRUE(fnFoundationColourPattern(ctx, card("AS"), 3));  // nothing started
  table.setup("F2=AH");
  struct Row {
    int i;
    bool red;
  } rows[] = {{0, true}, {1, false}, {3, false}, {4, true}, {7, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.i);
    EXPECT_EQ(fnFoundationColourPattern(ctx, card("5D"), r.i), r.red);
    EXPECT_EQ(fnFoundationColourPattern(ctx, card("5C"), r.i), !r.red);
  }
  table.setup("F0=AH; F1=AD; F2=");
  EXPECT_TRUE(fnFoundationColourPattern(ctx, card("AD"), 2));
  EXPECT_FALSE(fnFoundationColourPattern(ctx, card("AC"), 2));
  EXPECT_TRUE(fnFoundationColourPattern(ctx, card("AC"), 3));
  // A started foundation keeps its own colour; one outside those in play has none.
  EXPECT_TRUE(fnFoundationColourPattern(ctx, card("2D"), 1));
  EXPECT_FALSE(fnFoundationColourPattern(ctx, card("2D"), 8));
  EXPECT_FALSE(fnFoundationColourPattern(ctx, card("2C"), 8));
}

TEST(GridAdjacencyTest, OrthogonalNeighbourAndSameRowOrColumn) {
  struct Row {
    int a, b, w;
    bool neighbour, line;
  } rows[] = {
      {2, 3, 3, false, false}, {2, 5, 3, true, true},   {0, 4, 3, false, false},
      {0, 6, 3, false, true},  {1, 5, 3, false, false}, {4, 4, 3, false, false},
      {4, 3, 3, true, true},   {4, 1, 3, true, true},   {4, 7, 3, true, true},
      {0, 1, 0, false, false},  // no columns: no grid
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.a) + "," + std::to_string(r.b));
    EXPECT_EQ(fnOrthogonalNeighbour(r.a, r.b, r.w), r.neighbour);
    EXPECT_EQ(fnSameRowOrColumn(r.a, r.b, r.w), r.line);
  }
}

}  // namespace
