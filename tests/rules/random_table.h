#pragma once
// Random table positions for the sweeps over build codes.
#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "model/cards.h"
#include "model/game_model.h"
#include "model/settings_record.h"

namespace rulestest {

// Random tables for the sweep: rule values from a palette of meaningful and stray numbers, and the
// cards of four decks and the jokers dealt at random over every pile, with a few holes.
class RandomTable {
 public:
  explicit RandomTable(unsigned seed) : rng_(seed) {}

  void deal() {
    model::resetGameModel();
    static constexpr int kPalette[] = {-99, -10, -2, -1, 0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                       13,  14,  80, 81, 82, 83, 84, 85, 86, 87, 88, 90, 92, 93, 96, 97, 100, 182, 400};
    for (auto& value : model::RuleTable()) value = static_cast<int16_t>(pick(kPalette));
    rules(37, {0, 0, 1, 2, 3, 4});
    rules(51, {0, 0, 1, 2, 3, 4, 5});
    rules(model::Rule::SpecialGameCode, {0, 30, 30, 7});
    for (int k = 0; k < 16; ++k) rules(71 + k, {-1, 0, 1, 2, 3});
    for (int k = 0; k < 40; ++k) rules(175 + k, {-1, 0, 1, 2, 3});
    for (int k = 0; k < 40; ++k) rules(255 + k, {0, 0, 1, 2, 3});
    model::RuleTable()[model::Rule::FoundationCount] = static_cast<int16_t>(between(-2, 18));
    model::RuleTable()[model::Rule::TableauCount] = static_cast<int16_t>(between(-2, 42));
    model::RuleTable()[model::Rule::ReserveCount] = static_cast<int16_t>(between(-2, 18));
    model::RuleTable()[388] = static_cast<int16_t>(between(-5, 60));

    std::vector<int> deck(212);
    std::iota(deck.begin(), deck.end(), 1);
    std::shuffle(deck.begin(), deck.end(), rng_);
    size_t next = 0;
    auto fill = [&](std::string& pile, int most, bool holes) {
      const int n = between(0, most);
      for (int k = 0; k < n && next < deck.size(); ++k) {
        if (holes && between(0, 9) == 0) {
          pile += "000";
          continue;
        }
        pile += model::fnCardText(deck[next++]);
      }
    };
    model::TPileLists& piles = model::PileLists();
    fill(piles.stock[0], 12, false);
    fill(piles.stock[1], 6, false);
    fill(piles.stock[2], 3, false);
    for (auto& pile : piles.foundations) fill(pile, between(0, 3) == 0 ? 15 : 3, false);
    for (auto& pile : piles.tableau) fill(pile, 7, true);
    for (auto& pile : piles.reserves) fill(pile, 3, false);
    model::MainGame().slot(model::Slot::SpecialSums) = static_cast<int16_t>(between(-1, 4));
    model::fnSetSetting(model::Setting::GameId, 4, std::to_string(between(0, 1) ? 17 : 8003));
    model::GameIntegers()[model::Integer::SpecialMoves] = between(0, 60);
  }

  int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
  template <size_t N>
  int pick(const int (&values)[N]) {
    return values[static_cast<size_t>(between(0, static_cast<int>(N) - 1))];
  }
  // A card on the table, or now and then one that lies nowhere, a joker or no card at all.
  int anyCard() {
    switch (between(0, 15)) {
      case 0: return between(1, 212);
      case 1: return 0;
      case 2: return -1;
      default: break;
    }
    const model::TPileLists& piles = model::PileLists();
    for (int tries = 0; tries < 20; ++tries) {
      const model::StringList& group = piles.group(between(0, 3));
      const std::string& pile = group[static_cast<size_t>(between(0, static_cast<int>(group.size()) - 1))];
      if (pile.size() >= 3) return model::pileCardAt(pile, between(0, static_cast<int>(pile.size() / 3) - 1));
    }
    return between(1, 212);
  }

 private:
  void rules(int index, std::initializer_list<int> values) {
    model::RuleTable()[static_cast<size_t>(index)] =
        static_cast<int16_t>(*(values.begin() + between(0, static_cast<int>(values.size()) - 1)));
  }
  std::mt19937 rng_;
};

}  // namespace rulestest
