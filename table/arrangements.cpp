#include "table/arrangements.h"

#include <array>
#include <vector>

#include "table/arrangements_104_122.h"
#include "table/arrangements_131_150.h"
#include "table/arrangements_151_177.h"
#include "table/arrangements_179_205.h"
#include "table/arrangements_206_235.h"
#include "table/arrangements_236_249.h"

namespace table {

// The units of arrangements, each listing its rows.
std::span<const ArrangementEntry> crossAndRingArrangements();
std::span<const ArrangementEntry> arrangements058To080();
std::span<const ArrangementEntry> arrangements081To101();
std::span<const ArrangementEntry> arrangements123To130And178();

namespace {

inline constexpr int kCodeCount = 250;

// One line per unit of arrangements, each returning its rows.
std::vector<std::span<const ArrangementEntry>> arrangementUnits() {
  return {
      crossAndRingArrangements(),
      arrangements058To080(),
      arrangements081To101(),
      arrangements123To130And178(),
      arrangements104To122(),
      arrangements131To150(),
      arrangements151To177(),
      arrangements179To205(),
      arrangements206To235(),
      arrangements236To249(),
  };
}

using Table = std::array<ArrangementFn, kCodeCount>;
using Rows = std::array<const ArrangementEntry*, kCodeCount>;

Rows buildRows() {
  Rows rows{};
  for (std::span<const ArrangementEntry> unit : arrangementUnits())
    for (const ArrangementEntry& row : unit)
      if (isWholeTableArrangement(row.code)) rows[static_cast<size_t>(row.code)] = &row;
  return rows;
}

const Rows& arrangementRows() {
  static const Rows rows = buildRows();
  return rows;
}

Table buildTable() {
  Table table{};
  for (size_t code = 0; code < table.size(); ++code)
    if (const ArrangementEntry* row = arrangementRows()[code]) table[code] = row->place;
  return table;
}

Table& arrangementTable() {
  static Table table = buildTable();
  return table;
}

}  // namespace

bool isWholeTableArrangement(int code) { return code >= 51 && code <= 249 && code != 102 && code != 242; }

ArrangementFn findArrangement(int code) {
  if (!isWholeTableArrangement(code)) return nullptr;
  return arrangementTable()[static_cast<size_t>(code)];
}

const ArrangementEntry* findArrangementEntry(int code) {
  if (!isWholeTableArrangement(code)) return nullptr;
  return arrangementRows()[static_cast<size_t>(code)];
}

bool arrangementStacks(int code, Group a, int ia, Group b, int ib) {
  const ArrangementEntry* row = findArrangementEntry(code);
  if (row == nullptr || row->stacked == nullptr) return false;
  return row->stacked(a, ia, b, ib) || row->stacked(b, ib, a, ia);
}

ArrangementFn replaceArrangementForTesting(int code, ArrangementFn place) {
  if (!isWholeTableArrangement(code)) return nullptr;
  ArrangementFn& slot = arrangementTable()[static_cast<size_t>(code)];
  const ArrangementFn previous = slot;
  slot = place;
  return previous;
}

}  // namespace table
