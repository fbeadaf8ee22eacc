#include "engine/tried_moves.h"

#include "model/game_model.h"
#include "model/text_helpers.h"

namespace engine {
namespace {

constexpr int kDemoRuns = 3;

std::string& memory() {
  static std::string text;
  return text;
}

}  // namespace

std::string& TriedMoves() { return memory(); }

void fnClearTriedMoves(bool all) {
  std::string& text = memory();
  if (all) {
    text.clear();
  } else if (model::MainGame().slot(model::Slot::DemoMode) != kDemoRuns && text.size() > kTriedMoveLength) {
    text = text.substr(text.size() - kTriedMoveLength);
  }
}

void fnRecordTriedMove(int card, int sourceKind, int sourceIndex, int targetKind, int targetIndex) {
  std::string& text = memory();
  text += model::fnZeroPad(card, 3) + model::fnZeroPad(sourceKind, 2) + model::fnZeroPad(sourceIndex, 3) +
          model::fnZeroPad(targetKind, 2) + model::fnZeroPad(targetIndex, 3);
  constexpr size_t kLimit = static_cast<size_t>(kTriedMoveLength) * kTriedMovesKept;
  if (text.size() > kLimit) text.erase(0, kTriedMoveLength);
}

}  // namespace engine
