#include "rules/poker_hands.h"

#include <gtest/gtest.h>

#include <sstream>

#include "rules/table_builder.h"

namespace {

using rulestest::card;

std::array<int, 5> hand(std::string_view names) {
  std::istringstream in{std::string(names)};
  std::array<int, 5> cards{};
  for (int& c : cards) {
    std::string name;
    in >> name;
    c = card(name);
  }
  return cards;
}

TEST(PokerHandValue, ScoresEveryHandByTheTable) {
  struct Case {
    const char* hand;
    int points;
    const char* name;
  };
  const Case cases[] = {
      {"AH TH JH QH KH", 100, "Royal Flush"},
      {"KS QS AS JS TS", 100, "Royal Flush"},  // any order
      {"AD TC JH QS KH", 15, "Straight"},      // Ace high, mixed suits
      {"AH 2H 3H 4H 5H", 75, "Straight Flush"},
      {"AH 2C 3H 4H 5H", 15, "Straight"},
      {"9C TC JC QC KC", 75, "Straight Flush"},
      // The suited wraps round the King are straight flushes; mixed they are nothing at all.
      {"KH AH 2H 3H 4H", 75, "Straight Flush"},
      {"QD KD AD 2D 3D", 75, "Straight Flush"},
      {"JS QS KS AS 2S", 75, "Straight Flush"},
      {"KH AC 2H 3H 4H", 0, ""},
      {"JS QS KS AS 2D", 0, ""},
      {"7H 7D 7C 7S 2H", 50, "Four of a Kind"},
      {"7H 7D 7C 2S 2H", 25, "Full House"},
      {"2S 7D 2H 7C 7H", 25, "Full House"},
      {"2H 5H 9H JH KH", 20, "Flush"},
      {"7H 7D 7C 2S 3H", 10, "Three of a Kind"},
      {"7H 7D 2C 2S 3H", 5, "Two Pair"},
      {"7H 7D 2C 4S 3H", 2, "One Pair"},
      {"7H 9D 2C 4S 3H", 0, ""},
  };
  for (const Case& c : cases) {
    std::string name = "unchanged";
    EXPECT_EQ(rules::fnPokerHandValue(hand(c.hand), name), c.points) << c.hand;
    EXPECT_EQ(name, c.name) << c.hand;
  }
}

TEST(PokerHandValue, CardsOfAnyDeckCountByRankAndSuit) {
  // The second deck's hearts are hearts too.
  EXPECT_EQ(rules::fnPokerHandValue(hand("AH2 TH JH2 QH KH")), 100);
  EXPECT_EQ(rules::fnPokerHandValue(hand("5C 5C2 9H 9D2 KS")), 5);
}

}  // namespace
