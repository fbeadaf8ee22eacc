// The poker-squares and Cribbage Square grids scored line by line.
#include <gtest/gtest.h>

#include <sstream>

#include "rules/cribbage_square.h"
#include "rules/poker_squares.h"
#include "rules/table_builder.h"

namespace {

using rulestest::card;

// Cards by name, row by row; "--" an empty square.
template <size_t N>
std::array<int, N> grid(std::string_view names) {
  std::istringstream in{std::string(names)};
  std::array<int, N> cards{};
  for (int& c : cards) {
    std::string name;
    in >> name;
    c = name == "--" ? 0 : card(name);
  }
  return cards;
}

TEST(PokerGridScore, LinesScoreOnlyWhenFull) {
  struct Case {
    const char* grid;
    int total;
    bool scored;
  };
  const Case cases[] = {
      {"-- -- -- -- -- -- -- -- -- -- -- -- -- -- -- -- -- -- -- -- -- -- -- -- --", 0, false},
      // Four aces in a row of four: no full line, nothing scores.
      {"AH AD AC AS -- -- -- -- -- -- -- -- -- -- -- -- -- -- -- -- -- -- -- -- --", 0, false},
      {"AH AD AC AS 2C -- -- -- -- -- -- -- -- -- -- -- -- -- -- -- -- -- -- -- --", 50, true},
      // A full line of nothing is full but scores nothing.
      {"AH 3D 5C 7S 9C -- -- -- -- -- -- -- -- -- -- -- -- -- -- -- -- -- -- -- --", 0, false},
      // A column: the royal flush down the first column, a full house along the last row.
      {"AH -- -- -- -- TH -- -- -- -- JH -- -- -- -- QH -- -- -- -- KH 2C 2D KS KD", 125, true},
  };
  for (const Case& c : cases) {
    const rules::PokerGridScore score = rules::fnScorePokerGrid(grid<25>(c.grid), -1);
    EXPECT_EQ(score.total, c.total) << c.grid;
    EXPECT_EQ(score.scored, c.scored) << c.grid;
    EXPECT_TRUE(score.announced.empty()) << "a redraw announces nothing";
  }
}

TEST(PokerGridScore, TheLastCardAnnouncesItsRowThenItsColumnWithRunningTotals) {
  // The 25th card, the King of spades in the corner, completes row 5 (nothing) and column 5 (a
  // pair); row 1 scores a pair already, which counts in the total but is not announced.
  const auto cards = grid<25>(
      "AH AD 3C 4S 9H "
      "2C 4D 6H 8H TD "
      "3D 9S 2H JC 4C "
      "6C 8D TC QD 9D "
      "QS 5H 7S TS KS");
  const rules::PokerGridScore score = rules::fnScorePokerGrid(cards, card("KS"));
  ASSERT_EQ(score.announced.size(), 1u);  // the column of 9H TD 4C 9D KS is one pair
  EXPECT_EQ(score.announced[0].name, "One Pair");
  EXPECT_EQ(score.announced[0].squares, (std::array<int, 5>{4, 9, 14, 19, 24}));
  EXPECT_EQ(score.total, 2 + 2);

  const auto both = grid<25>(
      "AH AD 3C 4S 9S "
      "2C 4D 6H 8H 9D "
      "3D 9C 2H JC 4C "
      "6C 8D TC QD 4H "
      "QS 5S 7S TS KS");
  const rules::PokerGridScore twice = rules::fnScorePokerGrid(both, card("KS"));
  ASSERT_EQ(twice.announced.size(), 2u);
  EXPECT_EQ(twice.announced[0].name, "Flush");  // row 5 first
  EXPECT_EQ(twice.announced[0].squares, (std::array<int, 5>{20, 21, 22, 23, 24}));
  EXPECT_EQ(twice.announced[1].name, "Two Pair");  // then column 5
  EXPECT_EQ(twice.total, 2 + 20 + 5);
  EXPECT_EQ(twice.runningTotal(0), 2 + 20);
  EXPECT_EQ(twice.runningTotal(1), twice.total);
}

TEST(CribbageSquareScore, RowsAndColumnsScoreAsHandsWithTheStarter) {
  // Row 1: 5 5 5 J of spades with the 5 of spades up would be 29; here the starter is the 5S and
  // row 1 holds 5H 5D 5C JS.
  const auto cards = grid<16>(
      "5H 5D 5C JS "
      "AH 2H 3H 4H "
      "KC QD JH 9S "
      "7C 8D 6S TC");
  const rules::CribbageSquareScore score = rules::fnScoreCribbageGrid(cards, card("5S"));
  EXPECT_EQ(score.rows[0], (rules::CribbageScore{16, 12, 0, 0, 1}));
  // A+2+3+4+5 = 15 once, a run of five, four hearts with a spade starter.
  EXPECT_EQ(score.rows[1], (rules::CribbageScore{2, 0, 5, 4, 0}));
  // K+5, Q+5, J+5: three fifteens; J+... the jack of hearts is no nobs (starter spades).
  EXPECT_EQ(score.rows[2].fifteen, 6);
  EXPECT_EQ(score.rows[2].nobs, 0);
  // Column 4: JS 4H 9S TC with the 5S starter: the Jack of spades is his nobs in a row only.
  EXPECT_EQ(score.columns[3].nobs, 0);
  const rules::CribbageScore sums = score.categories();
  int total = 0;
  for (const auto* lines : {&score.rows, &score.columns})
    for (const rules::CribbageScore& s : *lines) total += s.total();
  EXPECT_EQ(score.total(), total);
  EXPECT_EQ(sums.nobs, 1);
}

TEST(CribbageSquareScore, NobsAndHeelsBelongToTheRowsAlone) {
  struct Case {
    const char* grid;
    const char* starter;
    std::array<int, 4> rowNobs;
  };
  const Case cases[] = {
      // The Jack of the starter's suit in row 2, column 3: row 2 gets 1, column 3 nothing.
      {"2C 4C 6C 8D AD 3D JH 9C KS QS 7S 5S TC 9H 8C 6D", "2H", {0, 1, 0, 0}},
      // A Jack starter adds the heels to row 1 only.
      {"2C 4C 6C 8D AD 3D 7H 9C KS QS 7S 5S TC 9H 8C 6D", "JH", {2, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const rules::CribbageSquareScore score = rules::fnScoreCribbageGrid(grid<16>(c.grid), card(c.starter));
    for (size_t r = 0; r < 4; ++r) EXPECT_EQ(score.rows[r].nobs, c.rowNobs[r]) << c.grid << " row " << r + 1;
    for (size_t k = 0; k < 4; ++k) EXPECT_EQ(score.columns[k].nobs, 0) << c.grid << " column " << k + 1;
  }
}

}  // namespace
