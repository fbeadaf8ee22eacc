#pragma once
#include <functional>
// The main window's ways to a game: "Open a game" (the chooser), "Games Fast Search", the random
// games, and the Favorites menu with its dialogs. The program makes one GameSelection for its main
// window; it takes over those commands and the first activation's choice of a game.
#include <QObject>
#include <memory>
#include <vector>

namespace ui {

class TfrmMain;
class TfrmOpenGame;

class GameSelection : public QObject {
  Q_OBJECT
 public:
  explicit GameSelection(TfrmMain& window);
  ~GameSelection() override;

  // The first activation: the fast search window is made, the random-type items get their
  // pictures, the Favorites menu is built, and the chooser opens.
  // The chooser's part of the first activation: the fast search and the game menus are made, then
  // `resumeHeldGame` runs, and the chooser opens unless it resumed a game.
  // `afterFirstScreen` runs once the first screen (the resumed table, or else the chooser) shows.
  void firstActivation(const std::function<bool()>& resumeHeldGame, std::function<void()> afterFirstScreen = {});
  // "Open a game": the chooser shown modally; the game chosen starts for the player chosen.
  void mnuOpenClick();
  void mnuGamesFastSearchClick();
  // kind 1 a favourite, 2 any game, 0 or less a game of type -kind.
  void fnPlayRandomGame(int kind);
  void fnBuildFavoritesMenu();
  void fnSetRandomTypeMenuIcons();
  // A favourite item of the Favorites menu: starts the game the caption names.
  void favoriteItemClick(const std::string& caption);
  TfrmOpenGame& chooser() { return *chooser_; }

 private:
  TfrmMain& window_;
  std::unique_ptr<TfrmOpenGame> chooser_;
};

// The game selection of the run (null when there is none).
GameSelection* gameSelection();
// After the favourites changed: the chooser's favourites, the Favorites menu and a fast search
// that lists favourites are brought up to date.
void fnFavoritesChanged();
// The recent games into every recent-games list that shows (the chooser's recents view, the fast
// search under its recent filter), sorted by name; `select` is selected in the chooser.
void fnRefreshRecentGames(const std::vector<int>& games, int select);
// After customized games or the won and lost display changed: every list of games is made anew.
void fnRebuildGameLists();

}  // namespace ui
