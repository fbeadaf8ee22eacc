#include "rules/poker_hands.h"

#include <algorithm>
#include <map>

#include "model/cards.h"

namespace rules {

namespace {

using Ranks = std::array<int, 5>;

constexpr Ranks kAceHigh{1, 10, 11, 12, 13};
// The suited straights that go round the corner, as sorted ranks.
constexpr std::array<Ranks, 3> kWrappedStraights{{{1, 2, 11, 12, 13}, {1, 2, 3, 12, 13}, {1, 2, 3, 4, 13}}};

bool consecutive(const Ranks& sorted) {
  for (size_t i = 1; i < sorted.size(); ++i)
    if (sorted[i] != sorted[i - 1] + 1) return false;
  return true;
}

int byRankCounts(const Ranks& ranks) {
  std::map<int, int> counts;
  for (int rank : ranks) ++counts[rank];
  int threes = 0, pairs = 0;
  for (const auto& [rank, n] : counts) {
    if (n == 4) return PokerPoints::FourOfAKind;
    if (n == 3) ++threes;
    if (n == 2) ++pairs;
  }
  if (threes > 0 && pairs > 0) return PokerPoints::FullHouse;
  if (threes > 0) return PokerPoints::ThreeOfAKind;
  if (pairs >= 2) return PokerPoints::TwoPair;
  if (pairs == 1) return PokerPoints::OnePair;
  return 0;
}

}  // namespace

std::string_view pokerHandName(int points) {
  switch (points) {
    case PokerPoints::RoyalFlush: return "Royal Flush";
    case PokerPoints::StraightFlush: return "Straight Flush";
    case PokerPoints::FourOfAKind: return "Four of a Kind";
    case PokerPoints::FullHouse: return "Full House";
    case PokerPoints::Flush: return "Flush";
    case PokerPoints::Straight: return "Straight";
    case PokerPoints::ThreeOfAKind: return "Three of a Kind";
    case PokerPoints::TwoPair: return "Two Pair";
    case PokerPoints::OnePair: return "One Pair";
    default: return "";
  }
}

int fnPokerHandValue(const std::array<int, 5>& cards, std::string& name) {
  Ranks ranks{};
  bool oneSuit = true;
  for (size_t i = 0; i < cards.size(); ++i) {
    ranks[i] = model::fnCardRank(cards[i]);
    oneSuit = oneSuit && model::fnCardSuit(cards[i]) == model::fnCardSuit(cards[0]);
  }
  std::sort(ranks.begin(), ranks.end());
  int points = 0;
  if (oneSuit) {
    if (ranks == kAceHigh) {
      points = PokerPoints::RoyalFlush;
    } else if (consecutive(ranks) ||
               std::find(kWrappedStraights.begin(), kWrappedStraights.end(), ranks) != kWrappedStraights.end()) {
      points = PokerPoints::StraightFlush;
    } else {
      points = PokerPoints::Flush;
    }
  } else if (ranks == kAceHigh || consecutive(ranks)) {
    points = PokerPoints::Straight;
  } else {
    points = byRankCounts(ranks);
  }
  name = pokerHandName(points);
  return points;
}

int fnPokerHandValue(const std::array<int, 5>& cards) {
  std::string name;
  return fnPokerHandValue(cards, name);
}

}  // namespace rules
