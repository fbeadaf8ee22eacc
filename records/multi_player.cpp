#include "records/multi_player.h"

#include <algorithm>

#include "engine/life_cycle.h"
#include "model/data_folder.h"
#include "model/message_boxes.h"
#include "model/text_helpers.h"
#include "platform/core/profile_file.h"

namespace records {
namespace {

constexpr std::string_view kUsersSection = "Users";
constexpr std::string_view kCounters[] = {"Stat_Score_", "Stat_Played_", "Stat_Won_", "Stat_Time_"};

std::string playerKey(int n) { return "Player_" + std::to_string(n); }
std::string counterKey(std::string_view counter, int n) { return std::string(counter) + std::to_string(n); }

// A counter as written (a total score may be negative); anything that is not a number reads 0.
long long readCounter(const platform::ProfileFile& ini, std::string_view counter, int n) {
  const std::string text = model::fnTrimLeft(
      model::fnTrimRight(ini.readString(engine::kMultiPlayerSection, counterKey(counter, n), "0")));
  const bool negative = !text.empty() && text.front() == '-';
  const std::string digits = negative ? text.substr(1) : text;
  if (digits.empty() || digits.size() > 18 || !model::fnIsAllDigits(digits)) return 0;
  return negative ? -std::stoll(digits) : std::stoll(digits);
}

}  // namespace

bool fnSaveUsers(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  platform::ProfileFile ini = model::PreferencesFile();
  bool ok = true;
  for (int i = 0; i < kMaxPlayers; ++i) {
    const std::string key = "User" + model::fnZeroPad(i + 1, 3);
    ok = ini.writeString(kUsersSection, key, i < static_cast<int>(names.size()) ? names[static_cast<size_t>(i)] : "") && ok;
  }
  return ok;
}

int fnMultiPlayerPosition(std::string_view player) {
  const std::string name = model::fnTrimRight(player);
  if (name.empty()) return 0;
  const platform::ProfileFile ini = model::PreferencesFile();
  for (int n = 1; n <= kMultiPlayers; ++n)
    if (ini.readString(engine::kMultiPlayerSection, playerKey(n), "") == name) return n;
  return 0;
}

void fnAddMultiPlayerResult(std::string_view player, bool won, int score, int seconds) {
  const int n = fnMultiPlayerPosition(player);
  if (n == 0) return;
  platform::ProfileFile ini = model::PreferencesFile();
  const long long adds[] = {score, 1, won ? 1 : 0, std::max(seconds, 0)};
  for (size_t i = 0; i < std::size(kCounters); ++i)
    ini.writeString(engine::kMultiPlayerSection, counterKey(kCounters[i], n),
                    std::to_string(readCounter(ini, kCounters[i], n) + adds[i]));
}

bool fnReadMultiPlayerResult(std::string_view player, MultiPlayerResult& result) {
  result = {};
  const int n = fnMultiPlayerPosition(player);
  if (n == 0) {
    model::fnShowMessage("RMPS - Player not found");
    return false;
  }
  const platform::ProfileFile ini = model::PreferencesFile();
  result.score = readCounter(ini, kCounters[0], n);
  result.played = static_cast<int>(std::clamp<long long>(readCounter(ini, kCounters[1], n), 0, 999999999));
  result.won = static_cast<int>(std::clamp<long long>(readCounter(ini, kCounters[2], n), 0, 999999999));
  result.seconds = std::max<long long>(readCounter(ini, kCounters[3], n), 0);
  result.timeText = model::fnSecondsToTime(result.seconds, 2);
  return true;
}

void fnResetMultiPlayerCounters() {
  platform::ProfileFile ini = model::PreferencesFile();
  for (int n = 1; n <= kMultiPlayers; ++n)
    for (const std::string_view counter : kCounters) ini.writeString(engine::kMultiPlayerSection, counterKey(counter, n), "0");
}

void fnRenameMultiPlayer(std::string_view oldName, std::string_view newName) {
  platform::ProfileFile ini = model::PreferencesFile();
  for (int n = 1; n <= kMultiPlayers; ++n)
    if (ini.readString(engine::kMultiPlayerSection, playerKey(n), "") == oldName)
      ini.writeString(engine::kMultiPlayerSection, playerKey(n), newName);
}

}  // namespace records
