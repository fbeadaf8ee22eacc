#pragma once
// Writes what the program reads of its games, from the resolved definitions: "GAMES.DAT", "solr.dat"
// and one rules page per game in "help/" (topic 3000 + id). The same definitions always give the
// same bytes.
#include <string>
#include <vector>

#include "tools/gamesdat/game_definition.h"
#include "tools/gamesfile/games_file_writer.h"

namespace tools::gamesdat {

// The catalogue, rule matrix and chooser lists of the games (in id order).
GamesDat gamesDatOf(const std::vector<GameDefinition>& games);
// The pile texts of every game, game by game.
std::vector<GameTextLine> gameTextsOf(const std::vector<GameDefinition>& games);

// Writes the three kinds of file into `folder` (created when missing). Rules pages of ids no game
// has any more are removed. False with `error` set when anything could not be written.
bool writeGameData(const std::vector<GameDefinition>& games, const std::string& folder, std::string& error);

}  // namespace tools::gamesdat
