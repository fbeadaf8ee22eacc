#pragma once
// The poker-squares grid: five rows and five columns of single-card piles, every full line scored
// as a poker hand. The scorer keeps nothing between calls: the total is the grid's as it stands.
#include <array>
#include <string>
#include <vector>

namespace rules {

// The 25 squares row by row (row r holds squares 5r .. 5r+4); 0 for an empty square.
using PokerGrid = std::array<int, 25>;

// A hand the last placed card completed.
struct PokerAnnouncement {
  std::string name;
  int points = 0;
  std::array<int, 5> squares{};  // 0-based tableau indexes
};

struct PokerGridScore {
  int total = 0;
  bool scored = false;  // some full line scores
  // The scoring hands that hold the last placed card: rows first, then columns.
  std::vector<PokerAnnouncement> announced;
  // The total shown while announcement k is on the panel: the grand total less the hands
  // announced after it, so that the announcements count up to the total.
  int runningTotal(size_t k) const;
};

// The squares of row r and of column c (0-based).
std::array<int, 5> pokerRowSquares(int row);
std::array<int, 5> pokerColumnSquares(int column);

// Scores the grid; lastCard -1 (a redraw) announces nothing.
PokerGridScore fnScorePokerGrid(const PokerGrid& grid, int lastCard);

}  // namespace rules
