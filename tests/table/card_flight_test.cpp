#include "table/card_flight.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "drawing_fixture.h"
#include "table/drag_image.h"

namespace {

using namespace table;

TEST(FlightStepTest, StepLengthByDistanceAndPace) {
  struct Case {
    int distance;
    bool fast, demo;
    int step;
  } cases[] = {
      {100, false, false, 19}, {500, false, false, 48}, {100, true, false, 17}, {500, true, false, 43},
      {100, false, true, 9},   {500, false, true, 24},  {500, true, true, 21},  {300, false, false, 38},
      {1, false, false, 1},    {2, false, true, 1},     {0, false, false, 0},   {5000, false, false, 74},
  };
  for (const Case& c : cases)
    EXPECT_EQ(flightStepLength(c.distance, c.fast, c.demo), c.step) << c.distance << " " << c.fast << " " << c.demo;
}

// A clock that notes where the drag image lies at every wait of a flight, and whether shadows were
// off then.
class TracingClock final : public platform::Clock {
 public:
  uint32_t tickCount() override { return static_cast<uint32_t>(us / 1000); }
  int64_t microseconds() override { return us; }
  void waitWithMessages(int ms) override { busyWait(ms); }
  void busyWait(int ms) override {
    waits.push_back(ms);
    const model::TMainGame& game = model::MainGame();
    points.emplace_back(game.slot(model::Slot::DragImageX), game.slot(model::Slot::DragImageY));
    shadowsDuring.push_back(cardsShadowed());
    if (ms > 0) us += int64_t{ms} * 1000;
  }
  void processMessages() override {}
  QDateTime now() override { return QDateTime(); }

