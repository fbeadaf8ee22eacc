#pragma once
// A virtual clock whose waits also deliver the pending events, as the real waits do: a nested
// loop (the pause, the demo, an animation) sees the input a test posts without real time passing.
#include <QCoreApplication>
#include <QDateTime>
#include <functional>

#include "platform/core/clock.h"

namespace testsupport {

class DeliveringClock final : public platform::Clock {
 public:
  uint32_t tickCount() override { return clock_.tickCount(); }
  int64_t microseconds() override { return clock_.microseconds(); }
  void waitWithMessages(int ms) override {
    clock_.advance(ms);
    ++waits;
    if (onWait) onWait(waits);
    QCoreApplication::processEvents();
  }
  void busyWait(int ms) override { clock_.advance(ms); }
  void processMessages() override {
    ++messageRuns;
    if (onMessages) onMessages(messageRuns);
    QCoreApplication::processEvents();
  }
  QDateTime now() override { return clock_.now(); }
  void advance(int ms) { clock_.advance(ms); }
  void startAt(const QDateTime& when) { clock_ = platform::VirtualClock(when); }

  int waits = 0;
  std::function<void(int waits)> onWait;  // runs in every wait that delivers events, before them
  // The same for the deliveries outside a wait (the deal delivers events between its piles).
  int messageRuns = 0;
  std::function<void(int runs)> onMessages;

 private:
  platform::VirtualClock clock_;
};

}  // namespace testsupport
