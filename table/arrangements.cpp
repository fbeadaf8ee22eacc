#include "table/arrangements.h"

#include <array>
#include <bitset>
#include <vector>

#include "table/arrangements_104_122.h"
#include "table/arrangements_131_150.h"
#include "table/arrangements_151_177.h"
#include "table/arrangements_179_205.h"
#include "table/arrangements_206_235.h"
#include "table/arrangements_236_249.h"

namespace table {

namespace {

inline constexpr int kCodeCount = 250;

// One line per unit of arrangements, each returning its rows.
std::vector<std::span<const ArrangementEntry>> arrangementUnits() {
  return {
      arrangements104To122(),
      arrangements131To150(),
      arrangements151To177(),
      arrangements179To205(),
      arrangements206To235(),
      arrangements236To249(),
  };
}

using Table = std::array<ArrangementFn, kCodeCount>;

Table buildTable() {
  Table table{};
  for (std::span<const ArrangementEntry> rows : arrangementUnits())
    for (const ArrangementEntry& row : rows)
      if (isWholeTableArrangement(row.code)) table[static_cast<size_t>(row.code)] = row.place;
  return table;
}

Table& arrangementTable() {
  static Table table = buildTable();
  return table;
}

std::bitset<kCodeCount>& loggedCodes() {
  static std::bitset<kCodeCount> logged;
  return logged;
}

}  // namespace

bool isWholeTableArrangement(int code) { return code >= 51 && code <= 249 && code != 102 && code != 242; }

ArrangementFn findArrangement(int code) {
  if (!isWholeTableArrangement(code)) return nullptr;
  return arrangementTable()[static_cast<size_t>(code)];
}

bool firstNoticeOfMissingArrangement(int code) {
  if (code < 0 || code >= kCodeCount) return false;
  if (loggedCodes().test(static_cast<size_t>(code))) return false;
  loggedCodes().set(static_cast<size_t>(code));
  return true;
}

ArrangementFn replaceArrangementForTesting(int code, ArrangementFn place) {
  if (!isWholeTableArrangement(code)) return nullptr;
  ArrangementFn& slot = arrangementTable()[static_cast<size_t>(code)];
  const ArrangementFn previous = slot;
  slot = place;
  loggedCodes().reset(static_cast<size_t>(code));
  return previous;
}

}  // namespace table
