#pragma once
// Saved games, bookmarks and the held game. One text format serves all three: a header line, a
// player-and-deal line, ten empty lines, the 75 snapshot lines of the table, then the undo store
// (and, in this build, the redo store) as titled sections. Files of older format versions are
// upgraded while they are read. A file is read and checked whole before anything of the game in
// play changes, so a damaged file never costs the player the game on the table.
#include <optional>
#include <string>
#include <string_view>

#include "model/game_model.h"

namespace records {

inline constexpr std::string_view kSavedGameVersion = "1301";
inline constexpr std::string_view kHeldGameFile = "Stat_e01.dat";
inline constexpr std::string_view kFileNotFound = "File not found: ";
inline constexpr std::string_view kErrorReading = "Error in reading the file: ";
inline constexpr std::string_view kInsertBookmarkQuestion = "Insert bookmark?";
inline constexpr std::string_view kGoToBookmarkQuestion = "Go to bookmark?";
inline constexpr std::string_view kRestartQuestion = "Restart this game?\rGame number: ";
inline constexpr std::string_view kUnableToWrite = "Unable to write to ";
inline constexpr std::string_view kSaveFilter = "Kavelund Game (*.gam)";
inline constexpr std::string_view kSaveTitle = "Save game";
inline constexpr std::string_view kOpenTitle = "Open game";
inline constexpr std::string_view kReplaceQuestion = "This file already exists.\rReplace existing file?";

// Section titles of the stores. The redo sections stand between the table and the first undo
// section, where readers of the older format skip lines.
inline constexpr std::string_view kUndoTitles[5] = {"[UNDO - Stock]", "[UNDO - Foundations]", "[UNDO - Piles]",
                                                    "[UNDO - Reserves]", "[UNDO - Log]"};
inline constexpr std::string_view kRedoTitles[5] = {"[REDO - Stock]", "[REDO - Foundations]", "[REDO - Piles]",
                                                    "[REDO - Reserves]", "[REDO - Log]"};

// Everything a saved game holds, as read and checked.
struct SavedGame {
  std::string version;
  int gameId = -1;
  int elapsedSeconds = -1;  // -1: not a number (the clock starts at now)
  std::string scoringCode;
  int score = 0;
  int passNumber = 1;
  int sums[2] = {0, 0};
  int movesMade = 0;
  int undoSteps = 0;
  std::string player;
  std::string gameNumber;
  std::string startRules;  // 32 characters: foundation start rules [55]..[70], two digits each
  model::StringList piles;  // 75 snapshot lines
  model::TPileLists undo;
  model::TPileLists redo;
  std::string undoJournal;
  std::string redoJournal;
};

// The lines of the game in play, in the file's order.
model::StringList fnSavedGameLines();
// Writes the game in play to the file, atomically; false (the old file kept) when it fails.
bool fnWriteSavedGame(std::string_view path);
// Upgrades, reads and checks the lines; nullopt with the reason when the file cannot be played.
std::optional<SavedGame> fnParseSavedGame(model::StringList lines, std::string& reason);
// The same from a file; `message` is the text to show the player.
std::optional<SavedGame> fnReadSavedGame(std::string_view path, std::string& message);

// The upgrades of older format versions: the line inserts (before anything is read) and the undo
// list rebuilds (after the sections are read).
void fnUpgradeSavedGameLines(model::StringList& lines, std::string_view version);
void fnUpgradeUndoLists(model::TPileLists& undo, std::string_view version);

// Puts a checked saved game on the table as the game in play (the loader's steps after the game
// in play has ended).
void fnPlaySavedGame(const SavedGame& game);

// mode 1 asks for a file, 2 writes the bookmark, 3 writes the held game; false when nothing was
// written (cancelled, or the write failed, which is reported).
bool fnSaveGame(int mode);
// mode 1 asks for a file, 2 restarts the current deal, 3 reads the file and deletes it once the
// game is on the table. True when a game was put on the table.
bool fnLoadGame(int mode, std::string_view fileName = {});
bool fnInsertBookmark();
bool fnGoToBookmark();
// Saves the game in play as the held game and ends it unrecorded; false (the game left in play)
// when the file could not be written.
bool fnHoldGame();
// resume false: whether a held game exists. resume true: plays it (with its series); without a
// held game a leftover series file is deleted.
bool fnResumeHeldGame(bool resume);
std::string fnHeldGameFileName();
// A new game has no file yet: the save dialog proposes the game's name again.
void fnClearSaveFileName();

// What the loader asks of the window: the file dialogs and the replace question.
class SavedGameQuestions {
 public:
  enum class Replace { Yes, No, Cancel };
  virtual ~SavedGameQuestions() = default;
  // Empty when cancelled.
  virtual std::string saveFileName(std::string_view /*title*/, std::string_view /*folder*/,
                                   std::string_view /*proposed*/) {
    return {};
  }
  virtual std::string openFileName(std::string_view /*title*/, std::string_view /*folder*/) { return {}; }
  virtual Replace replaceFile(std::string_view /*text*/) { return Replace::Cancel; }
};
SavedGameQuestions& savedGameQuestions();
void setSavedGameQuestions(SavedGameQuestions* questions);

}  // namespace records
