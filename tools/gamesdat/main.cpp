// gamesdat: checks the game definitions and writes the program's game data from them.
//   gamesdat check <definitions folder>
//   gamesdat dump <definitions folder> <id>
//   gamesdat build <definitions folder> <output folder>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/gamesdat/definitions.h"
#include "tools/gamesdat/dump.h"
#include "tools/gamesdat/game_data_output.h"
#include "tools/gamesdat/validate.h"

namespace {

int usage() {
  std::fputs("usage: gamesdat check <folder>\n"
             "       gamesdat dump <folder> <id>\n"
             "       gamesdat build <folder> <output folder>\n",
             stderr);
  return 2;
}

// Loads the definitions; prints every problem and returns false when there is one.
bool load(const std::string& folder, std::vector<tools::gamesdat::GameDefinition>& games) {
  tools::gamesdat::Problems problems;
  games = tools::gamesdat::loadGameDefinitions(folder, problems);
  if (problems.empty()) return true;
  std::fputs(problems.text().c_str(), stderr);
  std::fprintf(stderr, "gamesdat: %zu problem(s) in the game definitions\n", problems.size());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return usage();
  const std::string command = argv[1];
  const std::string folder = argv[2];
  std::vector<tools::gamesdat::GameDefinition> games;
  if (command == "check" && argc == 3) {
    if (!load(folder, games)) return 1;
    for (const std::string& note : tools::gamesdat::unbuiltArrangementNotes(games)) std::printf("note: %s\n", note.c_str());
    std::printf("%zu games, no problems\n", games.size());
    return 0;
  }
  if (command == "dump" && argc == 4) {
    if (!load(folder, games)) return 1;
    char* end = nullptr;
    const long id = std::strtol(argv[3], &end, 10);
    const auto* game = *end == '\0' ? tools::gamesdat::findGame(games, static_cast<int>(id)) : nullptr;
    if (!game) {
      std::fprintf(stderr, "gamesdat: no game has the id %s\n", argv[3]);
      return 1;
    }
    std::fputs(tools::gamesdat::dumpGame(*game).c_str(), stdout);
    return 0;
  }
  if (command == "build" && argc == 4) {
    if (!load(folder, games)) return 1;
    std::string error;
    if (!tools::gamesdat::writeGameData(games, argv[3], error)) {
      std::fprintf(stderr, "gamesdat: %s\n", error.c_str());
      return 1;
    }
    return 0;
  }
  return usage();
}
