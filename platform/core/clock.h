#pragma once
// Time as the program sees it: tick counts for waits and animation deadlines, waits with and
// without event processing, and the date-time of now. Tests install the virtual clock, on which
// every wait returns at once and advances the tick count, so animations cost no time.
#include <QDateTime>
#include <cstdint>

namespace platform {

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds since some fixed start; wraps like a 32-bit tick count.
  virtual uint32_t tickCount() = 0;
  // Microseconds of a high-resolution counter.
  virtual int64_t microseconds() = 0;
  // Waits `ms` while processing pending events (timers, input, paints).
  virtual void waitWithMessages(int ms) = 0;
  // Waits `ms` without processing any event.
  virtual void busyWait(int ms) = 0;
  // Processes the events that are pending now, without waiting.
  virtual void processMessages() = 0;
  virtual QDateTime now() = 0;
};

class RealClock final : public Clock {
 public:
  uint32_t tickCount() override;
  int64_t microseconds() override;
  void waitWithMessages(int ms) override;
  void busyWait(int ms) override;
  void processMessages() override;
  QDateTime now() override;
};

class VirtualClock final : public Clock {
 public:
  explicit VirtualClock(QDateTime start = QDateTime(QDate(2003, 1, 1), QTime(12, 0)));
  uint32_t tickCount() override { return static_cast<uint32_t>(elapsedUs_ / 1000); }
  int64_t microseconds() override { return elapsedUs_; }
  void waitWithMessages(int ms) override { advance(ms); }
  void busyWait(int ms) override { advance(ms); }
  void processMessages() override {}
  QDateTime now() override { return start_.addMSecs(elapsedUs_ / 1000); }
  void advance(int ms) {
    if (ms > 0) elapsedUs_ += int64_t{ms} * 1000;
  }

 private:
  QDateTime start_;
  int64_t elapsedUs_ = 0;
};

// The clock in use (the real one until another is installed).
Clock& clock();
// Installs `c` (not owned); nullptr restores the real clock.
void setClock(Clock* c);

class ScopedClock {
 public:
  explicit ScopedClock(Clock& c) : previous_(&clock()) { setClock(&c); }
  ~ScopedClock() { setClock(previous_); }
  ScopedClock(const ScopedClock&) = delete;
  ScopedClock& operator=(const ScopedClock&) = delete;

 private:
  Clock* previous_;
};

}  // namespace platform
