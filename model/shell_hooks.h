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

  // Start-up and the end of the run, in the order start-up calls them.
  // The table's work pictures, card pictures, background and table bitmaps.
  virtual void createTablePictures() {}
  virtual void freeTablePictures() {}
  // Main menu captions through fnFillPlaceholders, the bookmark commands disabled, the menu
  // images (MenuImages) taken.
  virtual void prepareMainMenu() {}
  virtual void seriesEnableMenus(bool /*enabled*/) {}
  // Keeps the application's current input handler, so that blocking handlers can put it back.
  virtual void keepApplicationMessageHandler() {}
  virtual void setSkinsActive(bool /*active*/) {}
  // With save false nothing is written to the preferences.
  virtual void setToolBarLarge(bool /*large*/, bool /*save*/) {}
  virtual void setToolBarFlat(bool /*flat*/, bool /*save*/) {}
  // Card set 4 needs its pictures: when they cannot be loaded, the card set becomes 1.
  virtual void checkDefaultCardSet() {}
  // The table's pointer: 10 the standard arrow, else a number of fnRegisteredCursor.
  virtual void setTableCursor(int /*number*/) {}
  virtual void showTimePanel(bool /*show*/, bool /*save*/) {}
  virtual void showScorePanel(bool /*show*/, bool /*save*/) {}
  virtual void showMovesPanel(bool /*show*/, bool /*save*/) {}
  // Unchecks the Autoplay command and runs it once, which switches Autoplay on.
  virtual void switchAutoplayOn() {}
  // Sets the Autoplay command to the game's own stored choice.
  virtual void applyGameAutoplay(int /*gameId*/) {}
  // ShadowOffset from the settings record (Cards_Shadowed).
  virtual void updateShadowOffset() {}
  // Fixes the card size of the chosen card set and loads its pictures.
  virtual void applyCardSetSize() {}
  // Moves the favourites of an older version ([Favourite Games]) to [Favorite Games].
  virtual void convertOldFavorites() {}
  virtual void installHintWindow() {}
  // A random card set, card back and background (Random_Background is "Y").
  virtual void applyRandomAppearance() {}
};

ShellHooks& shellHooks();
// Installs `hooks` (not owned); nullptr restores the do-nothing ones.
void setShellHooks(ShellHooks* hooks);

}  // namespace model
