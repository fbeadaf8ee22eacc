#include "engine/engine_host.h"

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

void EngineHost::drawTable(bool /*animateDeal*/) { model::MainGame().slot(model::Slot::TableShown) = 1; }

EngineHost& engineHost() { return currentHost ? *currentHost : silentHost(); }

void setEngineHost(EngineHost* host) { currentHost = host; }

}  // namespace engine
