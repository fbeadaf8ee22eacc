#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "engine/deal.h"
#include "engine/deal_steps.h"
#include "platform/core/random.h"
#include "support/deal_fixture.h"

namespace engine {
namespace {

using Cards = std::vector<int>;

// The deck of 0000000000000 begins 002 043 004 020 027 045 029 006 031 036 022 047 050 012 026 ...;
// that of 1234567890123 begins 005 014 028 037 035 006 002 043 003 040 023 034 022 018 020 ...
class DeckKindTest : public testsupport::DealTest {
 protected:
  void SetUp() override {
    DealTest::SetUp();
    setRule(DealRule::FoundationCount, 4);
  }
  // `piles` tableau piles of `cards` cards each, the top card face up.
  static void tableauOf(int piles, int cards) {
    setRule(DealRule::TableauCount, piles);
    for (int k = 0; k < piles; ++k) {
      setRule(DealRule::TableauCards + k, cards);
      setRule(DealRule::TableauFaceUp + k, 1);
    }
  }
  static Cards sorted(Cards cards) {
    std::sort(cards.begin(), cards.end());
    return cards;
  }
  static Cards range(int from, int to) {
    Cards cards(static_cast<size_t>(to - from + 1));
    std::iota(cards.begin(), cards.end(), from);
    return cards;
  }
  Cards inPlay() const {
    Cards cards = tableCards();
    cards.insert(cards.end(), leftover_.begin(), leftover_.end());
    return sorted(cards);
  }
};

TEST_F(DeckKindTest, ThinningKindsKeepTheirCards) {
  struct Case {
    const char* name;
    int kind;
    int piles;
    int deckCards;
    Cards kept;  // sorted
  };
  Cards twentyPiles = range(1, 13);
  for (int card = 27; card <= 33; ++card) twentyPiles.push_back(card);
  const Cards threeFixed = sorted({1, 15, 29, 43, 5, 19, 53, 67, 81, 95, 57, 71});
  Cards fourFixed = threeFixed;
  for (const int card : {33, 47, 9, 23, 37, 51, 85, 99, 61, 75, 89, 103}) fourFixed.push_back(card);
  Cards allFixed = fourFixed;
  for (const int card : {10, 24, 38, 52, 2, 16, 30, 44, 62, 76, 90, 104, 54, 68, 82, 96}) allFixed.push_back(card);
  const std::vector<Case> cases{
      {"the lowest codes", 9, 8, 52, range(1, 8)},
      {"hearts, then clubs", 9, 20, 52, sorted(twentyPiles)},
      {"the first of each rank", 11, 8, 52, sorted({5, 14, 28, 6, 43, 3, 34, 20})},
      {"one suit to nine", 14, 8, 52, range(1, 9)},
      {"fixed cards, three piles", 12, 3, 104, threeFixed},
      {"fixed cards, four piles", 12, 4, 104, sorted(fourFixed)},
      {"fixed cards, more piles", 12, 8, 104, sorted(allFixed)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model::resetGameModel();
    setRule(DealRule::DeckCards, c.deckCards);
    setRule(DealRule::FoundationCount, 4);
    setRule(DealRule::DeckKind, c.kind);
    tableauOf(c.piles, 1);
    deal("1234567890123");
    Cards cards = inPlay();
    // The one-per-pile kind ends by emptying the pile of its highest card.
    if (c.kind == 9) {
      const int highest = c.piles > 13 ? c.piles + 13 : c.piles;
      EXPECT_FALSE(std::count(cards.begin(), cards.end(), highest));
      cards.push_back(highest);
      cards = sorted(cards);
    }
    EXPECT_EQ(cards, sorted(c.kept));
  }
  // The first of each rank, in deck order, is what the piles receive.
  model::resetGameModel();
  setRule(DealRule::DeckCards, 52);
  setRule(DealRule::DeckKind, 11);
  tableauOf(8, 1);
  deal("1234567890123");
  for (int k = 0; k < 8; ++k) EXPECT_EQ(tableau(k), Cards{(Cards{5, 14, 28, 6, 43, 3, 34, 20})[static_cast<size_t>(k)]});
}

TEST_F(DeckKindTest, CourtCardsAndReserveOpeners) {
  setRule(DealRule::DeckKind, 16);
  tableauOf(8, 5);
  deal("1234567890123");
  const Cards cards = inPlay();
  EXPECT_EQ(cards.size(), 44u);
  EXPECT_TRUE(std::none_of(cards.begin(), cards.end(), [](int card) { return model::fnCardRank(card) >= 12; }));

  model::resetGameModel();
  setRule(DealRule::DeckCards, 104);
  setRule(DealRule::DeckKind, 23);
  setRule(DealRule::ReserveCount, 4);
  deal("1234567890123");
  for (const auto& [l, card] : {std::pair{0, 40}, {1, 26}, {2, 79}, {3, 13}}) {
    EXPECT_EQ(reserve(l), Cards{card});
    EXPECT_EQ(faces(reserve(l)), "1");
  }

  // Jacks open the tableau, four to a pile, in deck order.
  model::resetGameModel();
  setRule(DealRule::DeckCards, 104);
  setRule(DealRule::DeckKind, 24);
  deal("1234567890123");
  EXPECT_EQ(tableau(0).size(), 4u);
  EXPECT_EQ(tableau(1).size(), 4u);
  EXPECT_TRUE(tableau(2).empty());
  for (const int k : {0, 1}) {
    EXPECT_TRUE(std::ranges::all_of(tableau(k), [](int card) { return model::fnCardRank(card) == 11; }));
    EXPECT_EQ(faces(tableau(k)), "1111");
  }
}

TEST_F(DeckKindTest, BottomKingsGoUnderTheStock) {
  model::PileLists().tableau[0] = "013";
  model::PileLists().tableau[1] = "005";
  model::PileLists().tableau[2] = "026";
  model::PileLists().tableau[3] = "039008";
  model::PileLists().stock[0] = "039004052007";
  model::PileLists().tableau[3] = "";
  fnMoveBottomKingsToStock(model::PileLists().tableau);
  EXPECT_EQ(tableau(0), (Cards{4}));
  EXPECT_EQ(tableau(1), (Cards{5}));
  EXPECT_EQ(tableau(2), (Cards{7}));
  EXPECT_EQ(faces(tableau(0)) + faces(tableau(2)), "11");
  EXPECT_EQ(stock(), (Cards{26, 13, 39, 52}));

  // A King with cards on it leaves alone; the cards stay in their pile.
  model::PileLists().makeEmptyLines();
  model::PileLists().tableau[0] = "013008";
  model::PileLists().stock[0] = "009";
  fnMoveBottomKingsToStock(model::PileLists().tableau);
  EXPECT_EQ(tableau(0), (Cards{8, 9}));
  EXPECT_EQ(stock(), (Cards{13}));
}

TEST_F(DeckKindTest, LeadersOpenPilesAndRanksChoosePiles) {
  // Kings (kind 2) or Queens (kind 4) lead a pile each; the rest follows face up in deck order.
  for (const auto& [kind, leader] : {std::pair{2, 13}, {4, 12}}) {
    model::resetGameModel();
    setRule(DealRule::DeckCards, 52);
    setRule(DealRule::TableauCount, 4);
    setRule(DealRule::DeckKind, kind);
    deal("1234567890123");
    for (int k = 0; k < 4; ++k) {
      ASSERT_FALSE(tableau(k).empty()) << kind;
      EXPECT_EQ(model::fnCardRank(tableau(k).front()), leader) << kind;
      EXPECT_EQ(std::ranges::count_if(tableau(k), [leader = leader](int c) { return model::fnCardRank(c) == leader; }), 1);
      EXPECT_EQ(faces(tableau(k)), std::string(tableau(k).size(), '1'));
    }
    EXPECT_EQ(tableCards().size(), 52u);
    EXPECT_TRUE(leftover_.empty());
  }
  // Kind 6 gives pile r the cards of rank r; kind 5 starts at the twos and leaves the Aces out.
  for (const auto& [kind, firstRank] : {std::pair{6, 1}, {5, 2}}) {
    model::resetGameModel();
    setRule(DealRule::DeckCards, 52);
    setRule(DealRule::TableauCount, 14 - firstRank);
    setRule(DealRule::DeckKind, kind);
    deal("0000000000000");
    for (int k = 0; k <= 13 - firstRank; ++k) {
      EXPECT_EQ(tableau(k).size(), 4u);
      for (const int card : tableau(k)) EXPECT_EQ(model::fnCardRank(card), k + firstRank);
    }
    EXPECT_EQ(leftover_.size(), kind == 5 ? 4u : 0u);
  }
}

// Pile 1 of 002 043 004 | pile 2 of 020 027 045 | 029 006 031 | 036 022 047, each pile filled
// again from the pool so that no pile holds a rank twice; every place keeps its face.
TEST_F(DeckKindTest, RankSpreadRefillsEveryPileWithoutRepeatedRanks) {
  setRule(DealRule::DeckKind, 3);
  tableauOf(4, 3);
  deal("0000000000000");
  EXPECT_EQ(tableau(0), (Cards{2, 43, 20}));
  EXPECT_EQ(tableau(1), (Cards{4, 27, 45}));
  EXPECT_EQ(tableau(2), (Cards{29, 6, 31}));
  EXPECT_EQ(tableau(3), (Cards{36, 22, 47}));
  for (int k = 0; k < 4; ++k) EXPECT_EQ(faces(tableau(k)), "001");

  // Four Aces cannot be spread over two piles of two: the holes left take what the pool has left,
  // in order, so no card is lost.
  model::resetGameModel();
  setRule(DealRule::DeckKind, 3);
  setRule(DealRule::TableauCount, 2);
  model::PileLists().tableau[0] = "001014";
  model::PileLists().tableau[1] = "027040";
  DeckOrder none;
  dealsteps::arrangeDeck(none);
  EXPECT_EQ(tableau(0), (Cards{1, 27}));
  EXPECT_EQ(tableau(1), (Cards{14, 40}));
}

TEST_F(DeckKindTest, RankFreeHoles) {
  model::StringList lines{"005000013000", "005013", ""};
  EXPECT_FALSE(fnPlaceInRankFreeHole(lines, 0, 18));  // a five is there already
  EXPECT_TRUE(fnPlaceInRankFreeHole(lines, 0, 2));
  EXPECT_EQ(lines[0], "005002013000");
  EXPECT_FALSE(fnPlaceInRankFreeHole(lines, 1, 2));  // no hole
  EXPECT_FALSE(fnPlaceInRankFreeHole(lines, 2, 2));
  EXPECT_FALSE(fnPlaceInRankFreeHole(lines, 7, 2));
}

TEST_F(DeckKindTest, BottomCardsToTheirOwnFoundation) {
  setRule(DealRule::DeckKind, 7);
  setRule(DealRule::TableauCount, 4);
  setRule(DealRule::TableauCards + 0, CountCode::FirstOfRank + 1);
  setRule(DealRule::TableauCards + 1, CountCode::Card + 1);
  setRule(DealRule::TableauCards + 2, CountCode::Card + 14);
  setRule(DealRule::TableauCards + 3, CountCode::Card + 13);
  deal("0000000000000");
  EXPECT_EQ(foundation(0), (Cards{27}));
  EXPECT_EQ(foundation(1), (Cards{1}));
  EXPECT_EQ(foundation(2), (Cards{14}));
  EXPECT_TRUE(foundation(3).empty());
  EXPECT_EQ(tableau(3), (Cards{13}));
}

TEST_F(DeckKindTest, HolesForAcesOrKings) {
  setRule(DealRule::DeckKind, 8);
  tableauOf(4, 13);
  deal("0000000000000");
  int holes = 0;
  for (int k = 0; k < 4; ++k)
    for (const int card : tableau(k)) {
      EXPECT_NE(model::fnCardRank(card), 1);
      holes += card == 0;
    }
  EXPECT_EQ(holes, 4);

  // Kind 21: the courts leave the deck, the Aces leave holes, and foundations 1-4 show the first
  // deck's Aces, Jacks, Queens and Kings.
  model::resetGameModel();
  setRule(DealRule::DeckCards, 52);
  setRule(DealRule::FoundationCount, 4);
  setRule(DealRule::DeckKind, 21);
  tableauOf(4, 10);
  deal("0000000000000");
  EXPECT_EQ(foundation(0), (Cards{14, 27, 40, 1}));
  EXPECT_EQ(foundation(3), (Cards{26, 39, 52, 13}));
  EXPECT_EQ(faces(foundation(1)), "1111");
  EXPECT_EQ(tableCards().size(), 52u);

  // Kind 15: Kings leave holes and every pile has nine places.
  model::resetGameModel();
  setRule(DealRule::DeckCards, 52);
  setRule(DealRule::DeckKind, 15);
  klondikeLike();
  deal("0000000000000");
  for (int k = 0; k < 7; ++k) {
    EXPECT_EQ(tableau(k).size(), std::max<size_t>(9, static_cast<size_t>(k) + 1));
    for (const int card : tableau(k)) EXPECT_NE(model::fnCardRank(card), 13);
  }
}

TEST_F(DeckKindTest, TheHighestKeptCardsPileIsEmptied) {
  setRule(DealRule::DeckKind, 9);
  tableauOf(20, 1);
  deal("1234567890123");
  int empty = 0;
  for (int k = 0; k < 20; ++k) empty += tableau(k).empty();
  EXPECT_EQ(empty, 1);
  const Cards cards = tableCards();
  EXPECT_EQ(std::count(cards.begin(), cards.end(), 33), 0);
}

TEST_F(DeckKindTest, TheRandomPileFollowsTheGenerator) {
  auto emptiedPile = [this](uint64_t seed) {
    model::resetGameModel();
    setRule(DealRule::DeckCards, 52);
    setRule(DealRule::DeckKind, 10);
    klondikeLike();
    platform::seedRandom(seed);
    deal("0000000000000");
    int emptied = -1;
    for (int k = 0; k < 7; ++k)
      if (tableau(k).empty()) {
        EXPECT_EQ(emptied, -1) << "two piles emptied";
        emptied = k;
      }
    return emptied;
  };
  std::set<int> chosen;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    const int pile = emptiedPile(seed);
    EXPECT_GE(pile, 0);
    EXPECT_LT(pile, 6) << "the last pile is never emptied";
    EXPECT_EQ(emptiedPile(seed), pile);
    chosen.insert(pile);
  }
  EXPECT_GT(chosen.size(), 3u);
}

TEST_F(DeckKindTest, FoundationsShowTheRestOfTheDeck) {
  setRule(DealRule::DeckKind, 13);
  setRule(DealRule::StockCards, 4);
  deal("0000000000000");
  for (const auto& [k, card] : {std::pair{0, 27}, {1, 45}, {2, 29}, {3, 6}}) {
    EXPECT_EQ(foundation(k), Cards{card});
    EXPECT_EQ(faces(foundation(k)), "1");
  }
}

// 002 goes to pile 1 and the clock moves to 2; 045 (a six at place 6) goes into the stock;
// 012 reaches place 13, reserve 1; 026 comes round to pile 1 again.
TEST_F(DeckKindTest, TheClockDealsAroundThirteenPlaces) {
  setRule(DealRule::DeckKind, 17);
  setRule(DealRule::TableauCount, 12);
  setRule(DealRule::ReserveCount, 1);
  deal("0000000000000");
  ASSERT_GE(tableau(0).size(), 2u);
  EXPECT_EQ(tableau(0)[0], 2);
  EXPECT_EQ(tableau(0)[1], 26);
  EXPECT_EQ(tableau(1)[0], 43);
  EXPECT_EQ(stock().front(), 45);
  EXPECT_EQ(reserve(0).front(), 12);
  EXPECT_EQ(faces(stock()), std::string(stock().size(), '0'));
  EXPECT_EQ(tableCards().size(), 52u);
  for (int k = 0; k < 12; ++k)
    for (const int card : tableau(k)) EXPECT_NE(model::fnCardRank(card), k + 1);
}

TEST_F(DeckKindTest, SixteenLowCardsAndTheirRowSums) {
  setRule(DealRule::DeckKind, 18);
  setRule(DealRule::TableauCount, 16);
  model::MainGame().slot(model::Slot::SpecialSums) = 99;
  deal("0000000000000");
  int ranks = 0;
  for (int k = 0; k < 16; ++k) {
    ASSERT_EQ(tableau(k).size(), 1u);
    EXPECT_LE(model::fnCardRank(tableau(k)[0]), 10);
    ranks += model::fnCardRank(tableau(k)[0]);
  }
  // The first row of 0000000000000 is 002 043 004 020: ranks 2 + 4 + 4 + 7.
  int sums = 0;
  for (int s = 0; s < 4; ++s) sums += model::MainGame().slot(model::Slot::SpecialSums + s);
  EXPECT_EQ(sums, ranks);
  EXPECT_EQ(model::MainGame().slot(model::Slot::SpecialSums), 2 + 4 + 4 + 7);
}

// Targets "3789": low cards fill piles while enough piles remain for the open targets; 031 and
// 036 come when only the targets' piles remain and are passed over.
TEST_F(DeckKindTest, SumTargetsChooseTheTenCards) {
  rules_.targets = "3789";
  setRule(DealRule::DeckKind, 19);
  deal("0000000000000");
  const Cards expected{2, 43, 4, 20, 27, 45, 29, 6, 22, 47};
  for (int k = 0; k < 10; ++k) EXPECT_EQ(tableau(k), Cards{expected[static_cast<size_t>(k)]}) << k;
  EXPECT_EQ(leftover_.front(), 50);
  EXPECT_EQ(leftover_.size(), 40u);

  // A deck that runs out ends the deal: after 50 stock cards only the Jack 037 (passed over) and
  // 041 are left.
  model::resetGameModel();
  setRule(DealRule::DeckCards, 52);
  setRule(DealRule::DeckKind, 19);
  setRule(DealRule::StockCards, 50);
  deal("0000000000000");
  EXPECT_EQ(tableau(0), (Cards{41}));
  EXPECT_TRUE(tableau(1).empty());
  EXPECT_TRUE(leftover_.empty());
}

TEST_F(DeckKindTest, KingsOfTheFirstPilesGoHome) {
  setRule(DealRule::DeckKind, 20);
  tableauOf(6, 8);
  setRule(DealRule::FoundationBaseCard, 101);  // foundation 1 holds the Ace of hearts
  deal("0000000000000");
  EXPECT_EQ(foundation(0), (Cards{1}));
  int kingsHome = 0;
  for (int k = 1; k < 4; ++k)
    for (const int card : foundation(k)) {
      EXPECT_EQ(model::fnCardRank(card), 13);
      ++kingsHome;
    }
  for (int k = 0; k < 4; ++k)
    for (const int card : tableau(k)) EXPECT_NE(model::fnCardRank(card), 13);
  EXPECT_GT(kingsHome, 0);
  EXPECT_EQ(tableCards().size() + leftover_.size(), 52u);
}

TEST_F(DeckKindTest, FourRowsWithAHoleAfterTheSixth) {
  setRule(DealRule::DeckKind, 22);
  deal("0000000000000");
  EXPECT_EQ(tableau(0), (Cards{2, 43, 4, 20, 45, 29, 0, 6, 31, 36, 22, 47, 50}));
  for (int k = 0; k < 4; ++k) EXPECT_EQ(tableau(k).size(), 13u);
  EXPECT_EQ(tableCards().size(), 48u);
  EXPECT_TRUE(leftover_.empty());
}

}  // namespace
}  // namespace engine
