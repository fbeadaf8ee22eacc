#include "engine/tried_moves.h"

#include <string_view>
#include <unordered_map>

#include "model/game_model.h"
#include "model/text_helpers.h"

namespace engine {
namespace {

constexpr int kDemoRuns = 3;

// The records as one text, and how often each record stands in it (a demo's memory is long).
struct Memory {
  std::string text;
  std::unordered_map<std::string, int> counts;
};

Memory& memory() {
  static Memory m;
  return m;
}

void forgetFront(Memory& m, size_t records) {
  for (size_t k = 0; k < records; ++k) {
    const auto it = m.counts.find(m.text.substr(k * kTriedMoveLength, kTriedMoveLength));
    if (it != m.counts.end() && --it->second == 0) m.counts.erase(it);
  }
  m.text.erase(0, records * kTriedMoveLength);
}

}  // namespace

const std::string& TriedMoves() { return memory().text; }

bool fnTriedMoveRemembered(std::string_view record) {
  const Memory& m = memory();
  return m.counts.contains(std::string(record));
}

void fnClearTriedMoves(bool all) {
  Memory& m = memory();
  if (all) {
    m.text.clear();
    m.counts.clear();
  } else if (model::MainGame().slot(model::Slot::DemoMode) != kDemoRuns && m.text.size() > kTriedMoveLength) {
    forgetFront(m, m.text.size() / kTriedMoveLength - 1);
  }
}

void fnRecordTriedMove(int card, int sourceKind, int sourceIndex, int targetKind, int targetIndex) {
  Memory& m = memory();
  const std::string record = model::fnZeroPad(card, 3) + model::fnZeroPad(sourceKind, 2) +
                             model::fnZeroPad(sourceIndex, 3) + model::fnZeroPad(targetKind, 2) +
                             model::fnZeroPad(targetIndex, 3);
  m.text += record;
  ++m.counts[record];
  // The suggestion keeps the last thirty moves. The demo keeps all of its own: its round trips of
  // runs through many piles are longer than thirty moves, and a memory that forgets lets it take
  // them again and again.
  const bool demo = model::MainGame().slot(model::Slot::DemoMode) == kDemoRuns;
  const size_t kept = static_cast<size_t>(demo ? kDemoMovesKept : kTriedMovesKept);
  const size_t records = m.text.size() / kTriedMoveLength;
  if (records > kept) forgetFront(m, records - kept);
}

}  // namespace engine
