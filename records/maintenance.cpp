#include "records/maintenance.h"

#include <QFile>
#include <algorithm>

#include "model/data_folder.h"
#include "model/game_catalogue.h"
#include "model/game_model.h"
#include "model/message_boxes.h"
#include "model/sectioned_file.h"
#include "model/settings_record.h"
#include "model/text_helpers.h"
#include "platform/core/notifier.h"
#include "platform/core/paths.h"
#include "platform/core/profile_file.h"
#include "records/hi_scores.h"
#include "records/record_checks.h"
#include "records/record_files.h"
#include "records/single_game_values.h"
#include "records/statistics.h"

namespace records {
namespace {

constexpr size_t kLogGameId = 25;
constexpr size_t kLogPlayer = 81;
constexpr int kLogPlayerColumn = 82;
constexpr int kHiScorePlayerColumn = 39;
constexpr int kMaxPlayers = 20;

bool isVersionSection(std::string_view name) { return model::fnSameNameIgnoringCase(name, kVersionSection); }

// The record of the player in the game's section becomes the default, with the single-game values.
bool clearRecord(const std::string& path, std::string_view section, std::string_view player) {
  const bool ok = model::fnSectionWriteValue(path, section, player, kDefaultStatisticsRecord);
  fnUpdateSingleGameValues(parseGameIdText(section), player, "01", false, true);
  return ok;
}

// The log without the lines of the game and/or player.
bool clearLogLines(std::string_view gameIdText, std::string_view player, bool allPlayers, bool allGames) {
  if (!fnCheckRecordFile(kGameLogFile)) return false;
  const std::string path = recordPath(kGameLogFile);
  if (!platform::fileExists(path)) return true;
  const std::optional<std::string> bytes = readRecordFile(path);
  if (!bytes) return false;
  std::vector<std::string> kept;
  for (const std::string& line : splitLines(*bytes)) {
    const std::string_view text = line;
    const bool gameMatches = allGames || (text.size() >= kLogGameId + 4 && text.substr(kLogGameId, 4) == gameIdText);
    const bool playerMatches =
        allPlayers || (text.size() > kLogPlayer && model::fnTrimRight(text.substr(kLogPlayer, kPlayerWidth)) == player);
    if (!(gameMatches && playerMatches)) kept.push_back(line);
  }
  return writeRecordFile(path, joinLines(kept));
}

bool hasRecordsOf(std::string_view name) {
  std::vector<std::string> sections;
  model::fnSectionList(recordPath(kStatisticsFile), sections);
  for (const std::string& section : sections) {
    if (isVersionSection(section)) continue;
    std::vector<std::string> keys;
    model::fnSectionListKeys(recordPath(kStatisticsFile), section, keys);
    if (std::find(keys.begin(), keys.end(), name) != keys.end()) return true;
  }
  for (const std::string_view file : {kOverallScoreFile, kSingleGameValuesFile}) {
    model::fnSectionList(recordPath(file), sections);
    if (std::find(sections.begin(), sections.end(), name) != sections.end()) return true;
  }
  return platform::fileExists(recordPath(fnProgressionFileName(name)));
}

bool replaceIn(std::string_view file, int column, std::string_view oldText, std::string_view newText,
               const RenameProgress& progress) {
  if (!fnCheckRecordFile(file)) return false;
  const std::string path = recordPath(file);
  if (!platform::fileExists(path)) return true;
  return model::fnReplaceColumnInLines(path, column, oldText, progress, newText);
}

}  // namespace

std::vector<std::string> fnReadPlayers() {
  std::vector<std::string> players;
  if (model::DataFolder().empty()) return players;
  const platform::ProfileFile preferences = model::PreferencesFile();
  for (int i = 1; i <= kMaxPlayers; ++i) {
    const std::string name = model::fnTrimRight(preferences.readString("Users", "User" + model::fnZeroPad(i, 3), ""));
    if (!name.empty()) players.push_back(name);
  }
  std::sort(players.begin(), players.end());
  return players;
}

bool fnClearStatistics(std::string_view gameIdText, std::string_view playerName, bool allPlayers, bool allGames) {
  if (!recordFolderReady()) return false;
  const std::string player = model::fnTrimRight(playerName);
  if (!allGames && parseGameIdText(gameIdText) < 0) return false;
  if (!allPlayers && !acceptPlayerName(player)) return false;
  const platform::BusyCursor busy;
  if (!(allGames && allPlayers) && !fnCheckRecordFile(kStatisticsFile)) return false;
  const std::string path = recordPath(kStatisticsFile);
  bool ok = true;
  if (platform::fileExists(path)) {
    if (allGames && allPlayers) {
      ok = platform::removeFile(path);
      platform::removeFile(recordPath(kSingleGameValuesFile));
      fnEnsureStatisticsFiles();
    } else if (allGames) {
      std::vector<std::string> sections;
      model::fnSectionList(path, sections);
      for (const std::string& section : sections)
        if (!isVersionSection(section) && parseGameIdText(section) >= 0) ok = clearRecord(path, section, player) && ok;
    } else if (allPlayers) {
      std::vector<std::string> keys;
      model::fnSectionListKeys(path, gameIdText, keys);
      for (const std::string& key : keys)
        if (fnIsValidPlayerName(key)) ok = clearRecord(path, gameIdText, key) && ok;
    } else {
      ok = clearRecord(path, gameIdText, player);
    }
  }
  if (allGames && allPlayers) {
    const std::string log = recordPath(kGameLogFile);
    if (platform::fileExists(log)) ok = platform::removeFile(log) && ok;
  } else {
    ok = clearLogLines(gameIdText, player, allPlayers, allGames) && ok;
  }
  return ok;
}

void fnDeleteAllProgressionFiles() {
  if (!recordFolderReady()) return;
  for (const std::string& player : fnReadPlayers())
    if (fnIsValidPlayerName(player)) platform::removeFile(recordPath(fnProgressionFileName(player)));
}

void fnClearAllValues() {
  fnClearStatistics("", "", true, true);
  model::fnClearSettingCounters();
  fnClearHiScores("", "", true, true, "01");
  fnClearSeriesHiScores(false);
  fnDeleteAllProgressionFiles();
}

bool fnTrimGameLog(int keep) {
  if (!recordFolderReady() || !fnCheckRecordFile(kGameLogFile)) return false;
  const std::string path = recordPath(kGameLogFile);
  if (!platform::fileExists(path)) return false;
  const std::optional<std::string> bytes = readRecordFile(path);
  if (!bytes) return false;
  std::vector<std::string> lines = splitLines(*bytes);
  if (keep <= 0 || static_cast<size_t>(keep) >= lines.size()) return false;
  lines.erase(lines.begin(), lines.end() - keep);
  return writeRecordFile(path, joinLines(lines));
}

bool fnClearGameLog() {
  if (!recordFolderReady()) return false;
  const std::string path = recordPath(kGameLogFile);
  return !platform::fileExists(path) || platform::removeFile(path);
}

bool fnRenamePlayerInStatistics(std::string_view oldNameText, std::string_view newNameText,
                                const RenameProgress& progress) {
  if (!recordFolderReady()) return false;
  const std::string oldName = model::fnTrimRight(oldNameText);
  const std::string newName = model::fnTrimRight(newNameText);
  if (!acceptPlayerName(oldName) || !acceptPlayerName(newName)) return false;
  if (oldName == newName) return true;
  if (hasRecordsOf(newName)) {
    model::fnShowMessage("The player \"" + newName + "\" already has records: \"" + oldName + "\" was not renamed.");
    return false;
  }
  const platform::BusyCursor busy;
  if (progress) progress(0);
  bool ok = replaceIn(kStatisticsFile, 1, oldName + "=", newName + "=", progress);
  for (const std::string_view file : {kOverallScoreFile, kSingleGameValuesFile})
    ok = replaceIn(file, 1, "[" + oldName + "]", "[" + newName + "]", progress) && ok;
  const std::string oldField = fixedWidth(oldName, kPlayerWidth), newField = fixedWidth(newName, kPlayerWidth);
  ok = replaceIn(kGameLogFile, kLogPlayerColumn, oldField, newField, progress) && ok;
  for (const std::string_view file : {kHiScoreFile, kSeriesHiScoreFile})
    ok = replaceIn(file, kHiScorePlayerColumn, oldField, newField, progress) && ok;
  const std::string oldFile = recordPath(fnProgressionFileName(oldName));
  const std::string newFile = recordPath(fnProgressionFileName(newName));
  if (platform::fileExists(oldFile) &&
      !QFile::rename(QString::fromStdString(oldFile), QString::fromStdString(newFile))) {
    model::fnShowMessage("Error in renaming the file: " + oldFile + "\r" + "to:" + " " + newFile);
    ok = false;
  }
  return ok;
}

}  // namespace records
