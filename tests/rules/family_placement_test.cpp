#include "rules/family_placement.h"

#include <array>
#include <string>

#include "table_builder.h"

namespace {

using namespace rules;
using rulestest::card;
using FamilyPlacementTest = rulestest::RulesTest;

TEST_F(FamilyPlacementTest, FoundationFollowsPrevious) {
  RuleContext ctx;
  // Not opened by rule: any card opens the first foundation.
  EXPECT_TRUE(fnFoundationFollowsPrevious(ctx, card("7S"), 0, false));
  table.setup("F0=7S 9S 2S");
  struct Row {
    const char* card;
    bool ok;
  } second[] = {
      {"9H", true},   // other colour, new suit, a rank foundation 0 holds
      {"9C", false},  // same colour
      {"5H", false},  // a rank foundation 0 lacks
      {"7S2", false},
  };
  for (const Row& r : second) EXPECT_EQ(fnFoundationFollowsPrevious(ctx, card(r.card), 1, false), r.ok) << r.card;
  table.setup("F1=9H; F3=2D");
  EXPECT_FALSE(fnFoundationFollowsPrevious(ctx, card("2D2"), 2, false));  // red, as foundation 1 opened
  EXPECT_FALSE(fnFoundationFollowsPrevious(ctx, card("9D"), 2, false));   // diamonds already start foundation 4
  EXPECT_TRUE(fnFoundationFollowsPrevious(ctx, card("9C"), 2, false));
  // A started foundation takes its own suit of a rank the previous one holds.
  EXPECT_TRUE(fnFoundationFollowsPrevious(ctx, card("2H"), 1, false));
  EXPECT_FALSE(fnFoundationFollowsPrevious(ctx, card("3H"), 1, false));
  EXPECT_FALSE(fnFoundationFollowsPrevious(ctx, card("2S"), 1, false));
  // Opened by rule: the start rank decides, then the rank step.
  table.rule(56 + 1, 9).setup("F2=");
  EXPECT_TRUE(fnFoundationFollowsPrevious(ctx, card("9C"), 2, true));
  EXPECT_TRUE(fnFoundationFollowsPrevious(ctx, card("9H2"), 2, true));
  EXPECT_FALSE(fnFoundationFollowsPrevious(ctx, card("2C"), 2, true));
}

TEST_F(FamilyPlacementTest, RowOfEight) {
  RuleContext ctx;
  table.setup("T0=KH; T1=KD 5D; T2=KC; W=KS 4C; T9=KH2");
  EXPECT_TRUE(fnRowOfEightPlacement(ctx, card("KS"), 3, 13));
  EXPECT_FALSE(fnRowOfEightPlacement(ctx, card("KS"), 4, 13));
  EXPECT_FALSE(fnRowOfEightPlacement(ctx, card("KH2"), 3, 13));  // from the tableau
  EXPECT_TRUE(fnRowOfEightPlacement(ctx, card("4C"), 2, 13));
  EXPECT_FALSE(fnRowOfEightPlacement(ctx, card("4C"), 1, 13));  // pile 2 after it holds cards
  EXPECT_FALSE(fnRowOfEightPlacement(ctx, card("4C"), 3, 13));  // empty
  table.setup("T0=KH; T1=; T2=");
  EXPECT_TRUE(fnRowOfEightPlacement(ctx, card("4C"), 0, 13));
  table.setup("T1=KD; T2=KC; T3=KS2; T4=KH3; T5=KD3; T6=KC3; T7=KS3; T8=QH");
  EXPECT_TRUE(fnRowOfEightPlacement(ctx, card("4C"), 7, 13));  // the last of the row has no pile after it
  EXPECT_FALSE(fnRowOfEightPlacement(ctx, card("4C"), 6, 13));
}

TEST_F(FamilyPlacementTest, EmptyPileFromOutsideAndLaterReserves) {
  RuleContext ctx;
  table.setup("T3=5C; W=6D; R2=7S; R7=8S");
  EXPECT_TRUE(fnEmptyPileFromOutside(ctx, card("6D"), 1));
  EXPECT_TRUE(fnEmptyPileFromOutside(ctx, card("7S"), 1));
  EXPECT_FALSE(fnEmptyPileFromOutside(ctx, card("5C"), 1));
  EXPECT_FALSE(fnEmptyPileFromOutside(ctx, card("6D"), 3));
  for (int r : {2, 3, 4, 7, 8, 9, 12}) EXPECT_TRUE(fnLaterReservesEmpty(ctx, r)) << r;
  for (int r : {0, 1, 5, 6}) EXPECT_FALSE(fnLaterReservesEmpty(ctx, r)) << r;
}

// The newest stored undo state, as the engine would give it.
class FakeStoredState : public StoredStateView {
 public:
  std::string_view storedTableau(int k) const override {
    return k >= 0 && k < 40 ? std::string_view(lines[static_cast<size_t>(k)]) : std::string_view{};
  }
  std::array<std::string, 40> lines;
};

TEST_F(FamilyPlacementTest, NextToLastPlacedOnTheFiveByFiveGrid) {
  FakeStoredState stored;
  RuleContext ctx;
  ctx.storedState = &stored;
  table.piles(4, 25, 0);
  // An empty grid: the first card goes anywhere, and the slot marks the last target.
  EXPECT_TRUE(fnNextToLastPlaced(ctx, 18));
  EXPECT_EQ(model::MainGame().slot(model::Slot::SpecialSums), 18);
  // A card went to 12 by the last move.
  table.setup("T0=AH; T12=5C");
  stored.lines[0] = rulestest::cards("AH");
  for (int t = 0; t < 25; ++t) {
    const bool neighbour = t == 7 || t == 11 || t == 13 || t == 17;
    EXPECT_EQ(fnNextToLastPlaced(ctx, t), neighbour) << t;
  }
  EXPECT_EQ(model::MainGame().slot(model::Slot::SpecialSums), 17);
  // With all four neighbours full any empty cell will do; a full one never.
  table.setup("T7=2C; T11=3C; T13=4C; T17=6C");
  stored.lines = {};
  stored.lines[0] = rulestest::cards("AH");
  stored.lines[7] = stored.lines[11] = stored.lines[13] = stored.lines[17] = "x";
  EXPECT_TRUE(fnNextToLastPlaced(ctx, 24));
  EXPECT_TRUE(fnNextToLastPlaced(ctx, 1));
  EXPECT_FALSE(fnNextToLastPlaced(ctx, 7));
  // A corner cell has two neighbours only: after a card in 20, 15 and 21.
  model::resetGameModel();
  table.piles(4, 25, 0).setup("T20=9D; T3=8D");
  stored.lines = {};
  stored.lines[3] = rulestest::cards("8D");
  EXPECT_TRUE(fnNextToLastPlaced(ctx, 15));
  EXPECT_TRUE(fnNextToLastPlaced(ctx, 21));
  EXPECT_FALSE(fnNextToLastPlaced(ctx, 19));  // no wrap from the row end
  EXPECT_FALSE(fnNextToLastPlaced(ctx, 16));
}

TEST_F(FamilyPlacementTest, EdgeSlotsAndSnakeColumns) {
  for (int s = -1; s <= 12; ++s) EXPECT_EQ(fnIsEdgeSlot(s), s == 0 || s == 1 || s == 2 || s == 9 || s == 10 || s == 11) << s;
  RuleContext ctx;
  // 17 cards in tableau pile 1 with holes between some of them.
  std::string row;
  for (int n = 1; n <= 17; ++n) row += (n % 3 == 0 ? "000" : "") + model::fnCardText(n);
  model::PileLists().tableau[0] = row;
  struct Row {
    int card, column;
  } rows[] = {{1, 1}, {7, 7}, {8, 8}, {9, 8}, {10, 7}, {16, 1}, {17, 1}, {18, -1}, {0, -1}};
  for (const Row& r : rows) EXPECT_EQ(fnSnakeColumn(ctx, r.card), r.column) << r.card;
}

}  // namespace
