#pragma once
// The demo and bench commands of kavelund-play:
//   demo --game <id|name> --number <digits> [--max-steps <n>]
//       plays the deal by the game demo and prints one line a step, then how it ended
//   bench --games <ids|names|all> (--numbers <list|file> | --deals <n>) [--max-steps <n>] [--csv <file>]
//       plays every deal of every game by the demo and prints per game the deals played, the deals
//       won, the average steps, the time a step takes and how the deals ended
// Both play on a 1280 x 1024 table. The demo's output is the same on every run; the bench's times
// are measured and vary.
#include <ostream>
#include <string>
#include <vector>

namespace tools::play {

int demoCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int benchCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace tools::play
