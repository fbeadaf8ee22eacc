#include "engine/family23_counter.h"

#include <algorithm>

#include "engine/engine_host.h"
#include "engine/play_services.h"
#include "model/cards.h"
#include "model/game_model.h"

namespace engine {
namespace {

constexpr int kRound = 20;
constexpr int kWasteMoveCode = 1;  // the undo journal's mark of a move from the waste

}  // namespace

int fnFamily23Remaining(bool& restart) {
  const int done = playServices().journalCodeCount(1, kWasteMoveCode) % kRound;
  const std::string& waste = model::PileLists().stock[1];
  restart = done == 0 || waste.empty();
  return std::min(model::pileGroupCount(waste), kRound - done);
}

std::string fnFamily23CounterText() {
  bool restart = false;
  return std::to_string(kRound - fnFamily23Remaining(restart)) + "/" + std::to_string(kRound);
}

void fnDrawFamily23Counter() { engineHost().drawFamily23Counter(fnFamily23CounterText()); }

}  // namespace engine
