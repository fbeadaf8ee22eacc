#pragma once
// Writes the program's game data files "GAMES.DAT" and "solr.dat" from plain values: the exact
// inverse of the model's readers. The game-data generator and the tests' fixtures both use it.
// Everything it writes is checked first, so a file it produces always reads back as given.
#include <array>
#include <string>
#include <vector>

#include "model/game_data_format.h"
#include "model/game_model.h"

namespace tools {

struct CatalogueGame {
  int type = 0;  // GameType, 0..999
  int id = 0;    // GameId, 0..999; by convention the game's catalogue position
  std::string name;  // 1..50 printable ASCII characters, no blank at either end
  bool needsWideScreen = false;  // the game needs a screen at least 650 pixels wide
  bool newGame = false;          // shown among the new games of the chooser
  // A line the program skips: it has no column in the rule matrix and is not a catalogue game.
  bool skipped = false;
  // The game's rule values by index; index 0 has no line in the file and must stay 0.
  std::array<int, model::kRuleCount> rules{};
};

struct GamesDat {
  std::vector<CatalogueGame> games;  // in file order
  std::vector<int> selectedGames;    // [SectS]
  std::vector<int> childrenGames;    // [SectK]
  std::vector<int> originalGames;    // [SectO]
  // Optional labels of the rule rows (up to 11 printable characters), written for readers of the
  // file by hand; the program never reads them.
  std::array<std::string, model::kRuleCount> ruleLabels{};
};

struct GameTextLine {
  int gameId = 0;   // 0..9999
  std::string key;  // what follows the 4-digit id: a pile letter and a number, e.g. "T001"
  std::string value;
};

// The bytes of a file, or why it cannot be written.
struct BuiltFile {
  std::string bytes;
  std::string error;  // empty when the file was built
  bool ok() const { return error.empty(); }
};

BuiltFile buildGamesDat(const GamesDat& data);
// The lines of one game stand together: games in the order of their first line, each game's lines
// in the order given.
BuiltFile buildGameTexts(const std::vector<GameTextLine>& lines);

// Build and write atomically; false with `error` set when either step failed.
bool writeGamesDat(const std::string& path, const GamesDat& data, std::string& error);
bool writeGameTexts(const std::string& path, const std::vector<GameTextLine>& lines, std::string& error);

// The unscrambled pieces, for tests and dumps.
std::string catalogueLine(const CatalogueGame& game);
std::string ruleField(int value);  // the value left-justified in 10 characters

}  // namespace tools
