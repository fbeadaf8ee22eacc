#include "ui/charts/qt_chart_kit.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QHorizontalStackedBarSeries>
#include <QLineSeries>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <algorithm>

namespace ui {
namespace {

QChart* chartOf(QWidget& widget) { return static_cast<QChartView&>(widget).chart(); }
const QChart* chartOf(const QWidget& widget) { return static_cast<const QChartView&>(widget).chart(); }

}  // namespace

QWidget* QtChartKit::makeBarChart(QWidget* parent, bool horizontal) {
  auto* chart = new QChart;
  chart->legend()->hide();
  chart->setMargins(QMargins(2, 2, 2, 2));
  chart->setBackgroundRoundness(0);
  // Bar i is set i's value in category i: one bar a category, each in its own colour.
  QAbstractBarSeries* series = horizontal ? static_cast<QAbstractBarSeries*>(new QHorizontalStackedBarSeries)
                                          : static_cast<QAbstractBarSeries*>(new QStackedBarSeries);
  series->setBarWidth(0.8);
  chart->addSeries(series);
  // The small charts carry no labels.
  auto* category = new QBarCategoryAxis;
  category->setVisible(false);
  chart->addAxis(category, horizontal ? Qt::AlignLeft : Qt::AlignBottom);
  series->attachAxis(category);
  auto* values = new QValueAxis;
  values->setLabelFormat("%.0f");
  values->setLabelsVisible(false);
  chart->addAxis(values, horizontal ? Qt::AlignBottom : Qt::AlignLeft);
  series->attachAxis(values);
  auto* view = new QChartView(chart, parent);
  view->setRenderHint(QPainter::Antialiasing);
  return view;
}

void QtChartKit::setBars(QWidget& view, const std::vector<double>& values, const std::vector<unsigned>& colors,
                         const std::vector<QString>& labels) {
  auto* series = static_cast<QAbstractBarSeries*>(chartOf(view)->series().front());
  series->clear();
  const double top = values.empty() ? 0.0 : *std::max_element(values.begin(), values.end());
  for (QAbstractAxis* a : chartOf(view)->axes())
    if (auto* category = qobject_cast<QBarCategoryAxis*>(a)) {
      QStringList names;
      for (size_t i = 0; i < values.size(); ++i) names << (i < labels.size() ? labels[i] : QString(i + 1, ' '));
      category->setCategories(names);
      category->setVisible(!labels.empty());
      QFont small = category->labelsFont();
      small.setPointSize(7);
      category->setLabelsFont(small);
    }
  // A bar far below the tallest still shows: it is drawn at least a twenty-fifth of the chart high.
  // The values themselves are kept for the readers.
  QVariantList kept;
  for (size_t i = 0; i < values.size(); ++i) {
    auto* set = new QBarSet(i < labels.size() ? labels[i] : QString());
    const double shown = values[i] > 0 ? std::max(values[i], top / 25) : values[i];
    for (size_t k = 0; k < values.size(); ++k) set->append(k == i ? shown : 0.0);
    if (i < colors.size()) {
      set->setColor(QColor::fromRgb(colors[i]));
      set->setBorderColor(QColor::fromRgb(colors[i]).darker(150));
    }
    series->append(set);
    kept << values[i];
  }
  view.setProperty("barValues", kept);
  for (QAbstractAxis* a : chartOf(view)->axes())
    if (auto* axis = qobject_cast<QValueAxis*>(a)) axis->setRange(0, top > 0 ? top * 1.05 : 100);
}

std::vector<double> QtChartKit::barValues(const QWidget& view) const {
  std::vector<double> values;
  for (const QVariant& value : view.property("barValues").toList()) values.push_back(value.toDouble());
  return values;
}

QWidget* QtChartKit::makeLineChart(QWidget* parent) {
  auto* chart = new QChart;
  chart->legend()->hide();
  chart->setMargins(QMargins(2, 2, 2, 2));
  chart->setBackgroundRoundness(0);
  auto* series = new QLineSeries;
  chart->addSeries(series);
  auto* x = new QCategoryAxis;
  x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  auto* y = new QValueAxis;
  QFont small = x->labelsFont();
  small.setPointSize(7);
  x->setLabelsFont(small);
  y->setLabelsFont(small);
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);
  series->attachAxis(x);
  series->attachAxis(y);
  auto* view = new QChartView(chart, parent);
  view->setRenderHint(QPainter::Antialiasing);
  return view;
}

void QtChartKit::setLine(QWidget& view, const std::vector<ProgressionPoint>& points) {
  auto* series = static_cast<QLineSeries*>(chartOf(view)->series().front());
  auto* x = static_cast<QCategoryAxis*>(chartOf(view)->axes(Qt::Horizontal).front());
  auto* y = static_cast<QValueAxis*>(chartOf(view)->axes(Qt::Vertical).front());
  series->clear();
  for (const QString& label : x->categoriesLabels()) x->remove(label);
  const size_t count = points.size();
  double top = 0;
  for (size_t i = 0; i < count; ++i) {
    series->append(static_cast<double>(i), points[i].value);
    top = std::max(top, points[i].value);
    if (!points[i].label.isEmpty()) x->append(points[i].label, static_cast<double>(i));
  }
  x->setRange(0, count > 1 ? static_cast<double>(count - 1) : 1.0);
  if (top == 0) {
    y->setRange(0, 100);
  } else {
    y->setRange(0, top);
    y->applyNiceNumbers();
  }
  y->setTickCount(3);
  y->setLabelFormat(top >= 10 ? "%.0f" : "%.1f");
}

std::vector<double> QtChartKit::lineValues(const QWidget& view) const {
  std::vector<double> values;
  for (const QPointF& p : static_cast<const QLineSeries*>(chartOf(view)->series().front())->points())
    values.push_back(p.y());
  return values;
}

void QtChartKit::showHorizontal(QWidget& view, double from, double to) {
  if (QAbstractAxis* x = chartOf(view)->axes(Qt::Horizontal).value(0)) x->setRange(from, to);
}

void QtChartKit::zoom(QWidget& view, double factor) { chartOf(view)->zoom(factor); }

}  // namespace ui
