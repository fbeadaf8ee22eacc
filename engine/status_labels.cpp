#include "engine/status_labels.h"

#include <cmath>

#include "engine/engine_host.h"
#include "model/game_model.h"
#include "model/text_helpers.h"
#include "platform/core/clock.h"

namespace engine {
namespace {

constexpr double kMillisecondsPerDay = 86400000.0;

double nowDays() { return model::fnDateTimeToDays(platform::clock().now()); }

int secondsBetween(double fromDays, double toDays) {
  const long long ms = std::llround((toDays - fromDays) * kMillisecondsPerDay);
  return ms > 0 ? static_cast<int>(ms / 1000) : 0;
}

}  // namespace

int fnElapsedSeconds() {
  using model::ClockValue::GameEnd;
  using model::ClockValue::GameStart;
  using model::ClockValue::PauseStart;
  const double start = model::fnGetClockValue(GameStart);
  if (model::fnGetFlag(model::Flag::ClockRuns)) return secondsBetween(start, nowDays());
  double stop = start;
  for (const int value : {GameEnd, PauseStart}) stop = std::max(stop, model::fnGetClockValue(value));
  return secondsBetween(start, stop);
}

std::string fnElapsedText(int seconds) {
  const char separator = model::fnTimeSeparator();
  if (seconds < 0) seconds = 0;
  return std::to_string(seconds / 3600) + separator + model::fnZeroPad(seconds / 60 % 60, 2) + separator +
         model::fnZeroPad(seconds % 60, 2);
}

void fnStartGameClock() {
  model::fnSetClockValue(model::ClockValue::GameStart, nowDays());
  model::fnSetFlag(model::Flag::ClockRuns, 1);
}

void fnRefreshClock() {
  if (!model::fnGetFlag(model::Flag::ClockRuns)) {
    // The clock stands and the label keeps its time, except that a game just ended shows its
    // whole time rather than the last tick's.
    const double start = model::fnGetClockValue(model::ClockValue::GameStart);
    const double end = model::fnGetClockValue(model::ClockValue::GameEnd);
    const double paused = model::fnGetClockValue(model::ClockValue::PauseStart);
    if (start > 0 && end >= start && end >= paused)
      engineHost().setTimeText(fnElapsedText(secondsBetween(start, end)));
    return;
  }
  engineHost().setTimeText(fnElapsedText(fnElapsedSeconds()));
  engineHost().timerTick();
}

void fnShowZeroTime() { engineHost().setTimeText(fnElapsedText(0)); }

void fnShowMoves() {
  const long long shown = static_cast<long long>(model::fnGetGameInteger(model::Integer::MovesMade)) +
                          model::fnGetGameInteger(model::Integer::UndoRedoSteps);
  engineHost().setMovesText(std::to_string(shown));
}

}  // namespace engine
