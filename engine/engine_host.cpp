#include "engine/engine_host.h"

namespace engine {
namespace {

EngineHost& silentHost() {
  static EngineHost host;
  return host;
}

EngineHost* currentHost = nullptr;

}  // namespace

EngineHost& engineHost() { return currentHost ? *currentHost : silentHost(); }

void setEngineHost(EngineHost* host) { currentHost = host; }

}  // namespace engine
