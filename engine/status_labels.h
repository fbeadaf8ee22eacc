#pragma once
// The game clock and the moves count that the labels beside the table show. The playing time is
// kept in the model, as the start of the game clock (ClockValues 0) and the moment it last
// stopped (the end of the game, ClockValues 1, or the start of a pause, ClockValues 2); the time
// label only shows it. Full date-times are kept, so a game over midnight or longer than a day keeps
// its true length.
#include <string>

namespace engine {

// Seconds played: while the clock runs, from its start until now; while it stands, until the
// later of the game's end and the pause's start (0 when neither is after the start).
int fnElapsedSeconds();
// The text of the time label: hours (as many digits as they need), minutes and seconds.
std::string fnElapsedText(int seconds);
// Starts the game clock now (ClockValues 0) and sets GameFlags 3.
void fnStartGameClock();
// The time label shows the playing time (while the clock runs), and the main timer's other duties
// run once.
void fnRefreshClock();
// The time label shows no playing time ("0:00:00").
void fnShowZeroTime();
// The moves label: the moves made plus the undo steps taken (GameIntegers 3 + 4).
void fnShowMoves();

}  // namespace engine
