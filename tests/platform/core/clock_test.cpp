#include "platform/core/clock.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

namespace {

TEST(ClockTest, VirtualWaitReturnsAtOnceAndAdvancesTicks) {
  platform::VirtualClock virtualClock;
  platform::ScopedClock scoped(virtualClock);
  platform::RealClock real;
  const int64_t before = real.microseconds();
  const uint32_t ticks = platform::clock().tickCount();
  platform::clock().waitWithMessages(500);
  EXPECT_EQ(platform::clock().tickCount(), ticks + 500);
  EXPECT_LT(real.microseconds() - before, 100000);
  platform::clock().busyWait(-3);  // negative waits do nothing
  EXPECT_EQ(platform::clock().tickCount(), ticks + 500);
  EXPECT_EQ(virtualClock.now(), QDateTime(QDate(2003, 1, 1), QTime(12, 0)).addMSecs(500));
}

TEST(ClockTest, RealWaitWithMessagesLetsTimersFire) {
  platform::RealClock real;
  bool fired = false;
  QTimer::singleShot(20, [&] { fired = true; });
  real.waitWithMessages(50);
  EXPECT_TRUE(fired);
}

TEST(ClockTest, BusyWaitDeliversNoPostedEvent) {
  platform::RealClock real;
  bool delivered = false;
  QMetaObject::invokeMethod(QCoreApplication::instance(), [&] { delivered = true; }, Qt::QueuedConnection);
  const uint32_t start = real.tickCount();
  real.busyWait(30);
  EXPECT_GE(real.tickCount() - start, 30u);
  EXPECT_FALSE(delivered);
  QCoreApplication::processEvents();
  EXPECT_TRUE(delivered);
}

}  // namespace
