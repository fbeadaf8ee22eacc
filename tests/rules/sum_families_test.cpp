#include "rules/sum_families.h"

#include <gtest/gtest.h>

#include "model/settings_record.h"
#include "rules/table_builder.h"

namespace {

using rulestest::RulesTest;

TEST(GameNumberTargets, DigitsAreMadeDifferentByStepping) {
  struct Case {
    const char* number;
    const char* digits;
    int target;
  };
  // Positions 3, 5, 8, 10 and 12 are read.
  const Case cases[] = {
      {"0040400404040", "45678", 30},   // 4, 4, 4, 4, 4
      {"0090900000909", "90123", 25},   // 9, 9, 0, 0, 9: 9 + 10 + 1 + 2 + 3
      {"1234567890123", "35802", 28},   // all different already
      {"0000000000000", "01234", 20},
      {"12", "01234", 20},              // a number cut short reads 0 where it ends
      {"00x0?00a0b0c0", "01234", 20},   // and 0 for a character that is no digit
  };
  for (const Case& c : cases) {
    const std::string digits = rules::gameNumberTargets(c.number);
    EXPECT_EQ(digits, c.digits) << c.number;
    EXPECT_EQ(rules::targetSumOf(digits), c.target) << c.number;
  }
}

class SumFamiliesTest : public RulesTest {
 protected:
  rules::RuleContext ctx;
};

TEST_F(SumFamiliesTest, TargetOfTheGameInPlay) {
  model::fnSetSetting(model::Setting::GameNumber, 15, "0040400404040");
  std::string digits;
  rules::fnGameNumberTargets(digits);
  EXPECT_EQ(digits, "45678");
  EXPECT_EQ(rules::fnTargetSum(), 30);
}

TEST_F(SumFamiliesTest, FiveCardSum) {
  model::fnSetSetting(model::Setting::GameNumber, 15, "0040400404040");  // target 30
  int score = 0;
  table.setup("F0=KH; F1=QD; F2=2C; F3=2S; F4=AH");  // 13 + 12 + 2 + 2 + 1 = 30
  EXPECT_TRUE(rules::fnFiveCardSumWon(ctx, score));
  EXPECT_EQ(score, 23);
  table.setup("F4=2H");  // 31
  EXPECT_FALSE(rules::fnFiveCardSumWon(ctx, score));
  EXPECT_EQ(score, -52);
  // Not won while a foundation is empty, even when the four others reach the target.
  table.setup("F0=KH; F1=KD; F2=2C; F3=2S; F4=");
  EXPECT_FALSE(rules::fnFiveCardSumWon(ctx, score));
  EXPECT_EQ(score, -52);
  // A foundation holding two cards is no cell of the sum.
  table.setup("F0=KH; F1=QD; F2=2C; F3=2S; F4=AH 2H");
  EXPECT_FALSE(rules::fnFiveCardSumWon(ctx, score));
}

TEST_F(SumFamiliesTest, RowSums) {
  table.setup("T0=AH; T1=2H; T2=3H; T3=4H; T4=5H; T5=6H; T6=7H; T7=8H;"
              "T8=9H; T9=TH; T10=JH; T11=QH; T12=KH; T13=AD; T14=2D; T15=3D");
  table.slot(130, 10).slot(131, 26).slot(132, 42).slot(133, 19);
  int score = 0;
  EXPECT_TRUE(rules::fnRowSumsWon(ctx, score));
  EXPECT_EQ(score, 48);
  table.slot(133, 20);
  EXPECT_FALSE(rules::fnRowSumsWon(ctx, score));
  EXPECT_EQ(score, -52);
  table.slot(133, 19).setup("T5=");  // an empty cell
  EXPECT_FALSE(rules::fnRowSumsWon(ctx, score));
  table.setup("T5=6H 2C");  // a cell of two cards
  EXPECT_FALSE(rules::fnRowSumsWon(ctx, score));
}

TEST_F(SumFamiliesTest, MagicSquareNeedsBothDiagonals) {
  table.rule(52, 77);
  auto grid = [&](const char* ranks) {
    static const char* kSuits[] = {"H", "D", "C", "S", "H2", "D2", "C2", "S2", "H3"};
    std::string layout;
    for (int i = 0; i < 9; ++i) {
      const char rank = ranks[i] == '1' ? 'A' : ranks[i];
      layout += "T" + std::to_string(i) + "=" + rank + kSuits[i] + ";";
    }
    table.setup(layout);
  };
  int score = 0;
  grid("294753618");  // the Lo Shu square
  EXPECT_TRUE(rules::fnMagicSquareWon(ctx, score));
  EXPECT_EQ(score, 77);
  // Rows, columns and the 1-5-9 diagonal add up to 15, but 3-5-7 makes 9: not a magic square.
  grid("645834186");
  EXPECT_FALSE(rules::fnMagicSquareWon(ctx, score));
  EXPECT_EQ(score, -52);
  grid("294753619");
  EXPECT_FALSE(rules::fnMagicSquareWon(ctx, score));
  grid("294753618");
  table.setup("T4=");
  EXPECT_FALSE(rules::fnMagicSquareWon(ctx, score));
}

TEST_F(SumFamiliesTest, CardCountScore) {
  int score = 0;
  rules::fnCardCountScore(ctx, score);
  EXPECT_EQ(score, -104);
  // Piles 1..8 count; pile 9 does not, and neither do holes.
  table.setup("T0=AH 2H 3H; T7=KS; T8=QS QD; T3=-- 5C");
  rules::fnCardCountScore(ctx, score);
  EXPECT_EQ(score, -104 + 5 * 5);
}

}  // namespace
