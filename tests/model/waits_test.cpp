#include "model/waits.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>

#include "platform/core/clock.h"

namespace {

class EventCounter : public QObject {
 public:
  int count = 0;
  bool event(QEvent* e) override {
    if (e->type() != QEvent::User) return QObject::event(e);
    ++count;
    return true;
  }
};

// These run on the real clock: they are about time passing and events being delivered.
TEST(WaitsTest, WaitWithMessagesDeliversEventsAndTimers) {
  EventCounter counter;
  QCoreApplication::postEvent(&counter, new QEvent(QEvent::User));
  model::fnWaitWithMessages(0);
  EXPECT_EQ(counter.count, 1);

  bool fired = false;
  QTimer::singleShot(20, &counter, [&fired] { fired = true; });
  QElapsedTimer timer;
  timer.start();
  model::fnWaitWithMessages(50);
  EXPECT_GE(timer.elapsed(), 50);
  EXPECT_TRUE(fired);
}

TEST(WaitsTest, BusyWaitDeliversNothing) {
  EventCounter counter;
  bool fired = false;
  // The timer dies with `counter`, so it cannot fire into a later test.
  QTimer::singleShot(5, &counter, [&fired] { fired = true; });
  QCoreApplication::postEvent(&counter, new QEvent(QEvent::User));
  QElapsedTimer timer;
  timer.start();
  model::fnBusyWait(30);
  EXPECT_GE(timer.elapsed(), 30);
  model::fnBusyWait2(10);
  EXPECT_GE(timer.elapsed(), 40);
  EXPECT_EQ(counter.count, 0);
  EXPECT_FALSE(fired);

  timer.restart();
  model::fnBusyWait(0);
  model::fnBusyWait(-5);
  EXPECT_LT(timer.elapsed(), 500);  // no wait at all; the bound only allows for a busy machine
  QCoreApplication::sendPostedEvents(&counter);
  EXPECT_EQ(counter.count, 1);
}

TEST(WaitsTest, CounterMeasuresMicroseconds) {
  model::C_TCounter counter;
  counter.Start();
  int64_t previous = counter.Elapsed();
  EXPECT_GE(previous, 0);
  model::fnBusyWait(15);
  const int64_t after = counter.Elapsed();
  EXPECT_GE(after, 15000);
  EXPECT_LT(after, 5000000);

  // On the virtual clock waits take no time and the counter follows the clock exactly.
  platform::VirtualClock virtualClock;
  platform::ScopedClock scoped(virtualClock);
  QElapsedTimer timer;
  timer.start();
  model::C_TCounter virtualCounter;
  virtualCounter.Start();
  model::fnBusyWait(1500);
  model::fnWaitWithMessages(500);
  EXPECT_EQ(virtualCounter.Elapsed(), 2000000);
  EXPECT_LT(timer.elapsed(), 1000);
}

}  // namespace
