#pragma once
// The Cribbage Square grid: four rows and four columns of single-card piles, each line scored as a
// cribbage hand with the starter once the grid is full.
#include <array>

#include "rules/cribbage_scoring.h"

namespace rules {

// The 16 squares row by row (row r holds squares 4r .. 4r+3); 0 for an empty square.
using CribbageGrid = std::array<int, 16>;

struct CribbageSquareScore {
  std::array<CribbageScore, 4> rows{};
  std::array<CribbageScore, 4> columns{};
  // Each category summed over the eight lines.
  CribbageScore categories() const;
  int total() const { return categories().total(); }
};

// Rows score as hands, with the nobs for a Jack of the starter's suit and, in the first row only,
// the heels of a Jack starter; columns score no nobs at all.
CribbageSquareScore fnScoreCribbageGrid(const CribbageGrid& grid, int starter);

}  // namespace rules
