#pragma once
// A game definition resolved to numbers: its catalogue entry, its 520 rule values, its pile texts
// and its rules page. Resolving follows "base =" from the game to its base games and finally to
// "defaults.game"; a key given nearer the game wins, and a per-pile rule given whole drops the
// single-pile values its bases gave.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "model/rule_names.h"
#include "tools/gamesdat/definition_file.h"
#include "tools/gamesdat/problems.h"

namespace tools::gamesdat {

using RuleValues = std::array<int, model::kRuleCount>;

// Where a value came from, for messages about the resolved game.
struct Origin {
  std::string file;
  int line = 0;
};

// One line of the pile texts: the key after the game's 4-digit id ("T000", "TD03", "S001").
struct PileText {
  std::string key;
  std::string value;
};

struct GameDefinition {
  std::string path;   // the game's own file
  std::string slug;   // its name for "base =": the file name without the id and ".game"
  int id = -1;
  std::string name;
  int type = 0;
  bool wide = false;      // needs a screen at least 650 pixels wide
  bool isNew = false;     // shown among the new games
  bool selected = false;  // chooser lists
  bool children = false;
  bool original = false;
  RuleValues rules{};
  std::vector<PileText> texts;
  std::string rulesText;
  // The origin of every rule and [game] key that the chain gave, by rule name ("tableau.dealt",
  // not per pile) or "game.<key>".
  std::map<std::string, Origin> origins;

  // Where a key was set; the game's own file when nothing set it.
  Origin originOf(const std::string& key) const;
};

struct DefinitionSet {
  DefinitionFile defaults;     // "defaults.game"; empty when the folder has none
  std::vector<DefinitionFile> games;
};

// Reads "defaults.game" and every other "*.game" of a folder, in file-name order.
DefinitionSet readDefinitionFolder(const std::string& folder, Problems& problems);

// Resolves every game of the set. Games with problems are still returned (so that more problems can
// be found); the caller stops when `problems` is not empty.
std::vector<GameDefinition> resolveDefinitions(const DefinitionSet& set, Problems& problems);

// The GameType of a type word ("klondike" 5) or number; -1 for neither.
int gameTypeOf(const std::string& text);

}  // namespace tools::gamesdat
