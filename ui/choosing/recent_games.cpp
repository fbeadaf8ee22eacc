#include "ui/choosing/recent_games.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/data_folder.h"
#include "model/text_helpers.h"
#include "ui/choosing/favorites.h"
#include "ui/choosing/game_selection.h"

namespace ui {
namespace {

std::string keyOf(int i) { return "Game" + model::fnZeroPad(i + 1, 3); }

std::vector<std::string> readList(const platform::ProfileFile& preferences, std::string_view section) {
  std::vector<std::string> values;
  for (int i = 0; i < kRecentCount; ++i) values.push_back(preferences.readString(section, keyOf(i), ""));
  return values;
}

void writeList(platform::ProfileFile& preferences, std::string_view section, const std::vector<std::string>& values) {
  for (int i = 0; i < kRecentCount; ++i) preferences.writeString(section, keyOf(i), values[static_cast<size_t>(i)]);
}

}  // namespace

void fnAddLastPlayedGame(int gameId) {
  if (gameId < 0 || model::DataFolder().empty()) return;
  platform::ProfileFile preferences = model::PreferencesFile();
  std::vector<std::string> games = readList(preferences, "Last Played Games");
  const std::string id = model::fnZeroPad(gameId, 4);
  if (std::find(games.begin(), games.end(), id) != games.end()) return;
  games.insert(games.begin(), id);
  writeList(preferences, "Last Played Games", games);
  fnRefreshRecentGames(fnLastPlayedGames(), -1);
}

void fnAddRecentGameNumber(std::string_view number) {
  if (number.empty() || model::DataFolder().empty()) return;
  platform::ProfileFile preferences = model::PreferencesFile();
  std::vector<std::string> numbers = readList(preferences, "Game_Numbers");
  // Every older place of the number goes, the list keeping its length.
  for (auto it = numbers.begin(); it != numbers.end();) {
    if (*it == number) {
      it = numbers.erase(it);
      numbers.emplace_back();
    } else {
      ++it;
    }
  }
  numbers.insert(numbers.begin(), std::string(number));
  writeList(preferences, "Game_Numbers", numbers);
}

}  // namespace ui
