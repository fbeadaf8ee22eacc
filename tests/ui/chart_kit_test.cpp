#include "ui/records/chart_kit.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <memory>

#include "ui/records/record_views.h"

namespace {

// The runner links the charts in; without them, the program looks for its module beside itself.
class ChartKitTest : public ::testing::Test {
 protected:
  ChartKitTest() : linked_(&ui::chartKit()) {}
  ~ChartKitTest() override { ui::setChartKit(linked_); }
  ui::ChartKit* linked_;
};

TEST_F(ChartKitTest, WithoutTheModuleTheChartsAreEmptyFramesThatSaySo) {
  ui::setChartKit(nullptr);  // beside the test runner there is no chart module
  ASSERT_NE(&ui::chartKit(), linked_);
  QWidget window;
  QWidget* bars = ui::fnMakeBarChart(&window, false);
  QWidget* line = ui::fnMakeProgressionChart(&window);
  ASSERT_NE(bars, nullptr);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(bars->parent(), &window);
  EXPECT_TRUE(bars->toolTip().contains("kavelund-charts.so"));
  ui::fnSetBars(*bars, {1, 2}, {0xFF0000u, 0x00FF00u});
  EXPECT_TRUE(ui::fnBarValues(*bars).empty());
  ui::chartKit().setLine(*line, {{"Jan 26", 50}, {QString(), 75}});
  ui::chartKit().showHorizontal(*line, 0, 10);
  ui::chartKit().zoom(*line, 1.02);
  EXPECT_TRUE(ui::fnLineValues(*line).empty());
}

}  // namespace
