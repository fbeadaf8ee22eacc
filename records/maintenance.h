#pragma once
// Keeping the record files as a whole: the players of [Users], clearing statistics by game and
// player, trimming and clearing the game log, clearing everything, and renaming a player in every
// record file. Each file is handled only when it exists; every change is one atomic rewrite.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace records {

// The non-empty names of [Users] User001 .. User020, sorted.
std::vector<std::string> fnReadPlayers();

// Clears statistics: one or all games (gameIdText is the four-digit id) of one or all players.
// Records become the default record, the single-game values of a cleared game go to zero, and the
// matching log lines are removed; all games of all players removes the statistics, single-game
// values and log files and creates fresh ones. Progression files are not touched.
bool fnClearStatistics(std::string_view gameIdText, std::string_view player, bool allPlayers, bool allGames);

// Deletes the progression file of every player of [Users].
void fnDeleteAllProgressionFiles();

// Every value of every player and game: statistics, log, hi-scores (and so the overall score),
// series hi-scores, progression files; the current-play counters go back to "0000".
void fnClearAllValues();

// Keeps the newest `keep` lines of the log (0 < keep < lines); progression files are kept.
bool fnTrimGameLog(int keep);
// Removes the whole log (progression files are kept).
bool fnClearGameLog();

// Renames a player in every record file: the keys of "Stat.dat", the sections of "Stat_glo.dat"
// and "Stat_uni.dat", the player column of the log and of both hi-score files, and the progression
// file. Refused (nothing changed, the player told) when either name cannot stand in the files or
// the new name already has records of its own. `progress` gets the lines done per file.
using RenameProgress = std::function<void(int linesDone)>;
bool fnRenamePlayerInStatistics(std::string_view oldName, std::string_view newName,
                                const RenameProgress& progress = {});

}  // namespace records
