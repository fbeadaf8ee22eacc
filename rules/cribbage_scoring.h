#pragma once
// Cribbage scoring of four cards and a starter, category by category, as the cribbage families
// show them ("Fifteen:", "Pair:", "Run:", "Flush:", "His Nobs:"). A missing card (the starter of a
// last short deal) is any code below 1 and takes part in no combination.
#include <array>

namespace rules {

using CribbageFive = std::array<int, 5>;  // four cards and the starter
using CribbageFour = std::array<int, 4>;

struct CribbageScore {
  int fifteen = 0;
  int pair = 0;
  int run = 0;
  int flush = 0;
  int nobs = 0;  // with the heels for a hand
  int total() const { return fifteen + pair + run + flush + nobs; }
  bool operator==(const CribbageScore&) const = default;
};

// isHand: the player's hand (true) or the crib (false).
CribbageScore fnScoreCribbageHand(bool isHand, int card1, int card2, int card3, int card4, int starter);

// Groups of 2 to 5 cards adding up to exactly 15 (court cards count 10).
int fnCribbageFifteens(const CribbageFive& cards);
// Two-card combinations of equal rank.
int fnCribbagePairs(const CribbageFive& cards);
// Run points: 5 for five in a row, else 4 per run of four and 3 per run of three that no run of
// four holds. The Ace is low only.
int fnCribbageRuns(const CribbageFive& cards);
// 5 when the four and the starter share a suit; four of one suit alone: 4 for a hand, 0 for a crib.
int fnCribbageFlush(bool isHand, const CribbageFour& cards, int starter);
// 1 when one of the four is the Jack of the starter's suit.
int fnCribbageNobs(const CribbageFour& cards, int starter);
// 2 when the starter is a Jack.
int fnCribbageHeels(int starter);

}  // namespace rules
