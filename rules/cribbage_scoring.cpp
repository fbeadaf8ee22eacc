#include "rules/cribbage_scoring.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "model/cards.h"

namespace rules {

namespace {

constexpr int kMissingValue = -9999;  // keeps every sum that holds a missing card off 15
constexpr int kJack = 11;

bool present(int card) { return card >= 1; }

int fifteenValue(int card) {
  if (!present(card)) return kMissingValue;
  return std::min(model::fnCardRank(card), 10);
}

// True when the ranks, taken in the order given, rise by one each step.
bool risesByOne(const std::vector<int>& ranks) {
  for (size_t i = 1; i < ranks.size(); ++i)
    if (ranks[i] != ranks[i - 1] + 1) return false;
  return true;
}

// Every choice of `size` positions out of `count` (ascending), as bit masks.
std::vector<unsigned> choices(int count, int size) {
  std::vector<unsigned> masks;
  for (unsigned mask = 0; mask < (1u << count); ++mask)
    if (std::popcount(mask) == size) masks.push_back(mask);
  return masks;
}

std::vector<int> picked(const std::vector<int>& ranks, unsigned mask) {
  std::vector<int> out;
  for (size_t i = 0; i < ranks.size(); ++i)
    if (mask & (1u << i)) out.push_back(ranks[i]);
  return out;
}

}  // namespace

int fnCribbageFifteens(const CribbageFive& cards) {
  int groups = 0;
  for (unsigned mask = 0; mask < 32; ++mask) {
    if (std::popcount(mask) < 2) continue;
    int sum = 0;
    for (size_t i = 0; i < cards.size(); ++i)
      if (mask & (1u << i)) sum += fifteenValue(cards[i]);
    if (sum == 15) ++groups;
  }
  return groups;
}

int fnCribbagePairs(const CribbageFive& cards) {
  int pairs = 0;
  for (size_t i = 0; i < cards.size(); ++i)
    for (size_t j = i + 1; j < cards.size(); ++j)
      if (present(cards[i]) && present(cards[j]) && model::fnCardRank(cards[i]) == model::fnCardRank(cards[j]))
        ++pairs;
  return pairs;
}

int fnCribbageRuns(const CribbageFive& cards) {
  std::vector<int> ranks;
  for (int card : cards)
    if (present(card)) ranks.push_back(model::fnCardRank(card));
  std::sort(ranks.begin(), ranks.end());
  const int count = static_cast<int>(ranks.size());
  if (count == 5 && risesByOne(ranks)) return 5;

  std::vector<unsigned> fours;
  for (unsigned mask : choices(count, 4))
    if (risesByOne(picked(ranks, mask))) fours.push_back(mask);
  int threes = 0;
  for (unsigned mask : choices(count, 3)) {
    if (!risesByOne(picked(ranks, mask))) continue;
    const bool inFour = std::any_of(fours.begin(), fours.end(), [mask](unsigned four) { return (mask & four) == mask; });
    if (!inFour) ++threes;
  }
  return 4 * static_cast<int>(fours.size()) + 3 * threes;
}

int fnCribbageFlush(bool isHand, const CribbageFour& cards, int starter) {
  for (int card : cards)
    if (!present(card) || model::fnCardSuit(card) != model::fnCardSuit(cards[0])) return 0;
  if (present(starter) && model::fnCardSuit(starter) == model::fnCardSuit(cards[0])) return 5;
  return isHand ? 4 : 0;
}

int fnCribbageNobs(const CribbageFour& cards, int starter) {
  if (!present(starter)) return 0;
  for (int card : cards)
    if (present(card) && model::fnCardRank(card) == kJack && model::fnCardSuit(card) == model::fnCardSuit(starter))
      return 1;
  return 0;
}

int fnCribbageHeels(int starter) { return present(starter) && model::fnCardRank(starter) == kJack ? 2 : 0; }

CribbageScore fnScoreCribbageHand(bool isHand, int card1, int card2, int card3, int card4, int starter) {
  const CribbageFour four{card1, card2, card3, card4};
  const CribbageFive five{card1, card2, card3, card4, starter};
  CribbageScore score;
  score.fifteen = 2 * fnCribbageFifteens(five);
  score.pair = 2 * fnCribbagePairs(five);
  score.run = fnCribbageRuns(five);
  score.flush = fnCribbageFlush(isHand, four, starter);
  score.nobs = fnCribbageNobs(four, starter) + (isHand ? fnCribbageHeels(starter) : 0);
  return score;
}

}  // namespace rules
