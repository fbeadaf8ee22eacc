#include "rules/court_cycle_pairs.h"

#include "table_builder.h"

namespace {

using namespace rules;
using rulestest::card;
using CourtCyclePairsTest = rulestest::RulesTest;

TEST_F(CourtCyclePairsTest, AceKingPairColours) {
  RuleContext ctx;
  table.setup("F0=AH");
  EXPECT_TRUE(fnAceKingPairColours(ctx, 1, card("AD")));
  EXPECT_FALSE(fnAceKingPairColours(ctx, 1, card("AC")));
  EXPECT_FALSE(fnAceKingPairColours(ctx, 1, card("AH2")));  // a second heart
  EXPECT_FALSE(fnAceKingPairColours(ctx, 1, card("2D")));   // a 2 never
  EXPECT_FALSE(fnAceKingPairColours(ctx, 2, card("KD")));   // Kings take the other colour
  table.setup("F1=AD");
  for (int i : {2, 3}) {
    EXPECT_TRUE(fnAceKingPairColours(ctx, i, card("KC")));
    EXPECT_TRUE(fnAceKingPairColours(ctx, i, card("KS")));
    EXPECT_FALSE(fnAceKingPairColours(ctx, i, card("KH")));
    EXPECT_FALSE(fnAceKingPairColours(ctx, i, card("AC")));
  }
  table.setup("F2=KC");
  EXPECT_TRUE(fnAceKingPairColours(ctx, 3, card("KS")));
  EXPECT_FALSE(fnAceKingPairColours(ctx, 3, card("KC2")));
  // An empty table: any Ace opens the Ace pair, any King the King pair.
  table.setup("F0=; F1=; F2=");
  EXPECT_TRUE(fnAceKingPairColours(ctx, 0, card("AS")));
  EXPECT_TRUE(fnAceKingPairColours(ctx, 3, card("KH")));
  EXPECT_FALSE(fnAceKingPairColours(ctx, 0, card("JK")));
}

TEST_F(CourtCyclePairsTest, CycleTargetByCountOfTurnedCards) {
  RuleContext ctx;
  table.rule(388, 24).waste("AH AH AH AH AH AH AH AH AH AH AH AH AH AH AH AH AH AH AH AH");
  for (int p = 0; p < 12; ++p) EXPECT_EQ(fnCycleTargetPile(ctx, true, p), p == 4) << p;
  table.rule(388, 30);  // 10 cards turned past the twelfth pile wrap round: 10 mod 12
  EXPECT_TRUE(fnCycleTargetPile(ctx, true, 10));
  table.rule(388, 3);  // more in the waste than dealt: a negative count names no pile
  for (int p = -12; p < 12; ++p) EXPECT_EQ(fnCycleTargetPile(ctx, true, p), p == -5) << p;
}

TEST_F(CourtCyclePairsTest, CycleTargetAfterTheLongestPile) {
  RuleContext ctx;
  table.piles(4, 4, 0).setup("T0=AH 2H 3H; T1=AS 2S 3S 4S 5S; T2=AD 2D 3D 4D 5D; T3=AC 2C");
  for (int p = 0; p < 4; ++p) EXPECT_EQ(fnCycleTargetPile(ctx, false, p), p == 3) << p;
  table.setup("T3=AC 2C 3C 4C 5C 6C");  // the last pile is longest: round to the first
  for (int p = 0; p < 4; ++p) EXPECT_EQ(fnCycleTargetPile(ctx, false, p), p == 0) << p;
  table.piles(4, 0, 0);
  EXPECT_FALSE(fnCycleTargetPile(ctx, false, 0));
}

TEST_F(CourtCyclePairsTest, CourtCardPlacement) {
  RuleContext ctx;
  table.piles(8, 10, 0).rule(model::Rule::SpecialGameCode, 30).rule(55 + 4, 11).rule(55 + 5, 13);
  table.setup("T0=5H AS; T1=KD");
  struct Row {
    const char* what;
    const char* moving;
    const char* target;
    int i;
    bool ok;
  } rows[] = {
      {"jack with its ace free", "JS", "", 4, true},
      {"jack without its ace", "JH", "", 4, false},
      {"jack on a king's foundation", "JS", "", 5, false},
      {"nine on ten of suit", "9S", "TS", 0, true},
      {"nine on ten of another suit", "9S", "TH", 0, false},
      {"nine on jack", "9S", "JS", 0, false},
      {"ace refused", "AS", "2S", 0, false},
      {"queen refused", "QS", "KS", 0, false},
      {"king needs its queen", "KH", "", 5, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    EXPECT_EQ(fnCourtCardPlacement(ctx, card(r.moving), *r.target ? card(r.target) : -1, r.i), r.ok);
  }
  table.waste("5C QH");
  EXPECT_TRUE(fnCourtCardPlacement(ctx, card("KH"), -1, 5));
  table.setup("F5=KC");  // a started foundation takes no second King
  EXPECT_FALSE(fnCourtCardPlacement(ctx, card("KH"), -1, 5));
  table.rule(model::Rule::SpecialGameCode, 31);
  EXPECT_FALSE(fnCourtCardPlacement(ctx, card("9S"), card("TS"), 0));
}

}  // namespace
