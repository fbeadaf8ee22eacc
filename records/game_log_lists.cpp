#include "records/game_log_lists.h"

#include <algorithm>
#include <map>

#include "model/text_helpers.h"
#include "records/record_checks.h"
#include "records/record_files.h"
#include "records/statistics.h"

namespace records {
namespace {

constexpr int kGameNumberDigits = 13;

std::string columns(std::string_view line, int first, int last) {
  const auto from = static_cast<size_t>(first - 1);
  if (from >= line.size()) return {};
  return std::string(line.substr(from, static_cast<size_t>(last - first + 1)));
}

std::string trimmed(std::string_view text) { return model::fnTrimLeft(model::fnTrimRight(text)); }

std::vector<std::string> logLines() {
  if (!recordFolderReady() || !fnCheckRecordFile(kGameLogFile)) return {};
  const std::optional<std::string> bytes = readRecordFile(recordPath(kGameLogFile));
  if (!bytes) return {};
  return splitLines(*bytes);
}

}  // namespace

bool fnParseLogLine(std::string_view line, LogEntry& entry) {
  // A line shorter than the player's column is no game.
  if (line.size() < 116) return false;
  entry.date = columns(line, 1, 8);
  entry.time = columns(line, 10, 17);
  entry.gameName = model::fnTrimRight(columns(line, 31, 80));
  entry.player = model::fnTrimRight(columns(line, 82, 111));
  entry.won = columns(line, 113, 116) == "Won ";
  entry.gameNumber = trimmed(columns(line, 128, 142));
  return true;
}

std::vector<LogEntry> fnNewestLogEntries(int limit) {
  std::vector<LogEntry> entries;
  const std::vector<std::string> lines = logLines();
  for (auto line = lines.rbegin(); line != lines.rend() && static_cast<int>(entries.size()) < limit; ++line) {
    LogEntry entry;
    if (fnParseLogLine(*line, entry)) entries.push_back(std::move(entry));
  }
  return entries;
}

std::vector<LogEntry> fnLostDeals(std::string_view gameName) {
  const std::string name = model::fnTrimRight(gameName);
  // Per deal: won by anyone, and its first loss by player, date and time.
  struct Deal {
    bool won = false;
    bool hasLoss = false;
    LogEntry firstLoss;
  };
  auto lossKey = [](const LogEntry& e) { return e.player + '\x01' + e.date + e.time; };
  std::map<std::string, Deal> deals;
  for (const std::string& line : logLines()) {
    LogEntry entry;
    if (!fnParseLogLine(line, entry) || entry.gameName != name || entry.gameNumber.empty()) continue;
    Deal& deal = deals[entry.gameNumber];
    if (entry.won) {
      deal.won = true;
    } else if (!deal.hasLoss || lossKey(entry) < lossKey(deal.firstLoss)) {
      deal.hasLoss = true;
      deal.firstLoss = std::move(entry);
    }
  }
  std::vector<LogEntry> lost;
  for (auto& [number, deal] : deals)
    if (!deal.won && deal.hasLoss) lost.push_back(std::move(deal.firstLoss));
  std::stable_sort(lost.begin(), lost.end(), [](const LogEntry& a, const LogEntry& b) {
    return std::tie(b.date, b.time, b.gameNumber) < std::tie(a.date, a.time, a.gameNumber);
  });
  return lost;
}

std::string fnNormalizeGameNumber(std::string_view typed, std::string& message) {
  message.clear();
  std::string number = model::fnTrimLeft(typed);
  if (number.empty()) return {};
  if (!model::fnIsAllDigits(number)) {
    message = "Numbers only are required.";
    return {};
  }
  if (number.size() < kGameNumberDigits) number.insert(0, kGameNumberDigits - number.size(), '0');
  number = number.substr(number.size() - kGameNumberDigits);
  return model::fnIsAllZeros(number) ? std::string() : number;
}

}  // namespace records
