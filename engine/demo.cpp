#include "engine/demo.h"

#include "engine/demo_positions.h"
#include "engine/engine_host.h"
#include "engine/suggest_search.h"
#include "engine/tried_moves.h"
#include "model/cards.h"
#include "model/game_model.h"
#include "model/text_helpers.h"
#include "model/waits.h"

namespace engine {
namespace {

constexpr int kStartWaitMs = 200;
constexpr int kStepWaitMs = 500;

model::TMainGame& game() { return model::MainGame(); }

// The pile a move record names: its kind and 0-based index.
std::string recordPileName(int kind, int index) {
  const std::string number = model::fnZeroPad(index + 1, 2);
  switch (kind) {
    case model::PileKind::Tableau: return "Fila" + number;
    case model::PileKind::Foundation: return "Dest" + number;
    case model::PileKind::Reserve: return "Appogg" + number;
    case model::PileKind::Waste: return "Mazzo_Vis";
    case model::PileKind::SecondWaste: return "Mazzo_Waste";
    default: return "-";
  }
}

// Where a card came from, as fnCardPileAndIndex writes it (3 is the waste there).
std::string sourceName(int kind, int index) {
  if (kind == 3) return "Mazzo_Vis";
  if (kind == model::PileKind::Tableau || kind == model::PileKind::Reserve) return recordPileName(kind, index);
  return "-";
}

}  // namespace

std::string_view demoEndText(DemoEnd end) {
  switch (end) {
    case DemoEnd::GameOver: return "game over";
    case DemoEnd::NoMove: return "no move";
    case DemoEnd::StepCap: return "step cap";
    case DemoEnd::Repetition: return "repetition";
    case DemoEnd::Stopped: return "stopped";
  }
  return "";
}

std::string fnShownStepText(const ShownStep& step) {
  const std::string card = model::fnZeroPad(step.card, 3);
  switch (step.kind) {
    case ShownStep::Kind::Card:
    case ShownStep::Kind::Group:
      return std::string(step.kind == ShownStep::Kind::Card ? "card " : "group ") + card + ' ' +
             sourceName(step.fromKind, step.fromIndex) + " > " + recordPileName(step.toKind, step.toIndex);
    case ShownStep::Kind::Stock: return "stock";
    case ShownStep::Kind::Redeal: return "redeal";
    case ShownStep::Kind::TurnUp: return "turn up " + card + ' ' + recordPileName(step.fromKind, step.fromIndex);
    case ShownStep::Kind::Fill: return "fill";
    case ShownStep::Kind::Press: return "press " + card + ' ' + recordPileName(step.fromKind, step.fromIndex);
    case ShownStep::Kind::None: break;
  }
  return "move";
}

bool fnPlayDemoStep() {
  game().slot(model::Slot::DemoMode) = Demo::Runs;
  const bool found = fnSuggestMove(true);
  if (!found) game().slot(model::Slot::DemoMode) = Demo::Off;
  return found;
}

DemoStep fnDemoStep() {
  if (!fnSuggestMove(true)) return DemoStep::NoMove;
  if (fnRememberDemoPosition()) return DemoStep::Moved;
  // Back at a position shown before: from here the demo would only go round.
  engineHost().setDemoDescription(kDemoEndText);
  fnClearTriedMoves(true);
  return DemoStep::Repeated;
}

DemoRun fnRunDemo(const DemoOptions& options) {
  DemoRun run;
  if (game().slot(model::Slot::DemoMode) != Demo::Off) fnStopDemo(true);
  game().slot(model::Slot::DemoMode) = Demo::Runs;
  model::fnWaitWithMessages(kStartWaitMs);
  fnBeginDemoPositions();
  for (;;) {
    if (run.steps >= options.maxSteps) {
      run.end = DemoEnd::StepCap;
      break;
    }
    const DemoStep step = options.endOnRepetition ? fnDemoStep()
                          : fnSuggestMove(true)   ? DemoStep::Moved
                                                  : DemoStep::NoMove;
    if (step == DemoStep::NoMove) {
      run.end = DemoEnd::NoMove;
      break;
    }
    ++run.steps;
    run.transcript.push_back(model::fnZeroPad(run.steps, 4) + ' ' + fnShownStepText(lastShownStep()) + " | moves " +
                             std::to_string(model::fnGetGameInteger(model::Integer::MovesMade)));
    if (step == DemoStep::Repeated) {
      run.end = DemoEnd::Repetition;
      break;
    }
    model::fnWaitWithMessages(kStepWaitMs);
    if (model::fnGetFlag(model::Flag::GameInProgress) == 0) {
      run.end = DemoEnd::GameOver;
      break;
    }
    if (game().slot(model::Slot::DemoMode) != Demo::Runs) {
      run.end = DemoEnd::Stopped;
      break;
    }
    ++game().slot(model::Slot::DemoMoveCount);
  }
  fnEndDemoPositions();
  game().slot(model::Slot::DemoMode) = Demo::Off;
  return run;
}

}  // namespace engine
