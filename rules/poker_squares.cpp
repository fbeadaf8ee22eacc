#include "rules/poker_squares.h"

#include <cstddef>

#include "rules/poker_hands.h"

namespace rules {

int PokerGridScore::runningTotal(size_t k) const {
  int later = 0;
  for (size_t j = k + 1; j < announced.size(); ++j) later += announced[j].points;
  return total - later;
}

std::array<int, 5> pokerRowSquares(int row) {
  std::array<int, 5> squares{};
  for (int k = 0; k < 5; ++k) squares[std::size_t(k)] = 5 * row + k;
  return squares;
}

std::array<int, 5> pokerColumnSquares(int column) {
  std::array<int, 5> squares{};
  for (int k = 0; k < 5; ++k) squares[std::size_t(k)] = column + 5 * k;
  return squares;
}

namespace {

void scoreLine(const PokerGrid& grid, const std::array<int, 5>& squares, int lastCard, PokerGridScore& score) {
  std::array<int, 5> cards{};
  bool holdsLast = false;
  for (size_t k = 0; k < 5; ++k) {
    cards[k] = grid[std::size_t(squares[k])];
    if (cards[k] <= 0) return;  // not full: not scored
    holdsLast = holdsLast || cards[k] == lastCard;
  }
  std::string name;
  const int points = fnPokerHandValue(cards, name);
  if (points <= 0) return;
  score.total += points;
  score.scored = true;
  if (holdsLast) score.announced.push_back({name, points, squares});
}

}  // namespace

PokerGridScore fnScorePokerGrid(const PokerGrid& grid, int lastCard) {
  PokerGridScore score;
  for (int row = 0; row < 5; ++row) scoreLine(grid, pokerRowSquares(row), lastCard, score);
  for (int column = 0; column < 5; ++column) scoreLine(grid, pokerColumnSquares(column), lastCard, score);
  return score;
}

}  // namespace rules
