#pragma once
// A finished game is recorded all or nothing across the record files it goes to: the game log,
// the player's progression, the statistics, the single-game values, the hi-scores and the overall
// score. Each of them is changed by one atomic rename, but a crash between two renames would leave
// the files disagreeing for good. So before the first file changes, the game and a fingerprint of
// each of its files (size and SHA-256 of the bytes, or "none") are written to "Stat_jrn.dat" in
// one atomic write; the recorders then change their files one by one, and the record is removed
// after the last. A run that finds the record at its start completes the game: a file whose bytes
// are still the fingerprinted ones lacks the game and gets it; a file that differs already has it.
// So whenever the run is killed, the next start leaves every file holding the game exactly once,
// or (killed before the record was whole) none of them holding it.
#include <string>
#include <string_view>
#include <vector>

#include "records/statistics.h"

namespace records {

inline constexpr std::string_view kGameJournalFile = "Stat_jrn.dat";

// The files a game goes to, in the order the recorders write them.
enum class RecordStep { GameLog, Progression, Statistics, SingleGameValues, HiScores, OverallScore };

struct PlannedStep {
  RecordStep step;
  std::string file;         // its name in the data folder
  std::string fingerprint;  // of the bytes before the game: "none", or size ":" SHA-256
};

struct GameJournal {
  FinishedGame game;
  std::vector<PlannedStep> steps;
};

// The journal's text (CR LF, ending with a check of everything before it) and back; false for a
// text that is not a whole journal.
std::string fnJournalText(const GameJournal& journal);
bool fnParseJournal(std::string_view text, GameJournal& journal);

// The fingerprint of a file as it is now.
std::string fnFileFingerprint(const std::string& path);

// Before the recorders: checks the game's files (a damaged one is set aside now, not halfway) and
// writes the journal. False, writing nothing, when the game is not to be recorded (statistics off,
// no data folder, a player name the files cannot hold).
bool fnBeginGameRecords(const FinishedGame& game);
// After the last recorder: the journal goes.
void fnEndGameRecords();
// At start: a journal left by a crash is completed and removed; true when there was one. One that
// is not whole is set aside and the player told that the game may be missing from some files.
bool fnCompleteGameRecords();

}  // namespace records
