#include "model/waits.h"

#include "platform/core/clock.h"

namespace model {

void fnWaitWithMessages(int ms) { platform::clock().waitWithMessages(ms); }

void fnBusyWait(int ms) {
  if (ms > 0) platform::clock().busyWait(ms);
}

void fnBusyWait2(int ms) { fnBusyWait(ms); }

C_TCounter::C_TCounter() : start_(platform::clock().microseconds()) {}

void C_TCounter::Start() { start_ = platform::clock().microseconds(); }

int64_t C_TCounter::Elapsed() const { return platform::clock().microseconds() - start_; }

}  // namespace model
