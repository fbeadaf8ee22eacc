#include "rules/baccarat_values.h"

#include <cctype>

#include "model/cards.h"

namespace rules {

namespace {

// The value of the card whose code starts at `at`; a group cut short or not made of digits holds
// no card and is worth 0.
int cardValueAt(std::string_view hand, size_t at) {
  if (at + 3 > hand.size()) return 0;
  int card = 0;
  for (size_t i = at; i < at + 3; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(hand[i]))) return 0;
    card = card * 10 + (hand[i] - '0');
  }
  return card < 1 || card > model::kLastCard ? 0 : fnBaccaratCardValue(model::fnCardRank(card));
}

}  // namespace

int fnBaccaratCardValue(int rank) { return rank < 10 || rank > 13 ? rank : 0; }

int fnBaccaratHandValue(std::string_view hand, int step) {
  if (step < 3) step = 3;
  const size_t width = static_cast<size_t>(step);
  int value = cardValueAt(hand, 0);
  if (hand.size() >= 6) {
    value += cardValueAt(hand, width);
    if (value > 9) value -= 10;
  }
  if (hand.size() > 8) {
    value += cardValueAt(hand, 2 * width);
    if (value > 9) value = 0;
  }
  return value;
}

}  // namespace rules