  int64_t us = 0;
  std::vector<int> waits;
  std::vector<std::pair<int, int>> points;
  std::vector<bool> shadowsDuring;
};

class CardFlightTest : public testsupport::DrawingTest {
 protected:
  TracingClock tracing;
  platform::ScopedClock scopedTracing{tracing};
  const int card = 5;  // five of hearts
};

// A straight flight of 100 pixels: six steps of 19 (the last one clamped to the target), a wait of
// Speed_Move_Card after each, the image moved after every step but the last, and the card left on
// the TableBitmap at the target. Shadows are off during the flight and come back afterwards.
TEST_F(CardFlightTest, StraightFlightStepsAndLands) {
  fnAnimateCardFlight(card, 100, 300, 200, 300, true, false, false, true);
  EXPECT_EQ(tracing.waits, (std::vector<int>{10, 10, 10, 10, 10, 10}));
  const std::vector<std::pair<int, int>> expected = {{0, 0}, {119, 300}, {138, 300}, {157, 300}, {176, 300}, {195, 300}};
  EXPECT_EQ(tracing.points, expected);
  EXPECT_EQ(model::MainGame().slot(model::Slot::DragImageX), 200);
  for (bool on : tracing.shadowsDuring) EXPECT_FALSE(on);
  EXPECT_TRUE(cardsShadowed());
  EXPECT_EQ(at(TableBitmap(), 200 + 30, 300 + 40), faceColour(card));
  EXPECT_EQ(at(WindowSurface(), 200 + 30, 300 + 40), faceColour(card));
  // Where the card started, the window shows the table again.
  EXPECT_EQ(at(WindowSurface(), 105, 305), at(TableBitmap(), 105, 305));
}

// A diagonal flight: x leads by steps of 38, y follows in proportion and both arrive together.
TEST_F(CardFlightTest, DiagonalFlightFollowsInProportion) {
  fnAnimateCardFlight(card, 0, 0, 300, 100, false, false, false, true);
  ASSERT_EQ(tracing.points.size(), 8u);  // ceil(300 / 38) steps
  for (size_t k = 1; k < tracing.points.size(); ++k) {
    const int x = static_cast<int>(38 * k);
    const int p = static_cast<int>(std::trunc(x * 100.0 / 300 + 0.5));
    EXPECT_EQ(tracing.points[k], std::make_pair(x, static_cast<int>(std::trunc(100.0 * p / 100)))) << k;
  }
  EXPECT_EQ(model::MainGame().slot(model::Slot::DragImageX), 300);
  EXPECT_EQ(model::MainGame().slot(model::Slot::DragImageY), 100);
}

// A flight to a pile that is not shown leaves the window at the left edge, three cards out.
TEST_F(CardFlightTest, HiddenTargetFliesOffTheEdge) {
  fnAnimateCardFlight(card, 100, 100, -10000, 100, false, true, false, true);
  EXPECT_EQ(model::MainGame().slot(model::Slot::DragImageX), -3 * CardWidth());
  EXPECT_EQ(tracing.waits.front(), 5);  // fast: half the delay
  fnAnimateCardFlight(card, 100, 100, 100, -10003, false, true, false, true);
  EXPECT_EQ(model::MainGame().slot(model::Slot::DragImageY), -3 * CardHeight());
}

// A flight of length 0 takes no step; the card still ends on the TableBitmap, also when the image
// already lies at the target and the final move finds nothing to do.
TEST_F(CardFlightTest, ZeroLengthFlight) {
  fnAnimateCardFlight(card, 150, 200, 150, 200, true, false, false, true);
  EXPECT_TRUE(tracing.waits.empty());
  EXPECT_EQ(at(TableBitmap(), 150 + 30, 200 + 40), faceColour(card));

  paintBackground();
  ASSERT_NE(at(TableBitmap(), 150 + 30, 200 + 40), faceColour(card));
  ASSERT_FALSE(fnMoveDragImage(150, 200, false, false));  // the image lies there already
  fnAnimateCardFlight(card, 150, 200, 150, 200, true, false, false, false);
  EXPECT_TRUE(tracing.waits.empty());
  EXPECT_EQ(at(TableBitmap(), 150 + 30, 200 + 40), faceColour(card));
}

// Speed 0: no wait at all, even for a lifted landing; with a speed the lifted card pauses twice the
// delay before it is set down at the target.
TEST_F(CardFlightTest, LiftedLandingAndSpeedZero) {
  fnAnimateCardFlight(card, 100, 100, 300, 100, true, false, true, true);
  EXPECT_EQ(tracing.waits.back(), 20);
  EXPECT_EQ(model::MainGame().slot(model::Slot::DragImageX), 300);
  EXPECT_EQ(at(TableBitmap(), 300 + 30, 100 + 40), faceColour(card));

  tracing.waits.clear();
  model::fnSetSetting(model::Setting::SpeedMoveCard, 2, "0");
  fnAnimateCardFlight(card, 100, 100, 300, 100, true, false, true, true);
  EXPECT_TRUE(tracing.waits.empty());
}

// A demo flight is three times as slow, takes half steps and keeps the shadow on.
TEST_F(CardFlightTest, DemoFlight) {
  model::MainGame().slot(model::Slot::DemoMode) = 3;
  fnAnimateCardFlight(card, 100, 100, 200, 100, false, false, false, true);
  EXPECT_EQ(tracing.waits.size(), 12u);  // steps of 9
  EXPECT_EQ(tracing.waits.front(), 30);
  for (bool on : tracing.shadowsDuring) EXPECT_TRUE(on);
  model::MainGame().slot(model::Slot::FillingTableau) = 1;  // filling the tableau: no demo pace
  tracing.waits.clear();
  fnAnimateCardFlight(card, 100, 100, 200, 100, false, false, false, true);
  EXPECT_EQ(tracing.waits.size(), 6u);
}

// A back flies as the card back.
TEST_F(CardFlightTest, BackFlight) {
  fnAnimateCardFlight(kFlyCardBack, 100, 300, 400, 300, true, true, false, true);
  EXPECT_EQ(at(TableBitmap(), 400 + 30, 300 + 40), at(CardBackImage(), 30, 40));
}

}  // namespace
