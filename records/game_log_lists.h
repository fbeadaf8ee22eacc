#pragma once
// The game log read back as lists: the newest games played, and the deals of one game that nobody
// has won. One reader of the log's columns for every window that lists its lines.
#include <string>
#include <string_view>
#include <vector>

namespace records {

struct LogEntry {
  std::string date;        // "yyyymmdd"
  std::string time;        // "hh:mm:ss"
  std::string gameName;    // without trailing blanks
  std::string player;      // without trailing blanks
  bool won = false;
  std::string gameNumber;  // trimmed
};

// One log line's columns; false for a line too short to hold them.
bool fnParseLogLine(std::string_view line, LogEntry& entry);

// The log's entries from the newest, at most `limit` of them (a missing log gives none).
std::vector<LogEntry> fnNewestLogEntries(int limit);

// The deals of the named game that no player has won, each once (its first entry by player, date
// and time), newest first.
std::vector<LogEntry> fnLostDeals(std::string_view gameName);

// A typed game number made a 13-digit number: blanks before it removed, zeros put in front, the
// rightmost 13 kept. "" for an empty number or one whose value is 0 (nothing to do); the message
// is set for a number with anything but digits.
std::string fnNormalizeGameNumber(std::string_view typed, std::string& message);

}  // namespace records
