#include "ui/choosing/favorites.h"

#include "model/data_folder.h"
#include "model/game_catalogue.h"
#include "model/game_model.h"
#include "model/text_helpers.h"
#include "platform/core/random.h"
#include "ui/choosing/recent_games.h"

namespace ui {
namespace {

constexpr size_t kCaptionColumn = 6;
constexpr int kCaptionWidth = 50;

std::string keyOf(int i) { return "Game" + model::fnZeroPad(i, 4); }

bool preferencesAvailable() { return !model::DataFolder().empty(); }

}  // namespace

std::vector<FavoriteEntry> fnReadFavorites() {
  std::vector<FavoriteEntry> entries;
  if (!preferencesAvailable()) return entries;
  const platform::ProfileFile preferences = model::PreferencesFile();
  bool folderSeen = false;
  for (int i = 0;; ++i) {
    if (!preferences.valueExists(kFavoritesSection, keyOf(i))) break;
    const std::string value = preferences.readString(kFavoritesSection, keyOf(i), "");
    FavoriteEntry entry;
    int code = 0;
    if (value.size() < kCaptionColumn || !model::parseDecimal(model::fnTrimLeft(value.substr(2, 4)), code)) continue;
    entry.code = code;
    entry.caption = model::fnTrimRight(value.substr(kCaptionColumn, kCaptionWidth));
    entry.inFolder = value.compare(0, 2, "01") != 0 && folderSeen && !entry.isFolder();
    if (entry.isFolder()) {
      entry.code = kFolderCode;
      folderSeen = true;
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

void fnWriteFavorites(const std::vector<FavoriteEntry>& entries) {
  if (!preferencesAvailable()) return;
  platform::ProfileFile preferences = model::PreferencesFile();
  preferences.eraseSection(kFavoritesSection);
  bool folderOpen = false;
  int i = 0;
  for (const FavoriteEntry& entry : entries) {
    if (entry.isFolder()) folderOpen = true;
    const bool level2 = entry.inFolder && !entry.isFolder() && folderOpen;
    preferences.writeString(kFavoritesSection, keyOf(i++),
                            std::string(level2 ? "02" : "01") + model::fnZeroPad(entry.code, 4) + entry.caption);
  }
}

void fnConvertOldFavorites() {
  if (!preferencesAvailable()) return;
  platform::ProfileFile preferences = model::PreferencesFile();
  if (!preferences.valueExists(kOldFavoritesSection, "Game000")) return;
  std::vector<FavoriteEntry> entries = fnReadFavorites();
  for (int i = 0;; ++i) {
    const std::string key = "Game" + model::fnZeroPad(i, 3);
    const std::string name = model::fnTrimRight(preferences.readString(kOldFavoritesSection, key, ""));
    if (name.empty()) break;
    const int id = model::MainGame().GameIdOfName(name);
    // A name that no longer names a game would come back as a folder: it is left out.
    if (id < 0) continue;
    entries.push_back({false, id, model::MainGame().GameNameOf(id)});
  }
  fnWriteFavorites(entries);
  preferences.eraseSection(kOldFavoritesSection);
}

int fnRandomFavoriteGame() {
  std::vector<int> games;
  for (const FavoriteEntry& entry : fnReadFavorites())
    if (entry.code >= 0) games.push_back(entry.code);
  if (games.empty()) return -1;
  return games[static_cast<size_t>(platform::random(static_cast<int>(games.size())))];
}

int fnRandomGameOfType(int gameType) {
  std::vector<int> games;
  for (const std::string& line : model::MainGame().GameCatalogue)
    if (model::fnCatalogueLineType(line) == gameType) games.push_back(model::fnCatalogueLineId(line));
  if (games.empty()) return -1;
  return games[static_cast<size_t>(platform::random(static_cast<int>(games.size())))];
}

int fnRandomCatalogueGame() {
  // A uniformly drawn catalogue line: every game can come up, and the draw always ends.
  const model::StringList& catalogue = model::MainGame().GameCatalogue;
  if (catalogue.empty()) return -1;
  return model::fnCatalogueLineId(catalogue[static_cast<size_t>(platform::random(static_cast<int>(catalogue.size())))]);
}

std::vector<int> fnLastPlayedGames() {
  std::vector<int> games;
  if (!preferencesAvailable()) return games;
  const platform::ProfileFile preferences = model::PreferencesFile();
  for (int i = 1; i <= kRecentCount; ++i) {
    const std::string value = preferences.readString("Last Played Games", "Game" + model::fnZeroPad(i, 3), "");
    int id = -1;
    if (value.empty()) break;
    if (model::parseDecimal(model::fnTrimLeft(model::fnTrimRight(value)), id) && !model::MainGame().GameNameOf(id).empty())
      games.push_back(id);
  }
  return games;
}

void fnRemoveLastPlayedGame(int gameId) {
  if (!preferencesAvailable()) return;
  platform::ProfileFile preferences = model::PreferencesFile();
  std::vector<std::string> values;
  for (int i = 1; i <= kRecentCount; ++i)
    values.push_back(preferences.readString("Last Played Games", "Game" + model::fnZeroPad(i, 3), ""));
  const std::string id = model::fnZeroPad(gameId, 4);
  for (auto it = values.begin(); it != values.end(); ++it) {
    if (*it != id) continue;
    values.erase(it);
    values.emplace_back();
    for (int i = 1; i <= kRecentCount; ++i)
      preferences.writeString("Last Played Games", "Game" + model::fnZeroPad(i, 3), values[static_cast<size_t>(i - 1)]);
    return;
  }
}

}  // namespace ui
