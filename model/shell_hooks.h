#pragma once
// What the model asks of the windows and record files built on top of it. Each method does nothing
// by default; the program installs the real ones, tests a recording fake.
#include <string_view>

namespace model {

class ShellHooks {
 public:
  virtual ~ShellHooks() = default;
  // Ends the game in play without starting another.
  virtual void quitGame() {}
  // Zeroes the game's statistics records of every player.
  virtual void clearStatistics(int /*gameId*/) {}
  // Blanks the game's hi-scores under the scoring code.
  virtual void clearGameHiScores(int /*gameId*/, std::string_view /*scoringCode*/) {}
  virtual void removeLastPlayedGame(int /*gameId*/) {}
  // Rebuilds what lists games: the fast search, the chooser's favourites and customized games,
  // the Favorites menu.
  virtual void rebuildGameLists() {}
};

ShellHooks& shellHooks();
// Installs `hooks` (not owned); nullptr restores the do-nothing ones.
void setShellHooks(ShellHooks* hooks);

}  // namespace model
