#include "engine/demo.h"

#include <functional>
#include <unordered_set>

#include "engine/headless.h"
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
constexpr int kPassesAllowed = 16;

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

// The position: the table, the passes through the stock (when they are limited), the special-move
// counter, the opening phase and the pressed stock.
std::string positionKey() {
  std::string key = tableText();
  // With unlimited passes the count of them changes nothing in the play.
  if (model::rule(kPassesAllowed) != -1) key += std::to_string(game().slot(model::Slot::PassNumber)) + ',';
  key += std::to_string(model::fnGetGameInteger(model::Integer::SpecialMoves)) + ',';
  key += std::to_string(game().slot(model::Slot::FillPhase)) + ',';
  key += std::to_string(game().slot(model::Slot::StockPressed)) + ',';
  return key;
}

// Tells when the demo goes round: the position and the tried moves decide the next step, so the
// same two again mean a loop for ever.
class RepetitionWatch {
 public:
  RepetitionWatch() { repeated(); }
  bool repeated() { return !states_.insert(std::hash<std::string>{}(positionKey() + TriedMoves())).second; }

 private:
  std::unordered_set<size_t> states_;
};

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

DemoRun fnRunDemo(const DemoOptions& options) {
  DemoRun run;
  if (game().slot(model::Slot::DemoMode) != Demo::Off) fnStopDemo(true);
  game().slot(model::Slot::DemoMode) = Demo::Runs;
  model::fnWaitWithMessages(kStartWaitMs);
  RepetitionWatch watch;
  for (;;) {
    if (run.steps >= options.maxSteps) {
      run.end = DemoEnd::StepCap;
      break;
    }
    if (!fnSuggestMove(true)) {
      run.end = DemoEnd::NoMove;
      break;
    }
    ++run.steps;
    run.transcript.push_back(model::fnZeroPad(run.steps, 4) + ' ' + fnShownStepText(lastShownStep()) + " | moves " +
                             std::to_string(model::fnGetGameInteger(model::Integer::MovesMade)));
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
    if (options.endOnRepetition && watch.repeated()) {
      run.end = DemoEnd::Repetition;
      break;
    }
  }
  game().slot(model::Slot::DemoMode) = Demo::Off;
  return run;
}

}  // namespace engine
