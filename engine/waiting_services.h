#pragma once
// The engine's services that no routine answers yet, listed in one place with the issue that will
// bring each. A call of one is a visible refusal, never a silent do-nothing: the first call of each
// is logged, and every call is remembered so that a test (the catalogue test) fails a game that
// reaches one. When a routine is built, its row goes and the service calls it.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct WaitingService {
  std::string_view name;  // the routine the service stands for
  int issue;              // the issue that builds it
};

// Every service still waiting, one row each.
std::span<const WaitingService> waitingServices();

// Refuses the service `name`: logs it the first time ("... is not built yet (waiting for issue N)")
// and remembers it. A name missing from the list is refused too, and logged as such.
void refuseWaitingService(std::string_view name);

// The services refused since the last clear, each once, in the order first met.
const std::vector<std::string>& refusedServices();
void clearRefusedServices();

}  // namespace engine
