#include "model/cards.h"

#include <gtest/gtest.h>

#include "model/game_model.h"
#include "support/model_fixture.h"

namespace {

using namespace model;
using CardsTest = testsupport::ModelTest;

struct CardRow {
  int code, rank, suit;
  bool red, face, joker;
  int image;
};

TEST(CardArithmeticTest, TableOfCodes) {
  const CardRow rows[] = {
      {-5, -5, 0, true, false, false, -6},  {-1, -1, 0, true, false, false, -2},
      {0, 0, 0, true, false, false, -1},    {1, 1, 0, true, false, false, 0},
      {11, 11, 0, true, true, false, 10},   {13, 13, 0, true, true, false, 12},
      {14, 1, 1, true, false, false, 13},   {26, 13, 1, true, true, false, 25},
      {27, 1, 2, false, false, false, 26},  {39, 13, 2, false, true, false, 38},
      {40, 1, 3, false, false, false, 39},  {52, 13, 3, false, true, false, 51},
      {53, 1, 0, true, false, false, 0},    {65, 13, 0, true, true, false, 12},
      {66, 1, 1, true, false, false, 13},   {104, 13, 3, false, true, false, 51},
      {105, 1, 0, true, false, false, 0},   {157, 1, 0, true, false, false, 0},
      {183, 1, 2, false, false, false, 26}, {208, 13, 3, false, true, false, 51},
      {209, 100, -1, false, false, true, 52}, {212, 100, -1, false, false, true, 52},
      {213, -1, -1, false, false, false, 52},
  };
  for (const CardRow& r : rows) {
    SCOPED_TRACE(r.code);
    EXPECT_EQ(fnCardRank(r.code), r.rank);
    EXPECT_EQ(fnCardSuit(r.code), r.suit);
    EXPECT_EQ(fnIsRedCard(r.code), r.red);
    EXPECT_EQ(fnIsFaceCard(r.code), r.face);
    EXPECT_EQ(fnIsJoker(r.code), r.joker);
    EXPECT_EQ(fnCardImageIndex(r.code), r.image);
  }
  // Every code of -5..213 agrees with itself: the picture index, colour and court status follow
  // from suit and rank for the four decks, and nothing outside 1..212 is a joker or court card.
  for (int code = -5; code <= 213; ++code) {
    SCOPED_TRACE(code);
    if (code >= 1 && code <= 208) {
      EXPECT_EQ(fnCardImageIndex(code), fnCardSuit(code) * 13 + fnCardRank(code) - 1);
      EXPECT_EQ(fnIsRedCard(code), fnCardSuit(code) < 2);
      EXPECT_EQ(fnIsFaceCard(code), fnCardRank(code) >= 11);
      EXPECT_EQ(fnCardRank(code), fnCardRank(code + 52 <= 208 ? code + 52 : code - 156));
    } else {
      EXPECT_FALSE(fnIsFaceCard(code));
      EXPECT_EQ(fnIsJoker(code), code >= 209 && code <= 212);
    }
  }
}

TEST(CardArithmeticTest, RanksWrapAndLabel) {
  EXPECT_EQ(fnPrevRank(1), 13);
  EXPECT_EQ(fnNextRank(13), 1);
  EXPECT_EQ(fnPrevRank(7), 6);
  EXPECT_EQ(fnNextRank(7), 8);
  EXPECT_EQ(fnPrevRank(0), -1);
  EXPECT_EQ(fnNextRank(100), 101);
  const std::pair<int, const char*> labels[] = {{1, "A"}, {2, "2"}, {10, "10"}, {11, "J"}, {12, "Q"},
                                                {13, "K"}, {0, ""}, {100, "100"}, {-1, "-1"}};
  for (const auto& [rank, label] : labels) EXPECT_EQ(fnRankLabel(rank), label) << rank;
}

TEST_F(CardsTest, CardRecordsHoldNamesSuitCodeAndFaceFlag) {
  const StringList& records = CardRecordList();
  ASSERT_EQ(records.size(), 212u);
  EXPECT_EQ(records[0], "CUORI_A        10011");
  EXPECT_EQ(records[9], "CUORI_10       10101");
  EXPECT_EQ(records[14], "QUADR_02       20151");
  EXPECT_EQ(records[51], "PICCH_K        40521");
  EXPECT_EQ(records[52], "CUORI_A        10531");
  EXPECT_EQ(records[207], "PICCH_K        42081");
  EXPECT_EQ(records[208], "JOKER          42091");
  EXPECT_EQ(records[211], "JOKER          42121");
  for (const std::string& line : records) EXPECT_EQ(line.size(), 20u);
}

TEST_F(CardsTest, FaceFlagsOfPiles) {
  fnSetPileFaces("001014027", -1, "");
  EXPECT_FALSE(fnIsFaceDown(1));
  EXPECT_TRUE(fnIsFaceDown(14));
  EXPECT_FALSE(fnIsFaceDown(27));
  fnSetPileFaces("001014027", -2, "");
  EXPECT_TRUE(fnIsFaceDown(1));
  EXPECT_FALSE(fnIsFaceDown(14));
  EXPECT_TRUE(fnIsFaceDown(27));
  fnSetPileFaces("001014027", -3, "");
  EXPECT_FALSE(fnIsFaceDown(1));
  EXPECT_TRUE(fnIsFaceDown(14));
  EXPECT_TRUE(fnIsFaceDown(27));
  fnSetPileFaces("001014027", 5, "1");  // more than the pile holds: all of them
  EXPECT_FALSE(fnIsFaceDown(1) || fnIsFaceDown(14) || fnIsFaceDown(27));
  fnSetPileFaces("001014027", 2, "0");
  EXPECT_FALSE(fnIsFaceDown(1));
  EXPECT_TRUE(fnIsFaceDown(14) && fnIsFaceDown(27));
  fnSetPileFaces("001014027", 0, "1");
  fnSetPileFaces("001014027", -4, "1");
  EXPECT_TRUE(fnIsFaceDown(14));
  EXPECT_EQ(CardRecordList()[13], "QUADR_A        20140");
}

TEST_F(CardsTest, FaceFlagsOutsideTheCardsChangeNothing) {
  const StringList before = CardRecordList();
  fnSetFaceFlag(0, "0");
  fnSetFaceFlag(-3, "0");
  fnSetFaceFlag(213, "0");
  fnSetFaceFlag(5000, "0");
  EXPECT_EQ(CardRecordList(), before);
  EXPECT_TRUE(fnIsFaceDown(0));
  EXPECT_TRUE(fnIsFaceDown(-1));
  EXPECT_FALSE(fnIsFaceDown(213));
}

TEST(PileTextTest, CardSearchesMatchWholeGroupsOnly) {
  EXPECT_FALSE(fnPileHasCard("010", "001002"));  // "010" straddles two groups
  EXPECT_TRUE(fnPileHasCard("5", "001005"));      // the card text is read as a number
  EXPECT_TRUE(fnPileHasCard("0", "001000"));      // a hole matches card 0
  EXPECT_FALSE(fnPileHasCard("0", "001002"));
  EXPECT_FALSE(fnPileHasCard("abc", "001002"));
  EXPECT_FALSE(fnPileHasCard(2, "0010"));          // a trailing partial group is no card
  EXPECT_EQ(pileTopCard("001014"), 14);
  EXPECT_EQ(pileTopCard(""), 0);
}

TEST(PileTextTest, RanksAllDifferent) {
  EXPECT_TRUE(fnRanksAllDifferent(""));
  EXPECT_FALSE(fnRanksAllDifferent("001000014"));  // two aces
  EXPECT_TRUE(fnRanksAllDifferent("001000000"));
  EXPECT_TRUE(fnRanksAllDifferent("001209210002"));  // jokers are not counted
  EXPECT_FALSE(fnRanksAllDifferent("013026"));
}

TEST(PileTextTest, PileKindsOfNames) {
  const std::pair<const char*, int> names[] = {
      {"Fila07", 4},     {"Fila7", 4},  {"Dest1", 5},       {"Appogg16", 6}, {"Mazzo_Vis", 2},
      {"Mazzo", 1},      {"Mazzo_Waste", 1}, {"Waste", 3},  {"fila3", 0},    {"FILA3", 0},
      {"", 0},           {"Reserve", 0},
  };
  for (const auto& [name, kind] : names) EXPECT_EQ(fnPileKind(name), kind) << name;
  EXPECT_EQ(pileNumberAfter("Fila3", 4), 3);
  EXPECT_EQ(pileNumberAfter("Fila03", 4), 3);
  EXPECT_EQ(pileNumberAfter("Fila123", 4), 12);
  EXPECT_EQ(pileNumberAfter("Fila", 4), 0);
  EXPECT_EQ(pileNumberAfter("Fila-1", 4), 0);
  EXPECT_EQ(pileNumberAfter("Appogg09", 6), 9);
}

TEST_F(CardsTest, CardPlaceSearchesThePilesInPlay) {
  RuleTable()[382] = 4;
  RuleTable()[383] = 7;
  RuleTable()[384] = 2;
  TPileLists& piles = PileLists();
  piles.stock = {"001", "002", "003"};
  piles.foundations[15] = "004";  // beyond the 4 in play: still found
  piles.tableau[6] = "000005";
  piles.tableau[7] = "006";  // tableau pile 8 is not in play
  piles.reserves[1] = "007";
  piles.reserves[2] = "008";
  const std::pair<int, int> places[] = {{1, -99}, {2, -98}, {3, -97}, {4, -16}, {5, 7},
                                        {6, 0},   {7, -22}, {8, 0},   {0, 0},   {9, 0}};
  for (const auto& [card, where] : places) EXPECT_EQ(fnCardPlace(card), where) << card;

  int kind = 0, index = 0;
  fnCardPileAndIndex(5, kind, index);
  EXPECT_EQ(std::pair(kind, index), std::pair(4, 6));
  fnCardPileAndIndex(7, kind, index);
  EXPECT_EQ(std::pair(kind, index), std::pair(6, 1));
  fnCardPileAndIndex(2, kind, index);
  EXPECT_EQ(std::pair(kind, index), std::pair(3, 0));
  for (int card : {1, 3, 4, 9}) {
    fnCardPileAndIndex(card, kind, index);
    EXPECT_EQ(std::pair(kind, index), std::pair(-1, 0)) << card;
  }
}

}  // namespace
