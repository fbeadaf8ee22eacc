#pragma once
// The player's favourite games in the preferences file, [Favorite Games]: one entry per node of
// the favourites tree in tree order, "Game0000" up. A value is the level ("01" top level, "02"
// inside the folder written last before it), the code with four characters (a game id, or a
// negative number for a folder) and the caption. Folders have one level only. Also the random
// game draws over the favourites, a game type or the whole catalogue, and the recent games read
// back from [Last Played Games].
#include <string>
#include <string_view>
#include <vector>

namespace ui {

inline constexpr std::string_view kFavoritesSection = "Favorite Games";
inline constexpr std::string_view kOldFavoritesSection = "Favourite Games";
// Codes of favourite folders: read from the file, made in a dialog, and the add dialog's
// placeholder folder "Favorite games".
inline constexpr int kFolderCode = -11;
inline constexpr int kNewFolderCode = -10;
inline constexpr int kPlaceholderFolderCode = -101;

struct FavoriteEntry {
  bool inFolder = false;  // level 02
  int code = 0;           // a game id, or negative for a folder
  std::string caption;
  bool isFolder() const { return code < 0; }
  bool operator==(const FavoriteEntry&) const = default;
};

// Reads [Favorite Games] in key order until the first missing key. A level-02 entry before any
// folder stands at the top level.
std::vector<FavoriteEntry> fnReadFavorites();
// Erases the section and writes the entries in order. A folder is always written at the top level
// (a folder cannot hold a folder).
void fnWriteFavorites(const std::vector<FavoriteEntry>& entries);
// Moves an older [Favourite Games] section (plain game names) into [Favorite Games] once and
// erases it. Names that no longer name a game are left out.
void fnConvertOldFavorites();

// A uniformly chosen favourite game; -1 when the favourites hold none.
int fnRandomFavoriteGame();
// A uniformly chosen catalogue game of the type; -1 when the catalogue has none.
int fnRandomGameOfType(int gameType);
// A uniformly chosen catalogue game; -1 for an empty catalogue.
int fnRandomCatalogueGame();

// The ids of [Last Played Games] from Game001 until the first missing or empty value, skipping
// values that name no game.
std::vector<int> fnLastPlayedGames();
// Takes the game out of [Last Played Games]; the list keeps its twenty keys.
void fnRemoveLastPlayedGame(int gameId);

}  // namespace ui
