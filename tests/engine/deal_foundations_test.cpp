/*
 * Checks how a deal fills the foundations and what it writes into their start rules. One group of
 * tests sets rule codes, deals a fixed game number and compares the piles with cards read off that
 * deck's order, so a change in the shuffle breaks them as surely as a change in the rules. Another
 * group calls a single placing step directly, on pile strings written by hand where cards are
 * needed. There the fixture's rules_ records the questions put to the placement rules, so a test
 * can check what was asked as well as what moved. The last test uses a different fixture and lets
 * the rules library answer.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/deal.h"
#include "engine/deal_steps.h"
#include "support/deal_fixture.h"

namespace engine {
namespace {

using Cards = std::vector<int>;

// The deck of 1234567890123 begins
//   005 014 028 037 035 006 002 043 003 040 023 034 022 018 020 046 045 015 012 038
//   001 044 042 017 021 011 052 026 033 049 050 009 019 013 039 041 030 051 027 016 031 ...
class FoundationDealTest : public testsupport::DealTest {
 protected:
  // The cards expected in the tests hold only for this number's deck order; another number needs
  // new expectations.
  static constexpr const char* kNumber = "1234567890123";
};

// Cards are numbered suit by suit, 13 to a suit, so a code from 1 to 13 on foundation k + 1 means
// card 13 * k + code: code 5 on the fourth gives 39 + 5 = 44. The start rule becomes the rank of
// the card placed, here 44 - 39 = 5, and stays 0 where no card goes.
TEST_F(FoundationDealTest, BaseCardCodesChooseTheFoundationsCards) {
  struct Case {
    const char* name;
    std::vector<int> codes;  // per foundation
    std::vector<Cards> foundations;
    std::vector<int> starts;
    int deckCards = 52;
  };
  // Code 21 takes 5, 14 and 28, passes over 37, 35, 6 and 2 because their suits are used, and
  // stops at 43. Code 52 takes the cards of rank 2 in deck order. Code 91 keeps the first card
  // itself, 5, for the last foundation. Code 30 also counts on by suit, to 30, 43, 56 and 69; a
  // deck of 52 has no 56 or 69, so those foundations stay empty, while 104 cards include both.
  const std::vector<Case> cases{
      {"ranks by suit", {1, 1, 1, 1}, {{1}, {14}, {27}, {40}}, {1, 1, 1, 1}},
      {"ranks, other suits", {13, 2, 0, 5}, {{13}, {15}, {}, {44}}, {13, 2, 0, 5}},
      {"the deck's first card", {20, 20}, {{5}, {14}}, {5, 1}},
      {"first card of a suit not used", {21, 21, 21, 21}, {{5}, {14}, {28}, {43}}, {5, 1, 2, 4}},
      {"first card of a rank not used, no King", {22, 22, 22, 22}, {{5}, {14}, {28}, {37}}, {5, 1, 2, 11}},
      {"first card of a rank", {52, 52, 52, 52}, {{28}, {2}, {15}, {41}}, {2, 2, 2, 2}},
      {"the first card's rank in every suit", {91, 91, 91, 91}, {{18}, {31}, {44}, {5}}, {5, 5, 5, 5}},
      {"Aces by suit", {93, 94, 93, 94}, {{1}, {14}, {27}, {40}}, {1, 1, 1, 1}},
      {"a card by its code", {152, 113}, {{52}, {13}}, {13, 13}},
      {"codes past the deck place nothing", {30, 30, 30, 30}, {{30}, {43}, {}, {}}, {4, 4, 0, 0}},
      {"the same codes with two decks", {30, 30, 30, 30}, {{30}, {43}, {56}, {69}}, {4, 4, 4, 4}, 104},
      {"later passes place nothing yet", {96, 97, 98}, {{}, {}, {}}, {0, 0, 0}},
      {"Kings then Aces",
       {95, 95, 95, 95, 95, 95, 95, 95},
       {{13}, {26}, {39}, {52}, {1}, {14}, {27}, {40}},
       {13, 13, 13, 13, 1, 1, 1, 1},
       104},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A case sets only its own codes, so those of a longer case before it must be cleared. The
    // rules go in after the reset, which would wipe them.
    model::resetGameModel();
    setRule(DealRule::DeckCards, c.deckCards);
    setRule(DealRule::FoundationCount, static_cast<int>(c.codes.size()));
    for (size_t k = 0; k < c.codes.size(); ++k) setRule(DealRule::FoundationBaseCard + static_cast<int>(k), c.codes[k]);
    deal(kNumber);
    for (size_t k = 0; k < c.foundations.size(); ++k) {
      EXPECT_EQ(foundation(static_cast<int>(k)), c.foundations[k]) << "foundation " << k + 1;
      // One '1' for each card: a base card lies face up. For an empty foundation both strings are
      // empty.
      EXPECT_EQ(faces(foundation(static_cast<int>(k))), std::string(c.foundations[k].size(), '1'));
      EXPECT_EQ(startRule(static_cast<int>(k)), c.starts[k]) << "foundation " << k + 1;
    }
    // Only foundations in play receive a base card.
    EXPECT_TRUE(foundation(static_cast<int>(c.codes.size())).empty());
  }
}

// Code 92 places no card. It hands on the start rule of foundation 1, which therefore has to be
// set before the deal.
TEST_F(FoundationDealTest, CodeNinetyTwoCopiesTheFirstStartRule) {
  setRule(DealRule::FoundationCount, 3);
  setRule(DealRule::FoundationStart, 7);
  for (int k = 0; k < 3; ++k) setRule(DealRule::FoundationBaseCard + k, 92);
  deal(kNumber);
  EXPECT_EQ(startRule(1), 7);
  EXPECT_EQ(startRule(2), 7);
  EXPECT_TRUE(tableCards().empty());
}

TEST_F(FoundationDealTest, ABaseCardAlreadyOnTheTableIsNotDealtTwice) {
  // Deck kind 23 puts the Ace of spades (40) on reserve 1 before the base cards are chosen.
  setRule(DealRule::DeckCards, 104);
  setRule(DealRule::DeckKind, 23);
  setRule(DealRule::FoundationCount, 4);
  // Code 1 on foundation 4 asks for card 39 + 1 = 40, the one reserve 1 already holds. As no card
  // is placed, the start rule set next keeps its 9 instead of turning into 1.
  setRule(DealRule::FoundationBaseCard + 3, 1);
  setRule(DealRule::FoundationStart + 3, 9);
  deal(kNumber);
  EXPECT_EQ(reserve(0), (Cards{40}));
  EXPECT_TRUE(foundation(3).empty());
  EXPECT_EQ(startRule(3), 9);
}

TEST_F(FoundationDealTest, RankRunAndDoubledStartRules) {
  setRule(DealRule::FoundationCount, 8);
  setRule(DealRule::FoundationBaseCard, 97);
  deal(kNumber);
  // Code 97 on foundation 1 alone fills all eight: each takes the deck's first card of its rank,
  // from 2 on the first to 9 on the last. Foundation 6 wants a seven and gets 20, which comes
  // before the sevens 46 and 33.
  const std::vector<Cards> expected{{28}, {3}, {43}, {5}, {6}, {20}, {34}, {35}};
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(foundation(k), expected[static_cast<size_t>(k)]);
    EXPECT_EQ(startRule(k), k + 2);
  }

  model::resetGameModel();
  setRule(DealRule::DeckCards, 52);
  setRule(DealRule::FoundationCount, 8);
  setRule(DealRule::SpecialGameCode, 50);
  // Foundations 5 to 8 get the start rules of 1 to 4, doubled and brought back into the range 1 to
  // 13. Only the first element of the list has to name std::pair; the others take its type.
  for (const auto& [k, start] : {std::pair{0, 1}, {1, 7}, {2, 12}, {3, 0}}) setRule(DealRule::FoundationStart + k, start);
  deal(kNumber);
  EXPECT_EQ(startRule(4), 2);
  EXPECT_EQ(startRule(5), 1);   // 14 comes round to 1
  EXPECT_EQ(startRule(6), 11);  // 24 comes round to 11
  EXPECT_EQ(startRule(7), 13);  // nothing doubled is a King
}

TEST_F(FoundationDealTest, BaseModesSetTheFoundationsFromTheDeck) {
  struct Case {
    const char* name;
    int mode;
    const char* number;
    int foundations;
    std::vector<std::pair<int, Cards>> cards;  // foundation index, its cards
    // Compared from foundation 1 on, as far as the list goes. A closing 0 shows that the rule
    // after the last one written is untouched, and an empty list checks no start rule.
    std::vector<int> starts;                   // the first start rules
    int slot130 = 0;
    Cards tableau1 = {};
  };
  // Ranks wrap both ways: mode 4 gives the second row the next rank, so a King's 13 is followed by
  // 1, and mode 6 counts down 2, 1, 13, 12. Mode 8 puts the card in the middle, with the next rank
  // before it and the lower one after. Mode 7 goes by rank, but a Jack has no foundation: the
  // Queen sits at index 10, the King at 11, and the Jack 11 ends up on the tableau pile.
  const std::vector<Case> cases{
      {"first card for all", 1, kNumber, 4, {{0, {5}}, {1, {}}}, std::vector<int>(16, 5)},
      {"one card each", 2, kNumber, 4, {{0, {5}}, {1, {14}}, {2, {28}}, {3, {37}}, {4, {}}}, {5, 1, 2, 11, 0}},
      {"two rows", 4, kNumber, 8, {{0, {5}}, {1, {}}}, {0, 5, 5, 5, 6, 6, 6, 6, 0}},
      {"two rows from a King", 4, "0000000000150", 8, {{0, {26}}}, {0, 13, 13, 13, 1, 1, 1, 1}},
      {"rank partners", 5, kNumber, 4, {{0, {5}}, {1, {18}}, {2, {44}}, {3, {31}}, {4, {}}}, std::vector<int>(16, 5)},
      {"falling starts", 6, "0000000000000", 4, {{0, {2}}}, {2, 1, 13, 12, 0}},
      {"by rank: a five", 7, kNumber, 12, {{4, {5}}}, {}, 0},
      {"by rank: a Queen", 7, "0000000000030", 12, {{10, {12}}}, {}, 0},
      {"by rank: a King", 7, "0000000000150", 12, {{11, {26}}}, {}, 1},
      {"by rank: a Jack", 7, "0000000000031", 12, {{0, {}}, {10, {}}}, {}, 0, {11}},
      {"middle foundation", 8, kNumber, 9, {{4, {5}}, {0, {}}}, {6, 6, 6, 6, 5, 4, 4, 4, 4, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model::resetGameModel();
    setRule(DealRule::DeckCards, 52);
    // The pile asks for no cards, so it stays empty unless the base mode itself sends a card
    // there.
    setRule(DealRule::TableauCount, 1);
    setRule(DealRule::FoundationCount, c.foundations);
    setRule(DealRule::FoundationBaseMode, c.mode);
    deal(c.number);
    for (const auto& [k, cards] : c.cards) EXPECT_EQ(foundation(k), cards) << "foundation " << k + 1;
    // Modes 1 and 5 write all sixteen start rules though only four foundations are in play; a loop
    // ending at the foundation count would miss the rest.
    for (size_t k = 0; k < c.starts.size(); ++k) EXPECT_EQ(startRule(static_cast<int>(k)), c.starts[k]) << "start " << k + 1;
    // Only the King under mode 7 sets this slot. The Jack's case follows it and expects 0, so a
    // value carried over would show.
    EXPECT_EQ(model::MainGame().slot(model::Slot::SpecialSums), c.slot130);
    EXPECT_EQ(tableau(0), c.tableau1);
    // Whatever went to a foundation left the deck.
    for (const int card : tableCards())
      EXPECT_EQ(std::count(leftover_.begin(), leftover_.end(), card), 0) << card;
  }
}

TEST_F(FoundationDealTest, ReserveBottomsGiveTheStartRules) {
  // 0000000000000 deals 002 043 004 to reserve 1, 020 027 045 to reserve 2, the King 013 to reserve 3.
  setRule(DealRule::FoundationCount, 4);
  setRule(DealRule::ReserveCount, 3);
  setRule(DealRule::ReserveCards + 0, 3);
  setRule(DealRule::ReserveCards + 1, 3);
  setRule(DealRule::ReserveCards + 2, CountCode::Card + 13);
  setRule(DealRule::FoundationStart + 3, 9);
  // Mode 3 gives each foundation the rank after the bottom card of the reserve with the same
  // number, so the reserves must be dealt before it is applied. The bottoms 2, 20 and 13 have
  // ranks 2, 7 and 13, which gives 3, 8 and, past the King, 1.
  setRule(DealRule::FoundationBaseMode, 3);
  deal("0000000000000");
  EXPECT_EQ(startRule(0), 3);
  EXPECT_EQ(startRule(1), 8);
  EXPECT_EQ(startRule(2), 1);
  EXPECT_EQ(startRule(3), 9);  // reserve 4 is empty
}

// The stock takes ten cards first, so the first card left is the deck's eleventh, 23. If this step
// ran before the stock was served, it would take 5.
TEST_F(FoundationDealTest, TheFirstCardLeftCanOpenFoundationOne) {
  setRule(DealRule::StockCards, 10);
  setRule(DealRule::FirstCardToFoundation, 1);
  deal(kNumber);
  EXPECT_EQ(foundation(0), (Cards{23}));
  EXPECT_EQ(faces(foundation(0)), "1");
}

TEST_F(FoundationDealTest, SecondWasteCard) {
  // The rule names a card by its number or by 100 more: 13 gives card 13 and 140 gives card 40.
  // Code 0 asks for none.
  for (const auto& [code, expected] : {std::pair{140, Cards{40}}, {13, Cards{13}}, {0, Cards{}}}) {
    model::resetGameModel();
    setRule(DealRule::DeckCards, 52);
    setRule(DealRule::SecondWasteCard, code);
    deal(kNumber);
    EXPECT_EQ(stock(2), expected) << code;
    EXPECT_EQ(faces(stock(2)), std::string(expected.size(), '1'));
  }
  // A card the short deck lacks is not made up.
  model::resetGameModel();
  setRule(DealRule::DeckCards, 52);
  setRule(DeckRule::ShortDeck, 1);
  setRule(DealRule::SecondWasteCard, 2);
  deal(kNumber);
  EXPECT_TRUE(stock(2).empty());
}

// Reserve 1 gives its Aces to foundations 2, 3, ...; the waste sends an Ace to foundation 1 and as
// many other cards to the reserve as Aces left it. A card taken from the waste lets the next slide
// into its place, and the scan passes over that card (here the Ace 014).
TEST_F(FoundationDealTest, FamilyElevenTradesTheReserveAces) {
  setRule(DealRule::SpecialGameCode, 11);
  setRule(DealRule::FoundationCount, 4);
  setRule(DealRule::ReserveCount, 1);
  // The waste is served before the reserve: it gets the deck's first 20 cards, the reserve the
  // next 13, among them a single Ace, 1.
  setRule(DealRule::WasteCards, 20);
  setRule(DealRule::ReserveCards, 13);
  setRule(DealRule::ReserveFaceUp, 1);
  deal(kNumber);
  EXPECT_EQ(foundation(1), (Cards{1}));
  EXPECT_EQ(foundation(0), (Cards{40}));
  // Twelve cards remain once the Ace 1 has left, and the waste's 5 makes thirteen again. Taking 5
  // moves 14 into the first place while the scan goes on at the second, so the Ace it meets is 40.
  EXPECT_EQ(reserve(0), (Cards{44, 42, 17, 21, 11, 52, 26, 33, 49, 50, 9, 19, 5}));
  // ReserveFaceUp asks for one card, yet after the trade all thirteen lie face up.
  EXPECT_EQ(faces(reserve(0)), std::string(13, '1'));
  EXPECT_EQ(stock(1), (Cards{14, 28, 37, 35, 6, 2, 43, 3, 23, 34, 22, 18, 20, 46, 45, 15, 12, 38}));
}

TEST_F(FoundationDealTest, PlaceOnFoundationAsksTheRulesWithTheFoundationsValues) {
  setRule(DealRule::FoundationCount, 3);
  setRule(DealRule::TableauCount, 1);
  setRule(DealRule::FoundationStart, 4);
  setRule(DealRule::FoundationStart + 2, 1);
  setRule(DealRule::FoundationDirection + 2, 1);
  setRule(DealRule::FoundationBuild + 2, 0);
  setRule(DealRule::TableauExtraRule + 2, 3);
  // Three digits for each card, bottom card first: 30 lies under the Ace 1.
  model::PileLists().tableau[0] = "030001";
  model::PileLists().foundations[1] = "040";

  // With -1 the card is offered to the foundations in order. The first is empty and starts at 4,
  // the second shows 40, and the third takes the Ace.
  EXPECT_TRUE(fnPlaceOnFoundation(1, -1));
  // An ASSERT, because the lines below index the third question and it has to exist.
  ASSERT_EQ(rules_.questions.size(), 3u);
  // This refers into the recorded list, so it must not be read after the clear() further down.
  const rules::Placement& asked = rules_.questions[2];
  EXPECT_EQ(rules_.questions[0].target, 0);
  EXPECT_EQ(rules_.questions[1].target, 40);
  EXPECT_EQ(asked.target, 0);
  EXPECT_EQ(asked.moving, 1);
  EXPECT_EQ(asked.startRule, 1);
  // The base rank is the start rule of foundation 1, not that of the foundation being asked, which
  // is 1.
  EXPECT_EQ(asked.baseRank, 4);
  EXPECT_EQ(asked.direction, 1);
  EXPECT_EQ(asked.buildCode, 0);
  EXPECT_TRUE(asked.toFoundation);
  // TableauExtraRule is read at the foundation's index, 2, and its value 3 arrives as a plain
  // true.
  EXPECT_TRUE(asked.extraRule);
  EXPECT_EQ(asked.pileIndex, 2);
  EXPECT_EQ(tableau(0), (Cards{30}));
  EXPECT_EQ(foundation(2), (Cards{1}));

  // Refused, asked of one foundation only, or past the foundations in play: nothing moves.
  rules_.questions.clear();
  // The second argument counts from 0: 1 asks foundation 2 alone, and 5 lies past the three in
  // play, so it adds no question.
  EXPECT_FALSE(fnPlaceOnFoundation(30, 1));
  EXPECT_EQ(rules_.questions.size(), 1u);
  EXPECT_FALSE(fnPlaceOnFoundation(30, 5));
  EXPECT_EQ(rules_.questions.size(), 1u);
  // A card that lies nowhere is not made up, even when the rules would take it.
  EXPECT_FALSE(fnPlaceOnFoundation(2, -1));
  EXPECT_EQ(tableCards(), (Cards{40, 1, 30}));
}

TEST_F(FoundationDealTest, GroupOffersGoToTheFoundationsOfThePilesSide) {
  setRule(DealRule::FoundationCount, 8);
  // Each row is a pile index with the first and last foundation that should be asked. Of the
  // eight, pile 2 gets the first four, pile 7 the last four, and piles 5 and 12 the whole range.
  for (const auto& [pile, first, last] : {std::tuple{2, 0, 3}, {7, 4, 7}, {5, 0, 7}, {12, 0, 7}}) {
    rules_.questions.clear();
    // The card has to be refused everywhere for the questions to cover the whole range.
    EXPECT_FALSE(fnPlaceOnFoundationGroup(20, pile));
    ASSERT_EQ(rules_.questions.size(), static_cast<size_t>(last - first + 1)) << pile;
    EXPECT_EQ(rules_.questions.front().pileIndex, first) << pile;
    EXPECT_EQ(rules_.questions.back().pileIndex, last) << pile;
  }
}

// Tableau: pile 1 holds 5 and 2 of hearts (2 on top), pile 2 holds 3 and 4 of hearts; the Ace of
// hearts is on foundation 1. Depth by depth only the 2 can go; pile by pile the 3 and 4 follow.
TEST_F(FoundationDealTest, BaseCardPassesGoDepthByDepthOrPileByPile) {
  // The results fit offers that start at the bottom card. Depth by depth, 5 and 3 meet the Ace and
  // are refused, then 2 goes up and 4 is refused. Pile by pile, 2 has left pile 1 before pile 2
  // offers its 3 and then its 4.
  for (const auto& [pileByPile, home, left] :
       {std::tuple{0, Cards{1, 2}, Cards{3, 4}}, std::tuple{1, Cards{1, 2, 3, 4}, Cards{}}}) {
    model::resetGameModel();
    setRule(DealRule::FoundationCount, 4);
    setRule(DealRule::TableauCount, 2);
    setRule(DealRule::FoundationBaseCard, 93);
    setRule(DealRule::BaseCardsPileByPile, pileByPile);
    model::PileLists().foundations[0] = "001";
    model::PileLists().tableau[0] = "005002";
    model::PileLists().tableau[1] = "003004";
    fnDealBaseCardsToFoundations();
    EXPECT_EQ(foundation(0), home) << pileByPile;
    EXPECT_EQ(tableau(0), (Cards{5})) << pileByPile;
    EXPECT_EQ(tableau(1), left) << pileByPile;
  }
  // Code 94 offers a pile's cards to its own foundation only: the 3 of diamonds cannot reach
  // foundation 2 from pile 1, the 2 of hearts not foundation 1 from pile 2.
  model::resetGameModel();
  setRule(DealRule::FoundationCount, 4);
  setRule(DealRule::TableauCount, 2);
  setRule(DealRule::FoundationBaseCard, 94);
  model::PileLists().foundations[0] = "001";
  model::PileLists().foundations[1] = "014";
  model::PileLists().tableau[0] = "016";
  model::PileLists().tableau[1] = "002015";
  fnDealBaseCardsToFoundations();
  EXPECT_EQ(tableau(0), (Cards{16}));
  EXPECT_EQ(tableau(1), (Cards{2}));
  EXPECT_EQ(foundation(0), (Cards{1}));
  EXPECT_EQ(foundation(1), (Cards{14, 15}));
}

TEST_F(FoundationDealTest, AcePassesRefillFromTheStock) {
  setRule(DealRule::FoundationCount, 4);
  setRule(DealRule::TableauCount, 2);
  setRule(DealRule::FoundationBaseCard, 96);
  for (int k = 0; k < 4; ++k) setRule(DealRule::FoundationStart + k, 1);
  model::PileLists().tableau[0] = "010001";
  model::PileLists().tableau[1] = "027";
  model::PileLists().stock[0] = "030031";
  model::PileLists().stock[1] = "032";
  // The Ace 27 of pile 2 is placed before the Ace 1 of pile 1, so the foundations are not tied to
  // a suit here. Each pile that gave an Ace gets a stock card, 30 for pile 1 and 31 for pile 2.
  // That empties the stock, and the waste card 32 is left alone.
  dealsteps::dealTableauAcesPass();
  EXPECT_EQ(foundation(0), (Cards{27}));
  EXPECT_EQ(foundation(1), (Cards{1}));
  EXPECT_EQ(tableau(0), (Cards{10, 30}));
  EXPECT_EQ(tableau(1), (Cards{31}));
  EXPECT_EQ(faces(tableau(1)), "1");
  EXPECT_TRUE(stock(0).empty());
  EXPECT_EQ(stock(1), (Cards{32}));
}

TEST_F(FoundationDealTest, TheReserveAcePassOpensFoundationsWithAnyAce) {
  setRule(DealRule::FoundationCount, 2);
  setRule(DealRule::ReserveCount, 1);
  setRule(DealRule::FoundationBuild, 7);
  setRule(DealRule::FoundationBuild + 1, 3);
  model::PileLists().reserves[0] = "005040";
  model::PileLists().stock[0] = "030";
  // During the pass the questions carry build code 0. Afterwards the first foundation's rule, 7,
  // stands in all sixteen places, so the 3 set for foundation 2 is replaced as well.
  dealsteps::dealReserveAcesPass();
  EXPECT_EQ(foundation(0), (Cards{40}));
  EXPECT_EQ(reserve(0), (Cards{5, 30}));
  // With no question recorded, the loop below would pass without checking anything.
  ASSERT_FALSE(rules_.questions.empty());
  for (const rules::Placement& q : rules_.questions) EXPECT_EQ(q.buildCode, 0);
  for (int k = 0; k < 16; ++k) EXPECT_EQ(rule(DealRule::FoundationBuild + k), 7) << k;
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Without rules of its own the deal asks the rules library: Aces open the foundations by code 93
// and every tableau card that follows in suit is sent up.
class RulesLibraryDealTest : public testsupport::ModelTest {};

TEST_F(RulesLibraryDealTest, BaseCardPassesFollowTheRulesInterpreter) {
  auto& rules = model::RuleTable();
  rules[DealRule::DeckCards] = 52;
  rules[DealRule::FoundationCount] = 4;
  rules[DealRule::TableauCount] = 8;
  for (int k = 0; k < 4; ++k) {
    rules[static_cast<size_t>(DealRule::FoundationBaseCard + k)] = 93;
    rules[static_cast<size_t>(DealRule::FoundationDirection + k)] = 1;  // up, in suit (build code 0)
  }
  // Eight piles of six and the four Aces account for all 52 cards.
  for (int k = 0; k < 8; ++k) {
    rules[static_cast<size_t>(DealRule::TableauCards + k)] = 6;
    rules[static_cast<size_t>(DealRule::TableauFaceUp + k)] = 6;
  }
  model::fnSetSetting(model::Setting::GameNumber, 15, "1234567890123");
  fnDealGame();
  size_t home = 0;
  for (int k = 0; k < 4; ++k) {
    const std::string& pile = model::PileLists().foundations[static_cast<size_t>(k)];
    // At least one card of three digits; on an empty pile the next loop would check nothing.
    ASSERT_GE(pile.size(), 3u);
    // Each foundation must hold its own suit from the Ace up without a gap: the third, with k = 2,
    // reads 27, 28, 29 and so on.
    for (int i = 0; i < model::pileGroupCount(pile); ++i) EXPECT_EQ(model::pileCardAt(pile, i), 13 * k + 1 + i);
    home += pile.size() / 3;
  }
  // The Aces alone make 4, so a larger sum proves that at least one tableau card was sent up.
  EXPECT_GT(home, 4u);
}

}  // namespace
}  // namespace engine
