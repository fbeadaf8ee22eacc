#include "engine/engine_host.h"

#include "engine/family_overlays.h"
#include "model/game_model.h"
#include "platform/core/notifier.h"

namespace engine {
namespace {

EngineHost& silentHost() {
  static EngineHost host;
  return host;
}

EngineHost* currentHost = nullptr;

}  // namespace

bool EngineHost::confirm(std::string_view text) { return platform::notifier().askYesNo(text); }

void EngineHost::drawTable(bool /*animateDeal*/) {
  // What the window's redraw does to the game besides drawing it, so that a game played without a
  // window goes as it goes on the screen.
  fnClockCheckOnRedraw();
  model::MainGame().slot(model::Slot::TableShown) = 1;
}

EngineHost& engineHost() { return currentHost ? *currentHost : silentHost(); }

void setEngineHost(EngineHost* host) { currentHost = host; }

}  // namespace engine
