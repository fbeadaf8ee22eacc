#include "rules/cribbage_scoring.h"

#include <gtest/gtest.h>

#include <sstream>

#include "rules/table_builder.h"

namespace {

using rules::CribbageScore;
using rulestest::card;

// Four cards and the starter by name; "--" is a missing starter.
CribbageScore score(bool isHand, std::string_view names) {
  std::istringstream in{std::string(names)};
  std::array<int, 5> c{};
  for (int& x : c) {
    std::string name;
    in >> name;
    x = name == "--" ? -1 : card(name);
  }
  return rules::fnScoreCribbageHand(isHand, c[0], c[1], c[2], c[3], c[4]);
}

TEST(CribbageScoring, TheBestHandScores29) {
  const CribbageScore best = score(true, "5H 5D 5C JS 5S");
  EXPECT_EQ(best, (CribbageScore{16, 12, 0, 0, 1}));
  EXPECT_EQ(best.total(), 29);
}

TEST(CribbageScoring, RunsCountTheStandardWay) {
  struct Case {
    const char* five;
    int run;
  };
  const Case cases[] = {
      {"3H 4D 5C 5S 6H", 8},   // two runs of four
      {"3H 3D 4C 4S 5H", 12},  // four runs of three
      {"3H 4D 4C 4S 5H", 9},
      {"3H 4D 5C 6S 6H", 8},
      {"3H 4D 5C 7S 8H", 3},
      {"9H TD JC QS KH", 5},   // five in a row, nothing else counted
      {"AH 2D 3C QS KH", 3},   // the Ace is low
      {"QH KD AC 5S 8H", 0},   // and never follows the King
      {"2H 4D 6C 8S TH", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(score(false, c.five).run, c.run) << c.five;
}

TEST(CribbageScoring, FifteensAndPairs) {
  // 5+T, 5+J, 5+Q, 5+K, and no triple: 4 fifteens.
  EXPECT_EQ(score(true, "5H TD JC QS KH").fifteen, 8);
  // Three of a kind is 3 pairs, four of a kind 6.
  EXPECT_EQ(score(true, "7H 7D 7C 2S 9H").pair, 6);
  EXPECT_EQ(score(true, "7H 7D 7C 7S 9H").pair, 12);
  // Only the whole five makes 15 here.
  EXPECT_EQ(score(true, "AH 2D 3C 4S 5H").fifteen, 2);
}

TEST(CribbageScoring, FlushDependsOnHandCribAndStarter) {
  struct Case {
    bool isHand;
    const char* five;
    int flush;
  };
  const Case cases[] = {
      {true, "2H 5H 9H KH 7S", 4},  {false, "2H 5H 9H KH 7S", 0},  // four of a suit
      {true, "2H 5H 9H KH 7H", 5},  {false, "2H 5H 9H KH 7H", 5},  // and the starter too
      {true, "2H 5H 9H KS 7H", 0},                                  // the starter never makes four
      {true, "2H 5H 9H KH --", 4},  {false, "2H 5H 9H KH --", 0},  // no starter
  };
  for (const Case& c : cases) EXPECT_EQ(score(c.isHand, c.five).flush, c.flush) << c.five << " hand " << c.isHand;
}

TEST(CribbageScoring, NobsAndHeels) {
  EXPECT_EQ(score(true, "JH 2D 4C 9S 6H").nobs, 1);   // the Jack of the starter's suit
  EXPECT_EQ(score(true, "JD 2D 4C 9S 6H").nobs, 0);
  EXPECT_EQ(score(true, "2H 4D 6C 9S JC").nobs, 2);   // a Jack starter: heels for a hand
  EXPECT_EQ(score(false, "2H 4D 6C 9S JC").nobs, 0);  // never for the crib
  EXPECT_EQ(score(true, "JC 4D 6C 9S JC2").nobs, 3);  // nobs and heels together
}

TEST(CribbageScoring, AMissingStarterTakesPartInNothing) {
  // With a starter of any value these would score; without one only the four count.
  const CribbageScore s = score(true, "5H 5D TC 4S --");
  EXPECT_EQ(s.fifteen, 2 * 2);  // 5H+TC, 5D+TC
  EXPECT_EQ(s.pair, 2);
  EXPECT_EQ(s.run, 0);
  EXPECT_EQ(s.nobs, 0);
  EXPECT_EQ(score(true, "JH 4D 6C 9S --").nobs, 0);
  EXPECT_EQ(score(true, "3H 4D 6C 9S --").run, 0);
  EXPECT_EQ(score(true, "3H 4D 5C 9S --").run, 3);
}

}  // namespace
