#include "platform/core/clock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <chrono>
#include <thread>

namespace platform {
namespace {

using Steady = std::chrono::steady_clock;
const Steady::time_point processStart = Steady::now();

RealClock realClock;
Clock* current = &realClock;

}  // namespace

uint32_t RealClock::tickCount() {
  return static_cast<uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(Steady::now() - processStart).count());
}

int64_t RealClock::microseconds() {
  return std::chrono::duration_cast<std::chrono::microseconds>(Steady::now() - processStart).count();
}

void RealClock::waitWithMessages(int ms) {
  if (!QCoreApplication::instance()) {
    busyWait(ms);
    return;
  }
  QDeadlineTimer deadline(ms > 0 ? ms : 0);
  // Events are delivered once more after the deadline has passed, so a timer that fell due
  // during the wait fires even when the process was descheduled across the deadline.
  for (;;) {
    const qint64 left = deadline.remainingTime();
    QCoreApplication::processEvents(QEventLoop::AllEvents, int(left > 0 ? std::min<qint64>(left, 10) : 0));
    QCoreApplication::sendPostedEvents();
    if (deadline.hasExpired()) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

void RealClock::busyWait(int ms) {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void RealClock::processMessages() {
  if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

QDateTime RealClock::now() { return QDateTime::currentDateTime(); }

VirtualClock::VirtualClock(QDateTime start) : start_(std::move(start)) {}

Clock& clock() { return *current; }

void setClock(Clock* c) { current = c ? c : &realClock; }

}  // namespace platform
