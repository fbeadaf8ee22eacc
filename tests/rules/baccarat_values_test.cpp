#include "rules/baccarat_values.h"

#include <gtest/gtest.h>

#include "model/cards.h"
#include "rules/table_builder.h"

namespace {

using rulestest::cards;

TEST(BaccaratValues, CardValues) {
  const int expected[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 0};
  for (int rank = 0; rank <= 13; ++rank) EXPECT_EQ(rules::fnBaccaratCardValue(rank), expected[rank]) << rank;
}

TEST(BaccaratValues, HandsOfPileTexts) {
  struct Case {
    const char* hand;
    int value;
  };
  const Case cases[] = {
      {"", 0},       {"AH", 1},      {"7H 8C", 5},   // 15 - 10
      {"9D KS", 9},  {"TH JD QC", 0}, {"4H 5D 3C", 0},  // 9 + 3 is above 9: worth 0, not 2
      {"4H 5D", 9},  {"2H 3D 4C", 9}, {"6H 6D 8C", 0},  // 12 - 10 = 2, + 8 = 10: 0
      {"6H 6D 7C", 9},
  };
  for (const Case& c : cases) EXPECT_EQ(rules::fnBaccaratHandValue(cards(c.hand), 3), c.value) << c.hand;
}

TEST(BaccaratValues, StoredFormReadsFourCharactersACard) {
  // Card code and face flag: 7 of hearts, 8 of clubs, 3 of diamonds.
  EXPECT_EQ(rules::fnBaccaratHandValue("0071", 4), 7);
  EXPECT_EQ(rules::fnBaccaratHandValue("00710341", 4), 5);
  EXPECT_EQ(rules::fnBaccaratHandValue("007103410161", 4), 8);
}

TEST(BaccaratValues, DamagedTextsAreWorthNothingForTheBadCard) {
  EXPECT_EQ(rules::fnBaccaratHandValue("00", 3), 0);
  EXPECT_EQ(rules::fnBaccaratHandValue("x07", 3), 0);
  EXPECT_EQ(rules::fnBaccaratHandValue("999007", 3), 7);  // no card 999
  EXPECT_EQ(rules::fnBaccaratHandValue("000007", 3), 7);  // a hole
  EXPECT_EQ(rules::fnBaccaratHandValue("00700", 3), 7);   // a second group cut short
}

}  // namespace
