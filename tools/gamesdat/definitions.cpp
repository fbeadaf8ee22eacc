/*
 * Runs the read, resolve and validate steps in that order on one shared problem list; games come
 * back even when problems were found, so the caller has to check that list.
 */
#include "tools/gamesdat/definitions.h"

#include "tools/gamesdat/validate.h"

namespace tools::gamesdat {

std::vector<GameDefinition> loadGameDefinitions(const std::string& folder, Problems& problems) {
  DefinitionSet set = readDefinitionFolder(folder, problems);
  std::vector<GameDefinition> games = resolveDefinitions(set, problems);
  validateCatalogue(games, problems);
  return games;
}

const GameDefinition* findGame(const std::vector<GameDefinition>& games, int id) {
  for (const GameDefinition& game : games)
    if (game.id == id) return &game;
  return nullptr;
}

}  // namespace tools::gamesdat
