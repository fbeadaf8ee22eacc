#pragma once
// The whole folder of game definitions, read, resolved and checked.
#include <string>
#include <vector>

#include "tools/gamesdat/game_definition.h"
#include "tools/gamesdat/problems.h"

namespace tools::gamesdat {

// Every game of the folder in id order. When `problems` is not empty afterwards the catalogue must
// not be written.
std::vector<GameDefinition> loadGameDefinitions(const std::string& folder, Problems& problems);

// The game of an id, nullptr when none has it.
const GameDefinition* findGame(const std::vector<GameDefinition>& games, int id);

}  // namespace tools::gamesdat
