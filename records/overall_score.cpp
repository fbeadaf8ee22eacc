#include "records/overall_score.h"

#include <algorithm>

#include "model/game_catalogue.h"
#include "model/game_model.h"
#include "model/message_boxes.h"
#include "model/rule_table.h"
#include "model/sectioned_file.h"
#include "model/text_helpers.h"
#include "platform/core/notifier.h"
#include "platform/core/paths.h"
#include "records/protected_values.h"
#include "records/record_checks.h"
#include "records/record_files.h"
#include "records/statistics.h"

namespace records {
namespace {

constexpr std::string_view kCorrectedMark = "VOvS=0300";

bool changeOverallScore(int gameId, std::string_view player, int score, int seconds, bool remove);

OverallCorrectionPrompt& correctionPrompt() {
  static OverallCorrectionPrompt prompt;
  return prompt;
}

std::string scoreKey(int id) { return "GS-" + model::fnZeroPad(id, 4); }
std::string timeKey(int id) { return "GT-" + model::fnZeroPad(id, 4); }

std::string absentStored(bool isCheck) { return fnScrambleValue(fnAbsentValue(isCheck)); }

// The plain values of keys of a player's section (absent keys read as zeros).
std::vector<std::string> readPlain(const std::string& path, std::string_view player,
                                   const std::vector<std::string>& keys) {
  std::vector<std::string> defaults;
  for (const std::string& key : keys) defaults.push_back(absentStored(key == "T03"));
  std::vector<std::string> values;
  model::fnSectionReadKeys(path, player, keys, values, defaults);
  for (std::string& v : values) v = fnUnscrambleValue(model::fnTrimRight(v));
  return values;
}

struct Totals {
  long long score = 0;
  long long seconds = 0;
};

// The stored totals after their check; false when damaged.
bool readTotals(const std::vector<std::string>& plain, Totals& totals) {
  return fnReadTotal(plain[0], Layout::TotalScore, totals.score) &&
         fnReadTotal(plain[1], Layout::TotalTime, totals.seconds) && fnTotalsCheckFits(plain[2], plain[0], plain[1]);
}

std::vector<int> catalogueIds() {
  std::vector<int> ids;
  for (const std::string& line : model::MainGame().GameCatalogue) {
    const int id = model::fnCatalogueLineId(line);
    if (id >= 0 && id < kFirstCustomGameId) ids.push_back(id);
  }
  return ids;
}

// A game value whose digits and checksum field only have to be numbers (the details list).
bool readUnchecked(std::string_view plain, int mode, long long& value) {
  if (plain.size() < 16 || !model::fnIsAllDigits(plain.substr(10, 6))) return false;
  std::string digits;
  model::fnDeinterleave(plain, mode, digits);
  if (digits.empty() || !model::fnIsAllDigits(digits)) return false;
  value = std::stoll(digits);
  return true;
}

}  // namespace

void setOverallCorrectionPrompt(OverallCorrectionPrompt prompt) { correctionPrompt() = std::move(prompt); }

ProtectedTotals fnProtectOverallTotals(long long totalScore, long long totalSeconds) {
  const std::string t01 = fnProtectTotal(totalScore, Layout::TotalScore);
  const std::string t02 = fnProtectTotal(totalSeconds, Layout::TotalTime);
  return {fnScrambleValue(t01), fnScrambleValue(t02), fnScrambleValue(fnTotalsCheck(t01, t02))};
}

void fnOverallScoreCorrupt() {
  const std::string path = recordPath(kOverallScoreFile);
  const std::optional<std::string> aside = quarantineFile(path);
  model::fnShowMessage(
      fnSetAsideText(RecordKind::OverallScore, path, "a value fails its check", aside ? *aside : std::string()));
  if (aside) fnEnsureStatisticsFiles();
}

bool fnUpdateOverallScore(int gameId, std::string_view player, int score, int seconds, bool remove) {
  if (!remove && !statisticsOn()) return false;
  return changeOverallScore(gameId, player, score, seconds, remove);
}

bool fnAddGameToOverallScore(int gameId, std::string_view player, int score, int seconds) {
  return changeOverallScore(gameId, player, score, seconds, false);
}

namespace {

bool changeOverallScore(int gameId, std::string_view player, int score, int seconds, bool remove) {
  if (!recordFolderReady() || gameId < 0 || gameId >= kFirstCustomGameId || score < 0) return false;
  if (!fnIsValidPlayerName(player)) return false;
  fnEnsureStatisticsFiles();
  if (!fnCheckRecordFile(kOverallScoreFile)) return false;
  const std::string path = recordPath(kOverallScoreFile);
  if (!readRecordFile(path)) return false;  // unreadable: reported, never taken for damage
  const std::vector<std::string> keys = {"T01", "T02", "T03", scoreKey(gameId), timeKey(gameId)};
  const std::vector<std::string> plain = readPlain(path, player, keys);
  Totals totals;
  long long gameScore = 0, gameSeconds = 0;
  if (!readTotals(plain, totals) || !fnReadGameValue(plain[3], Layout::Score, "", gameScore) ||
      !fnReadGameValue(plain[4], Layout::Time, "", gameSeconds)) {
    fnOverallScoreCorrupt();
    return false;
  }
  const bool better = score > 0 && (score > gameScore || (score == gameScore && seconds < gameSeconds));
  if (!remove && !better) return false;
  const long long newScore = remove ? 0 : score;
  const long long newSeconds = remove ? 0 : std::max(seconds, 0);
  const ProtectedTotals t = fnProtectOverallTotals(std::max(0LL, totals.score + newScore - gameScore),
                                                   std::max(0LL, totals.seconds + newSeconds - gameSeconds));
  // One write for all five values: the totals and their check never disagree on disk.
  return model::fnSectionWriteKeys(
      path, player, keys,
      {t.t01, t.t02, t.t03, fnScrambleValue(fnProtectGameValue(newScore, Layout::Score, "")),
       fnScrambleValue(fnProtectGameValue(newSeconds, Layout::Time, ""))});
}

}  // namespace

bool fnReadOverallDetails(std::string_view player, OverallDetails& details) {
  details = {};
  if (!recordFolderReady()) return true;
  if (bool setAside = false; !fnCheckRecordFile(kOverallScoreFile, &setAside) || setAside) return !setAside;
  const std::string path = recordPath(kOverallScoreFile);
  if (!platform::fileExists(path)) return true;
  if (!readRecordFile(path)) return true;
  const platform::BusyCursor busy;
  const std::vector<int> ids = catalogueIds();
  std::vector<std::string> keys;
  for (const int id : ids) {
    keys.push_back(scoreKey(id));
    keys.push_back(timeKey(id));
  }
  const std::vector<std::string> plain = readPlain(path, player, keys);
  std::vector<std::string> rules;
  model::fnReadRuleColumns(52, 386, rules);
  const model::TMainGame& game = model::MainGame();
  for (size_t i = 0; i < ids.size(); ++i) {
    long long score = 0, seconds = 0;
    if (!readUnchecked(plain[2 * i], 1, score) || !readUnchecked(plain[2 * i + 1], 2, seconds)) {
      details = {};
      fnOverallScoreCorrupt();
      return false;
    }
    const size_t k = static_cast<size_t>(game.CatalogueIndexOf(ids[i]));
    const std::string ruleValues = k < rules.size() ? rules[k] : std::string(20, '0');
    details.lines.push_back(fixedWidth(game.GameNameOf(ids[i]), 50) + model::fnZeroPad(score, 6) +
                            model::fnZeroPad(seconds, 6) + ruleValues);
    details.score += score;
    details.seconds += seconds;
  }
  std::sort(details.lines.begin(), details.lines.end());
  return true;
}

bool fnReadOverallScores(std::vector<OverallEntry>& list) {
  list.clear();
  if (!recordFolderReady()) return false;
  fnCheckRecordFile(kOverallScoreFile);
  const std::string path = recordPath(kOverallScoreFile);
  if (!platform::fileExists(path)) return false;
  const std::optional<std::string> bytes = readRecordFile(path);
  if (!bytes) return true;
  std::vector<std::string> players;
  model::fnSectionList(path, players);
  bool corrected = bytes->find(kCorrectedMark) != std::string::npos;
  for (const std::string& player : players) {
    if (model::fnSameNameIgnoringCase(player, kVersionSection) || !fnIsValidPlayerName(player)) continue;
    Totals stored;
    if (!readTotals(readPlain(path, player, {"T01", "T02", "T03"}), stored)) {
      fnOverallScoreCorrupt();
      return true;
    }
    OverallDetails details;
    if (!fnReadOverallDetails(player, details)) {
      list.clear();
      return true;
    }
    if ((stored.score != details.score || stored.seconds != details.seconds) && !corrected) {
      if (correctionPrompt()) correctionPrompt()(player, stored.score, details.score);
      model::fnSectionWriteValue(path, kVersionSection, "VOvS", "0300");
      corrected = true;  // once per file
    }
    const ProtectedTotals code = fnProtectOverallTotals(details.score, details.seconds);
    OverallEntry entry{player, details.score, details.seconds, code.t01 + code.t02 + code.t03};
    const auto at = std::find_if(list.begin(), list.end(), [&](const OverallEntry& e) {
      return e.score < entry.score || (e.score == entry.score && e.seconds > entry.seconds);
    });
    list.insert(at, std::move(entry));
  }
  std::erase_if(list, [](const OverallEntry& e) { return e.score == 0; });
  return true;
}

}  // namespace records
