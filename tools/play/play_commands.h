#pragma once
// The commands of kavelund-play, which drives the engine without a window:
//   deal --game <id|name> --number <digits>   the dealt table as its 75 snapshot lines
//   deck --number <digits> --cards <52|104|156|208> [--jokers <0-4>] [--short <0|1|2>]
//                                              the deck order, one card code a line, front first
//   moves --game <id|name> --number <digits> [--after "<move>;..."]
//                                              the legal moves after the moves given, one a line
//   play --game <id|name> --number <digits> --moves "<move>;..."
//                                              the game's status and the final table
//   hint --game <id|name> --number <digits> [--after "<move>;..."]
//                                              the move "Show a legal move" shows after the moves
//                                              given ("none" and the notice when there is none)
//   preview --out <file>                       the game chooser's preview file of every game
// Moves are written as engine/driver.h describes them.
// Moves are played on a 1280 x 1024 table (PlayTable), whatever the screen. Output is the same on
// every run. The game data file is read from the program folder.
#include <ostream>
#include <string>
#include <vector>

namespace tools::play {

// Exit codes.
inline constexpr int kOk = 0;
inline constexpr int kFailed = 1;     // the game or its rules could not be loaded
inline constexpr int kBadUsage = 2;   // an unknown command, option or value

// Runs one command line (without the program name); the result goes to `out`, errors to `err`.
int runPlay(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace tools::play
