#pragma once
// The record windows' charts drawn with Qt Charts: built into the module kavelund-charts, and
// linked into the tests.
#include "ui/records/chart_kit.h"

namespace ui {

class QtChartKit final : public ChartKit {
 public:
  QWidget* makeBarChart(QWidget* parent, bool horizontal) override;
  void setBars(QWidget& chart, const std::vector<double>& values, const std::vector<unsigned>& colors,
               const std::vector<QString>& labels) override;
  std::vector<double> barValues(const QWidget& chart) const override;
  QWidget* makeLineChart(QWidget* parent) override;
  void setLine(QWidget& chart, const std::vector<ProgressionPoint>& points) override;
  std::vector<double> lineValues(const QWidget& chart) const override;
  void showHorizontal(QWidget& chart, double from, double to) override;
  void zoom(QWidget& chart, double factor) override;
};

}  // namespace ui
