#pragma once
// The game demo without its window, for tests and the command-line driver: the demo loop of the
// main window (a step every half second until no move is left, the play goes round, the game ends
// or the demo is stopped), with what a headless run needs besides: a cap on the steps and a
// transcript.
#include <string>
#include <string_view>
#include <vector>

#include "engine/suggestion.h"

namespace engine {

// Why a demo run ended.
enum class DemoEnd {
  GameOver,    // the game ended (won, or lost by a family's rule)
  NoMove,      // the search found no move: "End of the Game Demo"
  StepCap,     // the cap on steps was reached
  Repetition,  // the play went round: a step brought back a position shown before
  Stopped,     // DemoMode was cleared from outside
};
std::string_view demoEndText(DemoEnd end);

struct DemoOptions {
  int maxSteps = 3000;
  bool endOnRepetition = true;  // false: only the cap or the lack of a move ends the run
};

struct DemoRun {
  DemoEnd end = DemoEnd::NoMove;
  int steps = 0;
  std::vector<std::string> transcript;  // one line a step
};

// One step of the demo: DemoMode 3 and the search makes the next move; false (and DemoMode 0)
// when there is none.
bool fnPlayDemoStep();
// One step of a running demo (DemoMode 3, its positions begun, demo_positions.h), in the window as
// without one: the search makes the next move; a step that brings back a position the demo has
// shown ends it as a step with no move does, with "End of the Game Demo".
enum class DemoStep { Moved, NoMove, Repeated };
DemoStep fnDemoStep();
// Plays the game in play by the demo until it ends.
DemoRun fnRunDemo(const DemoOptions& options = {});
// A step as the transcript writes it ("card 027 Fila03 > Dest01", "stock", "turn up 012 Fila02"...).
std::string fnShownStepText(const ShownStep& step);

}  // namespace engine
