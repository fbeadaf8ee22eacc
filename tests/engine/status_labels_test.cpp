#include "engine/status_labels.h"

#include <gtest/gtest.h>

#include "platform/core/clock.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

// The playing time is counted on a clock that starts late in the evening.
class StatusLabelsTest : public ::testing::Test {
 protected:
  void SetUp() override { model::resetGameModel(); }
  void TearDown() override { model::resetGameModel(); }
  platform::VirtualClock clock_{QDateTime(QDate(2003, 5, 1), QTime(23, 59, 0))};
  platform::ScopedClock clockScope_{clock_};
  testsupport::RecordingEngineHost host_;
  ScopedEngineHost hostScope_{host_};
};

TEST_F(StatusLabelsTest, TheTimeCountsOnOverMidnightAndPastADay) {
  fnStartGameClock();
  struct Step {
    int advanceSeconds;
    int elapsed;
    const char* shown;
  };
  for (const Step& step : {Step{0, 0, "0:00:00"}, Step{59, 59, "0:00:59"}, Step{61, 120, "0:02:00"},
                           Step{3603, 3723, "1:02:03"}, Step{86277, 90000, "25:00:00"}}) {
    clock_.advance(step.advanceSeconds * 1000);
    EXPECT_EQ(fnElapsedSeconds(), step.elapsed);
    fnRefreshClock();
    EXPECT_EQ(host_.timeLabel, step.shown);
  }
}

TEST_F(StatusLabelsTest, AStoppedClockKeepsItsTime) {
  fnStartGameClock();
  clock_.advance(90 * 1000);
  // A pause stops the clock at its start; the label is not refreshed while it stands.
  model::fnSetClockValue(model::ClockValue::PauseStart, model::fnDateTimeToDays(clock_.now()));
  model::fnSetFlag(model::Flag::ClockRuns, 0);
  clock_.advance(600 * 1000);
  EXPECT_EQ(fnElapsedSeconds(), 90);
  host_.timeLabel = "unchanged";
  fnRefreshClock();
  EXPECT_EQ(host_.timeLabel, "unchanged");
  // Before the clock starts nothing has been played.
  model::resetGameModel();
  EXPECT_EQ(fnElapsedSeconds(), 0);
}

TEST_F(StatusLabelsTest, AGameJustEndedShowsItsWholeTimeAlthoughTheClockStands) {
  fnStartGameClock();
  model::fnSetFlag(model::Flag::GameInProgress, 1);
  clock_.advance(90 * 1000);
  fnRefreshClock();
  ASSERT_EQ(host_.timeLabel, "0:01:30");
  // The game ends between two ticks: the clock stops at its end.
  clock_.advance(4500);
  model::fnSetClockValue(model::ClockValue::GameEnd, model::fnDateTimeToDays(clock_.now()));
  model::fnSetFlag(model::Flag::ClockRuns, 0);
  model::fnSetFlag(model::Flag::GameInProgress, 0);
  clock_.advance(60 * 1000);
  fnRefreshClock();
  EXPECT_EQ(host_.timeLabel, "0:01:34");
}

TEST_F(StatusLabelsTest, TheMovesLabelShowsMovesAndUndoSteps) {
  model::fnSetGameInteger(model::Integer::MovesMade, 12);
  model::fnSetGameInteger(model::Integer::UndoRedoSteps, 3);
  fnShowMoves();
  EXPECT_EQ(host_.movesText, "15");
}

}  // namespace
}  // namespace engine
