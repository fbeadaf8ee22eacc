/*
 * Checks the deal as a whole: which cards of the deck each pile gets, which face they show, and
 * that no card is lost or doubled. Tests set rules, ask deckOf for the order that belongs to a
 * game number, and compare it with the table after deal; cards the deal did not use are in
 * leftover_. The rules shape the deck too, so they must be in place before either call, and both
 * calls need the same number. Single rules are tried on small layouts first, and the last test
 * runs the full deal over a table of rule sets.
 */
#include "engine/deal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "model/snapshot.h"
#include "platform/core/random.h"
#include "platform/core/recording_notifier.h"
#include "support/deal_fixture.h"

namespace engine {
namespace {

using testsupport::DealTest;

TEST_F(DealTest, KlondikeLikeRulesDealSevenPilesAndAFaceDownStock) {
  klondikeLike();
  const DeckOrder deck = deckOf("1234567890123");
  deal("1234567890123");

  // The stock is served first, from the front of the deck, face down.
  EXPECT_EQ(stock(), DeckOrder(deck.begin(), deck.begin() + 24));
  EXPECT_EQ(faces(stock()), std::string(24, '0'));
  size_t next = 24;
  for (int k = 0; k < 7; ++k) {
    SCOPED_TRACE("pile " + std::to_string(k + 1));
    const std::vector<int> pile = tableau(k);
    // A pile gets its cards in one run, not row by row across the piles: pile 3 starts at place 24
    // + 1 + 2 = 27 and takes 27 to 29.
    EXPECT_EQ(pile, DeckOrder(deck.begin() + static_cast<ptrdiff_t>(next), deck.begin() + static_cast<ptrdiff_t>(next) + k + 1));
    // Only the last card dealt, the top one, is face up.
    EXPECT_EQ(faces(pile), std::string(static_cast<size_t>(k), '0') + "1");
    next += static_cast<size_t>(k) + 1;
  }
  // The stock's 24 and the piles' 1 + 2 + ... + 7 = 28 use up the deck, which is why nothing may
  // be left over.
  EXPECT_EQ(next, 52u);
  EXPECT_TRUE(leftover_.empty());
  for (int k = 0; k < 16; ++k) EXPECT_TRUE(foundation(k).empty());
  EXPECT_TRUE(stock(1).empty());
}

TEST_F(DealTest, TheSameNumberGivesTheSameTable) {
  klondikeLike();
  model::StringList first, second, other;
  deal("5820183746591");
  model::fnSnapshotPiles(first);
  // A second full deal on the same model, so anything the first one left behind would show up as a
  // difference.
  deal("5820183746591");
  model::fnSnapshotPiles(second);
  deal("5820183746592");
  model::fnSnapshotPiles(other);
  EXPECT_EQ(first, second);
  EXPECT_NE(first, other);
}

TEST_F(DealTest, ADeckSizeWithoutAnOrderPlacesNoCard) {
  // Declared before the scope that installs it, and therefore destroyed after it.
  platform::RecordingNotifier notifier;
  platform::ScopedNotifier scope(notifier);
  klondikeLike();
  setRule(DealRule::DeckCards, 60);
  setRule(DealRule::FoundationBaseCard, 1);  // a fixed base card
  // A joker code can place a joker even when the deck has none, so the empty table shows that
  // codes are not served either when there is no deck order.
  setRule(DealRule::TableauCards + 7, CountCode::Joker + 1);
  deal("1234567890123");
  EXPECT_TRUE(tableCards().empty());
  EXPECT_EQ(notifier.texts(platform::RecordingNotifier::Kind::Information),
            std::vector<std::string>{"Error 01 - fnGameNumberCardsArray"});
  // No cards at all deals nothing and asks nothing.
  notifier.clear();
  setRule(DealRule::DeckCards, 0);
  // The joker code is withdrawn because it does not depend on the deck. The fixed base card stays
  // set and places nothing.
  setRule(DealRule::TableauCards + 7, 0);
  deal("1234567890123");
  EXPECT_TRUE(tableCards().empty());
  EXPECT_TRUE(notifier.entries.empty());
}

// The deck of 0000000000000 starts 002 043 004 020 027 045 ...; its first Ace is 027 at place 4.
TEST_F(DealTest, CountCodesDealCountsRanksCardsAndJokers) {
  setRule(DealRule::TableauCount, 8);
  struct Case {
    const char* name;
    int code;
    std::vector<int> expected;
    std::string faces;
  };
  // A joker code gives 208 + 2 = 210, face up, even without that joker in the deck, while a card
  // code for 210 finds nothing. The other codes deal face down. 1000 acts as a plain count that
  // stops when the deck is empty.
  const std::vector<Case> cases{
      {"three cards", 3, {2, 43, 4}, "000"},
      {"nothing", 0, {}, ""},
      {"nothing for a negative count", -4, {}, ""},
      {"the first Ace", CountCode::FirstOfRank + 1, {27}, "0"},
      {"the first King", CountCode::FirstOfRank + 13, {26}, "0"},
      {"a named card", CountCode::Card + 45, {45}, "0"},
      {"a card the deck lacks", CountCode::Card + 210, {}, ""},
      {"a joker the deck lacks", CountCode::Joker + 2, {210}, "1"},
      {"more cards than there are", 1000, {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // fnDealCards takes the cards out of this deck, so each case needs a new one, along with empty
    // piles.
    DeckOrder deck = deckOf("0000000000000");
    const size_t before = deck.size();
    model::PileLists().makeEmptyLines();
    fnDealCards(c.code, deck, model::PileLists().tableau, 0);
    // Checked apart from the table: all 52 cards are dealt, and the empty lists in this row are
    // not compared.
    if (c.code == 1000) {
      EXPECT_EQ(tableau(0).size(), 52u);
      EXPECT_TRUE(deck.empty());
      continue;
    }
    EXPECT_EQ(tableau(0), c.expected);
    EXPECT_EQ(faces(tableau(0)), c.faces);
    // Numbers up to 208 are plain cards and those above are jokers. The joker 210 was never in the
    // deck, so the deck must keep its size although a card was dealt.
    const bool fromDeck = !c.expected.empty() && c.expected.front() <= 208;
    EXPECT_EQ(deck.size(), before - (fromDeck ? c.expected.size() : 0));
  }
  // A joker the deck holds leaves it.
  setRule(DeckRule::JokersOn, 1);
  // Both joker rules come before deckOf, which then includes joker 208 + 1 = 209.
  setRule(DeckRule::JokerCount, 1);
  DeckOrder deck = deckOf("0000000000000");
  model::PileLists().makeEmptyLines();
  fnDealCards(CountCode::Joker + 1, deck, model::PileLists().tableau, 0);
  EXPECT_EQ(tableau(0), (std::vector<int>{209}));
  EXPECT_EQ(std::count(deck.begin(), deck.end(), 209), 0);
}

TEST_F(DealTest, PilesAskingForCardsAreServedBeforeTheStock) {
  setRule(DealRule::TableauCount, 2);
  setRule(DealRule::StockCards, 5);
  setRule(DealRule::StockFaceDown, 1);
  setRule(DealRule::TableauCards + 0, 2);
  setRule(DealRule::TableauCards + 1, CountCode::FirstOfRank + 1);
  setRule(DealRule::TableauFaceUp + 1, 1);
  // Pile 2 wants the first Ace, 27, the fifth card of the deck. Were the stock served first, it
  // would take 2, 43, 4, 20 and 27, and the pile would get a different Ace. Pile 1 has a plain
  // count, so it waits until after the stock and gets 29 and 6.
  deal("0000000000000");
  EXPECT_EQ(tableau(1), (std::vector<int>{27}));
  EXPECT_EQ(faces(tableau(1)), "1");
  EXPECT_EQ(stock(), (std::vector<int>{2, 43, 4, 20, 45}));
  EXPECT_EQ(tableau(0), (std::vector<int>{29, 6}));
  EXPECT_EQ(faces(tableau(0)), "00");
}

TEST_F(DealTest, WastesAndReservesShowTheirFaceUpCounts) {
  setRule(DealRule::StockCards, 2);
  setRule(DealRule::StockFaceDown, 0);  // a face-up stock
  setRule(DealRule::WasteCards, 2);
  setRule(DealRule::SecondWasteCards, 2);
  setRule(DealRule::ReserveCount, 3);
  setRule(DealRule::ReserveCards + 0, 3);
  // A positive count turns up that many cards from the top, so 2 of 3 reads 011 from the bottom.
  // The wastes have no such rule here and come face up.
  setRule(DealRule::ReserveFaceUp + 0, 2);
  setRule(DealRule::ReserveCards + 1, 4);
  setRule(DealRule::ReserveFaceUp + 1, -1);  // alternating, the bottom card up
  // With no face-up count the named card lies face down. 52 is not among the deck's first 13
  // cards, so taking it does not shift what the other piles get.
  setRule(DealRule::ReserveCards + 2, CountCode::Card + 52);
  deal("0000000000000");
  // 002 043 | 004 020 | 027 045 | 029 006 031 | 036 022 047 050
  EXPECT_EQ(stock(0), (std::vector<int>{2, 43}));
  EXPECT_EQ(faces(stock(0)), "11");
  EXPECT_EQ(stock(1), (std::vector<int>{4, 20}));
  EXPECT_EQ(faces(stock(1)), "11");
  EXPECT_EQ(stock(2), (std::vector<int>{27, 45}));
  EXPECT_EQ(faces(stock(2)), "11");
  EXPECT_EQ(reserve(0), (std::vector<int>{29, 6, 31}));
  EXPECT_EQ(faces(reserve(0)), "011");
  EXPECT_EQ(reserve(1), (std::vector<int>{36, 22, 47, 50}));
  EXPECT_EQ(faces(reserve(1)), "1010");
  EXPECT_EQ(reserve(2), (std::vector<int>{52}));
  EXPECT_EQ(faces(reserve(2)), "0");
}

TEST_F(DealTest, RowLayoutsSpaceTheFirstPile) {
  setRule(DealRule::TableauCount, 2);
  setRule(DealRule::TableauCards + 0, 4);
  setRule(DealRule::TableauCards + 1, 1);
  setRule(DealRule::TableauFanKind, 8);
  deal("0000000000000");
  // The empty group 000 stands between the cards of pile 1, with none after the last: 4 cards and
  // 3 gaps make 7 groups. Dividing the string's length by 3 therefore does not count the cards.
  // Pile 2 is not spaced.
  EXPECT_EQ(model::PileLists().tableau[0], "002000043000004000020");
  EXPECT_EQ(model::PileLists().tableau[1], "027");
}

// A general layout: 4 foundations, 8 tableau piles of 5, 2 reserves of 3, a waste card and 5 stock
// cards use the 52 cards; rows change the rules one way each.
void generalLayout() {
  auto set = [](int index, int value) { model::RuleTable()[static_cast<size_t>(index)] = static_cast<int16_t>(value); };
  set(DealRule::FoundationCount, 4);
  set(DealRule::TableauCount, 8);
  set(DealRule::ReserveCount, 2);
  set(DealRule::StockCards, 5);
  set(DealRule::StockFaceDown, 1);
  set(DealRule::WasteCards, 1);
  // With one deck no card is spare, so a base card sent to a foundation leaves a pile short. With
  // 104 cards the undealt rest has to turn up in leftover_ unless the case lets it leave.
  for (int k = 0; k < 8; ++k) {
    set(DealRule::TableauCards + k, 5);
    set(DealRule::TableauFaceUp + k, 1);
  }
  for (int l = 0; l < 2; ++l) {
    set(DealRule::ReserveCards + l, 3);
    set(DealRule::ReserveFaceUp + l, 1);
  }
}

// Over every deck kind and foundation base code the cards on the table and the cards the deal did
// not use are the deck: none twice, none made up, none lost but those the rules put out of play.
TEST_F(DealTest, EveryDeckKindAndBaseCodeKeepsTheDeck) {
  struct Case {
    std::string name;
    std::map<int, int> rules;
    // A permission, not a demand: a card may be missing when this returns true, but it may also be
    // there. Rows that omit it must account for the whole deck.
    std::function<bool(int)> mayLeave = [](int) { return false; };
    int cards = -1;  // how many cards stay in play, when the rules fix it
  };
  // The set is captured by value because the returned function outlives this call inside the
  // table. Jokers, above 208, are ruled out before a rank is asked for.
  const auto rankIs = [](std::set<int> ranks) {
    return [ranks](int card) { return card <= 208 && ranks.contains(model::fnCardRank(card)); };
  };
  // Lifts the check for lost cards. A row that uses it without a count is checked only for cards
  // that appear twice or are not in the deck.
  const auto all = [](int) { return true; };
  const int kind = DealRule::DeckKind;
  const int base = DealRule::FoundationBaseCard;
  const int mode = DealRule::FoundationBaseMode;
  const int special = DealRule::SpecialGameCode;
  // Kind 16 shows how permission and count work together: ranks 12 and 13 may leave, 2 * 4 = 8
  // cards, and the count 52 - 8 = 44 demands that all of them do. The row of count codes turns
  // jokers on, since a joker the deck lacks would still be dealt and then fail as a made-up card.
  std::vector<Case> cases{
      {"plain", {}},
      {"kind 1 Kings to the stock", {{kind, 1}}},
      {"kind 2 Kings lead", {{kind, 2}, {base, 93}}},
      {"kind 3 ranks spread", {{kind, 3}}},
      {"kind 4 Queens lead", {{kind, 4}}},
      {"kind 5 piles by rank", {{kind, 5}, {DealRule::TableauCount, 12}}},
      {"kind 6 piles by rank", {{kind, 6}, {DealRule::TableauCount, 13}}},
      {"kind 7 bottoms home", {{kind, 7}}},
      {"kind 8 Aces out", {{kind, 8}}, rankIs({1})},
      {"kind 9 one per pile", {{kind, 9}}, [](int card) { return card > 7; }},
      {"kind 11 first of each rank", {{kind, 11}}, all, 8},
      {"kind 12 fixed cards", {{kind, 12}, {DealRule::DeckCards, 104}}, all, 40},
      {"kind 13 deck to foundations", {{kind, 13}, {DealRule::TableauCards + 7, 0}}},
      {"kind 14 one suit", {{kind, 14}}, all, 9},
      {"kind 15 Kings out", {{kind, 15}}, rankIs({13})},
      {"kind 16 no courts", {{kind, 16}}, rankIs({12, 13}), 44},
      {"kind 17 clock", {{kind, 17}, {DealRule::TableauCards + 7, 0}, {DealRule::TableauCount, 12}}},
      {"kind 18 sixteen low", {{kind, 18}, {DealRule::TableauCount, 16}}, rankIs({11, 12, 13})},
      {"kind 19 targets", {{kind, 19}, {DealRule::TableauCards + 7, 0}}, all},
      {"kind 20 Kings home", {{kind, 20}}},
      {"kind 21 courts home", {{kind, 21}}},
      {"kind 22 four rows", {{kind, 22}, {DealRule::TableauCards + 7, 0}}, rankIs({1})},
      {"kind 23 reserves open", {{kind, 23}, {DealRule::DeckCards, 104}}},
      {"kind 24 Jacks first", {{kind, 24}}},
      {"base ranks", {{base, 1}, {base + 1, 5}, {base + 2, 9}, {base + 3, 13}}},
      {"base first card", {{base, 20}, {base + 1, 20}}},
      {"base other suits", {{base, 21}, {base + 1, 21}, {base + 2, 21}, {base + 3, 21}}},
      {"base other ranks", {{base, 22}, {base + 1, 22}, {base + 2, 22}, {base + 3, 22}}},
      {"base first of rank", {{base, 57}, {base + 1, 57}, {base + 2, 57}, {base + 3, 57}}},
      {"base rank partners", {{base, 91}, {base + 1, 91}, {base + 2, 91}, {base + 3, 91}}},
      {"base start copied", {{base, 92}, {base + 1, 92}}},
      {"base Aces, pass", {{base, 93}, {base + 1, 93}, {base + 2, 93}, {base + 3, 93}}},
      {"base Aces, own pile", {{base, 94}, {base + 1, 94}, {base + 2, 94}, {base + 3, 94}}},
      {"base Kings and Aces", {{DealRule::FoundationCount, 8}, {DealRule::DeckCards, 104},
                               {base, 95}, {base + 1, 95}, {base + 2, 95}, {base + 3, 95},
                               {base + 4, 95}, {base + 5, 95}, {base + 6, 95}, {base + 7, 95}}},
      {"base tableau Aces", {{base, 96}}},
      {"base rank run", {{base, 97}, {DealRule::FoundationCount, 8}}},
      {"base reserve Aces", {{base, 98}}},
      {"base code card", {{base, 152}, {base + 1, 101}}},
      {"base other code", {{base, 30}, {base + 1, 30}}},
      {"base card already dealt", {{kind, 23}, {DealRule::DeckCards, 104}, {base + 3, 1}}},
      {"mode 1", {{mode, 1}}},
      {"mode 2", {{mode, 2}}},
      {"mode 3", {{mode, 3}}},
      {"mode 4", {{mode, 4}}},
      {"mode 5 rank pairs", {{mode, 5}}},
      {"mode 6", {{mode, 6}}},
      {"mode 7", {{mode, 7}, {DealRule::FoundationCount, 12}}},
      {"mode 8", {{mode, 8}, {DealRule::FoundationCount, 9}}},
      {"second waste card", {{DealRule::SecondWasteCard, 140}}},
      {"first card home", {{DealRule::FirstCardToFoundation, 1}}},
      {"family 11", {{special, 11}, {DealRule::WasteCards, 12}, {DealRule::ReserveCards, 20},
                     {DealRule::StockCards, 0}, {DealRule::TableauCards, 0}, {DealRule::TableauCards + 1, 0}}},
      {"family 22", {{special, 22}}},
      {"family 50", {{special, 50}}},
      {"Kings to the bottom", {{DealRule::KingsToBottom, 1}}},
      {"count codes", {{DealRule::TableauCards, CountCode::FirstOfRank + 1},
                       {DealRule::TableauCards + 1, CountCode::Card + 13},
                       {DealRule::TableauCards + 2, CountCode::Joker + 1},
                       {DeckRule::JokersOn, 1}, {DeckRule::JokerCount, 1}}},
      {"row layout", {{DealRule::TableauFanKind, 8}}},
      {"short deck", {{DeckRule::ShortDeck, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model::resetGameModel();
    setRule(DealRule::DeckCards, 52);
    generalLayout();
    // Later writes win, so the case's rules must follow the layout; this is how a case replaces
    // the 52 cards set above with 104.
    for (const auto& [index, value] : c.rules) setRule(index, value);
    // Built once the case's rules are set, because deck size, jokers and the short deck decide
    // what it holds. It is the reference for the checks below, so its number has to match the one
    // dealt.
    const DeckOrder deck = deckOf("5820183746591");
    // Seeded right before the deal, so that any random draw in it repeats from run to run and does
    // not depend on the cases before it.
    platform::seedRandom(7);
    deal("5820183746591");

    std::vector<int> inPlay = tableCards();
    inPlay.insert(inPlay.end(), leftover_.begin(), leftover_.end());
    // A multiset keeps duplicates, so a card dealt twice counts 2. One is the limit even with 104
    // cards, since the second deck has numbers of its own, from 53 up.
    std::multiset<int> seen(inPlay.begin(), inPlay.end());
    for (const int card : seen) EXPECT_EQ(seen.count(card), 1u) << "card " << card << " twice";
    for (const int card : seen)
      EXPECT_TRUE(std::find(deck.begin(), deck.end(), card) != deck.end()) << "card " << card << " is not in the deck";
    // The loop before this finds cards that came from nowhere; this one starts from the deck and
    // finds cards that vanished.
    for (const int card : deck) {
      if (!c.mayLeave(card)) {
        EXPECT_TRUE(seen.contains(card)) << "card " << card << " is lost";
      }
    }
    // The default -1 means that no number is fixed, and it must not reach the cast, which would
    // turn it into a huge size_t. Cards in leftover_ are part of the count.
    if (c.cards >= 0) {
      EXPECT_EQ(inPlay.size(), static_cast<size_t>(c.cards));
    }
  }
}

}  // namespace
}  // namespace engine
