#pragma once
// The single-game values file "Stat_uni.dat": per player and catalogue game, the games won
// (GW-nnnn) and lost (GL-nnnn) in the protected form, counted only for deals whose number was
// drawn at random. A damaged value moves the file aside (never deleted, the player told where) and
// the counts start again from zero; a file that cannot be read is reported and left alone.
#include <string>
#include <string_view>

namespace records {

// Adds a won or lost game to the player's counts of the game, or with `clear` sets both to 0.
// Counts only for catalogue games; a count needs statistics on and a random deal (MainGame slot
// 129), a clearing neither. False when nothing was written.
bool fnUpdateSingleGameValues(int gameId, std::string_view player, std::string_view scoringCode, bool won, bool clear);

// Adds a won or lost game without the switches (the record of an interrupted game is completed
// with it); the file is created and checked first.
bool fnAddGameToSingleGameValues(int gameId, std::string_view player, bool won);
// Creates the empty file when it is missing; false when it cannot be made.
bool fnEnsureSingleGameValuesFile();

struct SingleGameValues {
  int won = 0;
  int lost = 0;
  std::string plainWon;   // the 16 unscrambled characters of GW (for the score code)
  std::string plainLost;  // of GL
};
// The player's counts of a game; zeros for ids outside the catalogue range. False after damage was
// found (the file has then been reset).
bool fnReadSingleGameValues(int gameId, std::string_view player, SingleGameValues& values);

void fnSingleGameValuesCorrupt();

}  // namespace records
