#pragma once
// The overall score file "Stat_glo.dat": per player, the best score and its time of every
// catalogue game (GS-nnnn, GT-nnnn) and the totals over all games (T01 score, T02 time, T03 their
// check), all in the protected form. A value that fails its check makes the whole file count as
// damaged: it is moved aside (never deleted), the player is told where, and the values start again
// from zero. A file that cannot be read is reported and left alone.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace records {

// Records a game result in the player's overall score: only a better score (or the same score in
// less time) replaces the game's values; `remove` takes the game out (the clearing paths use it,
// whatever the statistics switches). Nothing for customized games, negative scores, or with
// statistics off. False when nothing was written.
bool fnUpdateOverallScore(int gameId, std::string_view player, int score, int seconds, bool remove);

// A game result without the statistics switches (the record of an interrupted game is completed
// with it).
bool fnAddGameToOverallScore(int gameId, std::string_view player, int score, int seconds);

// The three stored (scrambled) totals for these sums, with fresh fillers.
struct ProtectedTotals {
  std::string t01, t02, t03;
};
ProtectedTotals fnProtectOverallTotals(long long totalScore, long long totalSeconds);

struct OverallEntry {
  std::string player;
  long long score = 0;
  long long seconds = 0;
  std::string code;  // the 68 characters of the player's protected totals
};
// Every player with an overall score above 0, best first (on equal scores, less time first),
// with the totals recomputed from the game values. False when the file does not exist.
bool fnReadOverallScores(std::vector<OverallEntry>& list);

// One 82-character line per catalogue game (name 50, best score 6, its seconds 6, rule values
// [52] and [386] with 10 digits each), sorted by text, and the sums. False when a value is damaged
// (the file has then been reset).
struct OverallDetails {
  std::vector<std::string> lines;
  long long score = 0;
  long long seconds = 0;
};
bool fnReadOverallDetails(std::string_view player, OverallDetails& details);

// Moves the damaged file aside, tells the player and starts a fresh file.
void fnOverallScoreCorrupt();

// The one-time correction notice shown when a player's stored totals differ from the sum of the
// game values (an old file); the totals are recomputed whatever the answer. nullptr: none shown.
using OverallCorrectionPrompt = std::function<void(std::string_view player, long long stored, long long sum)>;
void setOverallCorrectionPrompt(OverallCorrectionPrompt prompt);

}  // namespace records
