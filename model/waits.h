#pragma once
// Timed waits that pace animations, automatic play and the demo, and the microsecond stopwatch
// behind the busy wait. All go through platform::clock(), so tests on the virtual clock cost no time.
#include <cstdint>

namespace model {

// Returns after at least `ms` milliseconds, processing pending window events at least once and on
// every turn (0 or less: once). Any event handler may run inside it.
void fnWaitWithMessages(int ms);
// Returns after at least `ms` milliseconds without processing any event.
void fnBusyWait(int ms);
// The same wait, the entry the table redraw uses.
void fnBusyWait2(int ms);

// A stopwatch with microsecond resolution.
class C_TCounter {
 public:
  C_TCounter();
  void Start();
  // Microseconds since the last Start (since construction when never started).
  int64_t Elapsed() const;

 private:
  int64_t start_;
};

}  // namespace model
