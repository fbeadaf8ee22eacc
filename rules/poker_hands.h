#pragma once
// Poker hands of the poker-squares families: the points and the name of a hand of five cards.
#include <array>
#include <string>
#include <string_view>

namespace rules {

// Points of the hands, best first.
namespace PokerPoints {
inline constexpr int RoyalFlush = 100;
inline constexpr int StraightFlush = 75;
inline constexpr int FourOfAKind = 50;
inline constexpr int FullHouse = 25;
inline constexpr int Flush = 20;
inline constexpr int Straight = 15;
inline constexpr int ThreeOfAKind = 10;
inline constexpr int TwoPair = 5;
inline constexpr int OnePair = 2;
}  // namespace PokerPoints

// The name shown for a hand worth `points` ("" for nothing).
std::string_view pokerHandName(int points);

// The points of five cards in any order, and the hand's name ("" when it scores nothing).
// A suited straight may wrap round the King (J-Q-K-A-2, Q-K-A-2-3, K-A-2-3-4); a mixed one may not,
// apart from the Ace-high A-10-J-Q-K.
int fnPokerHandValue(const std::array<int, 5>& cards, std::string& name);
int fnPokerHandValue(const std::array<int, 5>& cards);

}  // namespace rules
