#pragma once
// Deal tests: a fresh model, a rule table built by hand, and foundation rules simple enough to
// predict (an empty foundation takes its start rank, or an Ace; a card follows its suit upwards).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/deal.h"
#include "engine/rule_services.h"
#include "model/cards.h"
#include "model/game_model.h"
#include "model/settings_record.h"
#include "support/model_fixture.h"

namespace testsupport {

class SuitUpFoundations final : public engine::RuleServices {
 public:
  bool canPlaceCard(const rules::Placement& q) override {
    questions.push_back(q);
    if (!q.toFoundation || q.moving <= 0 || q.moving > 208) return false;
    const int rank = model::fnCardRank(q.moving);
    if (q.target <= 0) return q.startRule >= 1 && q.startRule <= 13 ? rank == q.startRule : rank == 1;
    return model::fnCardSuit(q.target) == model::fnCardSuit(q.moving) &&
           model::fnCardRank(q.target) + 1 == rank;
  }
  void kingsToBottom() override { ++kingsToBottomCalls; }
  std::string gameNumberTargets() override { return targets; }

  std::vector<rules::Placement> questions;
  int kingsToBottomCalls = 0;
  std::string targets;
};

class DealTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    setRule(engine::DealRule::DeckCards, 52);
  }

  static void setRule(int index, int value) { model::RuleTable()[static_cast<size_t>(index)] = static_cast<int16_t>(value); }
  static int rule(int index) { return model::rule(index); }

  // Four foundations, seven tableau piles of 1..7 cards with the top card up, 24 cards in the stock.
  static void klondikeLike() {
    setRule(engine::DealRule::FoundationCount, 4);
    setRule(engine::DealRule::TableauCount, 7);
    setRule(engine::DealRule::StockCards, 24);
    setRule(engine::DealRule::StockFaceDown, 1);
    for (int k = 0; k < 7; ++k) {
      setRule(engine::DealRule::TableauCards + k, k + 1);
      setRule(engine::DealRule::TableauFaceUp + k, 1);
    }
  }

  // The deck order of a number for the rule table as it stands.
  static engine::DeckOrder deckOf(const std::string& number) {
    model::fnSetSetting(model::Setting::GameNumber, 15, number);
    engine::DeckOrder deck;
    engine::fnGameNumberCardsArray(deck);
    return deck;
  }

  // Deals the number into empty piles; the cards the deal did not use go to `leftover_`.
  void deal(const std::string& number) {
    model::fnSetSetting(model::Setting::GameNumber, 15, number);
    model::PileLists().makeEmptyLines();
    engine::fnDealGame(&leftover_);
  }

  static std::vector<int> cardsOf(const std::string& pile) {
    std::vector<int> cards;
    for (int i = 0; i < model::pileGroupCount(pile); ++i) cards.push_back(model::pileCardAt(pile, i));
    return cards;
  }
  static std::vector<int> stock(int line = 0) { return cardsOf(model::PileLists().stock[static_cast<size_t>(line)]); }
  static std::vector<int> foundation(int k) { return cardsOf(model::PileLists().foundations[static_cast<size_t>(k)]); }
  static std::vector<int> tableau(int k) { return cardsOf(model::PileLists().tableau[static_cast<size_t>(k)]); }
  static std::vector<int> reserve(int k) { return cardsOf(model::PileLists().reserves[static_cast<size_t>(k)]); }
  // Every card on the table, holes left out.
  static std::vector<int> tableCards() {
    std::vector<int> cards;
    for (int g = 0; g < 4; ++g)
      for (const std::string& pile : model::PileLists().group(g))
        for (const int card : cardsOf(pile))
          if (card > 0) cards.push_back(card);
    return cards;
  }
  static std::string faces(const std::vector<int>& cards) {
    std::string text;
    for (const int card : cards) text += card > 0 ? model::faceFlagOf(card) : '-';
    return text;
  }
  static int startRule(int k) { return rule(engine::DealRule::FoundationStart + k); }

  SuitUpFoundations rules_;
  engine::ScopedRuleServices rulesScope_{rules_};
  engine::DeckOrder leftover_;
};

}  // namespace testsupport
