#pragma once
// A bounded search for a winning move list of the game in progress. The moves are the driver's
// legal moves (engine/driver.h), made through the same press, drag and stock routines a player
// uses, so a list the search finds replays with fnPlayMove. The search goes depth first, trying
// first the moves that leave the better table (more cards on the foundations, fewer face down,
// more empty piles, low cards not buried), and skips tables it has seen by a hash of the table;
// where the rules cannot tell alike piles or the decks of a game apart, neither does the hash.
// Caps on the states visited, on the depth and on the time keep it from eating the machine.
#include <cstdint>
#include <vector>

#include "engine/driver.h"

namespace engine {

struct SolveLimits {
  long maxStates = 100000;  // tables visited
  double seconds = 60;      // wall time
  int maxDepth = 2000;      // moves in one line
};

struct SolveResult {
  enum class End { Won, Exhausted, StateCap, TimeCap, NotInProgress };
  End end = End::Exhausted;
  long states = 0;                // tables visited
  double seconds = 0;             // wall time spent
  std::vector<PlayMove> moves;    // End::Won: the winning list from the starting table
  bool won() const { return end == End::Won; }
};

// Searches from the current table; the game is left as it was. Runs in a headless session.
SolveResult fnSolveGame(const SolveLimits& limits);

// The end as a word: "won", "no win" (every table reachable searched), "state cap", "time cap",
// "no game".
const char* solveEndText(SolveResult::End end);

// A 64-bit hash of the table: its piles, face flags and, in games with a limited number of passes,
// the pass through the stock.
uint64_t fnTableHash();

}  // namespace engine
