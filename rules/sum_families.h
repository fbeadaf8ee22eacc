#pragma once
// Won tests and scores of the families won by arithmetic on card ranks (five-card sum, row sums,
// magic square) and of the card-count family, with the target digits taken from the game number.
// A card counts its rank: Ace 1 .. King 13.
#include <string>
#include <string_view>

#include "rules/rule_context.h"

namespace rules {

inline constexpr int kNotWonScore = -52;
inline constexpr int kFiveCardSumWonScore = 23;
inline constexpr int kRowSumsWonScore = 48;
inline constexpr int kCardCountBase = -104;

// Five different digits from the characters at positions 3, 5, 8, 10 and 12 (1-based) of the
// game number: a digit already taken is raised by one, 9 wrapping to 0, until it is new. A
// character that is missing or no digit counts 0.
std::string gameNumberTargets(std::string_view gameNumber);
// The same from the game number of the game in play.
void fnGameNumberTargets(std::string& digits);
// The sum of the digits, each 0 counting 10: 15..40.
int targetSumOf(std::string_view digits);
int fnTargetSum();

// Each needs exactly one card in every cell it reads; an empty cell, or one holding more than one
// card, does not match. `score` is the family's won score, or -52 when not won.
bool fnFiveCardSumWon(const RuleContext& ctx, int& score);
bool fnRowSumsWon(const RuleContext& ctx, int& score);
// Rows, columns and both diagonals of piles 1..9 must add up to 15; won scores rule 52.
bool fnMagicSquareWon(const RuleContext& ctx, int& score);
// -104 + 5 for every card in tableau piles 1..8.
void fnCardCountScore(const RuleContext& ctx, int& score);

}  // namespace rules
