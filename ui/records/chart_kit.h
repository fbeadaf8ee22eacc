#pragma once
// The charts of the record windows. Qt Charts, with the OpenGL libraries it brings in, lives in a
// module of its own beside the program (kavelund-charts), loaded the first time a window makes a
// chart: a start of the program does not pay for libraries that few sessions use.
#include <QString>
#include <vector>

class QWidget;

namespace ui {

// One point of a line chart: the label under it (empty for none) and its value.
struct ProgressionPoint {
  QString label;
  double value = 0;
};

class ChartKit {
 public:
  virtual ~ChartKit() = default;
  // A bar chart with one bar per value, each in its own colour; the labels name the bars (none
  // without labels).
  virtual QWidget* makeBarChart(QWidget* parent, bool horizontal) = 0;
  virtual void setBars(QWidget& chart, const std::vector<double>& values, const std::vector<unsigned>& colors,
                       const std::vector<QString>& labels) = 0;
  virtual std::vector<double> barValues(const QWidget& chart) const = 0;
  // A line chart of percentages from 0 up, three ticks on the value axis.
  virtual QWidget* makeLineChart(QWidget* parent) = 0;
  virtual void setLine(QWidget& chart, const std::vector<ProgressionPoint>& points) = 0;
  virtual std::vector<double> lineValues(const QWidget& chart) const = 0;
  // The stretch of the horizontal axis shown, and a zoom about the middle (above 1: closer).
  virtual void showHorizontal(QWidget& chart, double from, double to) = 0;
  virtual void zoom(QWidget& chart, double factor) = 0;
};

// The kit in use: the one set (the tests link Qt Charts in), else the module's, loaded the first
// time; without the module, charts are empty frames and say so in a tool-tip.
ChartKit& chartKit();
void setChartKit(ChartKit* kit);

// The name of the module's one entry: it returns a new kit, which the caller owns.
inline constexpr const char* kChartModuleEntry = "kavelundMakeChartKit";

}  // namespace ui
