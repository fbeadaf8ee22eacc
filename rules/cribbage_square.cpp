#include "rules/cribbage_square.h"

#include <cstddef>

namespace rules {

CribbageScore CribbageSquareScore::categories() const {
  CribbageScore sum;
  for (const auto* lines : {&rows, &columns})
    for (const CribbageScore& s : *lines) {
      sum.fifteen += s.fifteen;
      sum.pair += s.pair;
      sum.run += s.run;
      sum.flush += s.flush;
      sum.nobs += s.nobs;
    }
  return sum;
}

CribbageSquareScore fnScoreCribbageGrid(const CribbageGrid& grid, int starter) {
  CribbageSquareScore score;
  for (int r = 0; r < 4; ++r) {
    const CribbageFour four{grid[std::size_t(4 * r)], grid[std::size_t(4 * r + 1)], grid[std::size_t(4 * r + 2)],
                            grid[std::size_t(4 * r + 3)]};
    CribbageScore& line = score.rows[std::size_t(r)];
    line = fnScoreCribbageHand(true, four[0], four[1], four[2], four[3], starter);
    line.nobs = fnCribbageNobs(four, starter) + (r == 0 ? fnCribbageHeels(starter) : 0);
  }
  for (int c = 0; c < 4; ++c) {
    const CribbageFour four{grid[std::size_t(c)], grid[std::size_t(c + 4)], grid[std::size_t(c + 8)], grid[std::size_t(c + 12)]};
    CribbageScore& line = score.columns[std::size_t(c)];
    line = fnScoreCribbageHand(true, four[0], four[1], four[2], four[3], starter);
    line.nobs = 0;
  }
  return score;
}

}  // namespace rules
