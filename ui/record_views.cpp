#include "ui/record_views.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDate>
#include <QHorizontalStackedBarSeries>
#include <QStackedBarSeries>
#include <QLineSeries>
#include <QLocale>
#include <QCategoryAxis>
#include <QValueAxis>
#include <cmath>

#include "controls/pie_chart.h"
#include "model/text_helpers.h"
#include "records/record_files.h"
#include "records/statistics.h"

namespace ui {
namespace {

double oneDecimal(double value) { return std::round(value * 10.0) / 10.0; }

double percentSoFar(int won, int lost) { return won == 0 ? 0.0 : oneDecimal(won * 100.0 / (won + lost)); }

bool recordWon(unsigned char month) { return month > 'd'; }

}  // namespace

QString fnPercentLabel(double percent) {
  const double rounded = oneDecimal(percent);
  QString text = QString::number(rounded, 'f', 1);
  if (text.endsWith(".0")) text.chop(2);
  return text.replace('.', QChar(model::fnDecimalSeparator()));
}

QString fnPercentInParentheses(double percent) { return "(" + fnPercentLabel(percent) + "%)"; }

double fnLostPercent(int won, int lost) {
  if (won + lost == 0) return 0.0;
  return oneDecimal(100.0 - model::fnPercentWon(won, lost));
}

void fnSetWonLostPie(controls::C_TPieChart& pie, int value) {
  pie.SetUsedColor(QColor(153, 255, 102));
  pie.SetUsedShadowColor(QColor(91, 183, 0));
  pie.SetFreeColor(QColor(255, 121, 75));
  pie.SetFreeShadowColor(QColor(177, 54, 1));
  pie.SetValue(value);
}

QChartView* fnMakeBarChart(QWidget* parent, bool horizontal) {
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

void fnSetBars(QChartView& view, const std::vector<double>& values, const std::vector<unsigned>& colors,
               const std::vector<QString>& labels) {
  auto* series = static_cast<QAbstractBarSeries*>(view.chart()->series().front());
  series->clear();
  double top = 0;
  for (QAbstractAxis* a : view.chart()->axes())
    if (auto* category = qobject_cast<QBarCategoryAxis*>(a)) {
      QStringList names;
      for (size_t i = 0; i < values.size(); ++i) names << (i < labels.size() ? labels[i] : QString(i + 1, ' '));
      category->setCategories(names);
      category->setVisible(!labels.empty());
    }
  for (size_t i = 0; i < values.size(); ++i) {
    auto* set = new QBarSet(i < labels.size() ? labels[i] : QString());
    for (size_t k = 0; k < values.size(); ++k) set->append(k == i ? values[i] : 0.0);
    if (i < colors.size()) set->setColor(QColor::fromRgb(colors[i]));
    series->append(set);
    top = std::max(top, values[i]);
  }
  for (QAbstractAxis* a : view.chart()->axes())
    if (auto* axis = qobject_cast<QValueAxis*>(a)) axis->setRange(0, top > 0 ? top * 1.05 : 100);
}

std::vector<double> fnBarValues(const QChartView& view) {
  std::vector<double> values;
  const auto* series = static_cast<const QAbstractBarSeries*>(view.chart()->series().front());
  const QList<QBarSet*> sets = series->barSets();
  for (int i = 0; i < static_cast<int>(sets.size()); ++i) values.push_back(sets[i]->at(i));
  return values;
}

QString fnMonthLabel(unsigned char year, unsigned char month) {
  const int y = year - 33;
  const int m = month > 100 ? month - 100 : month - 50;
  const QDate date(y < 91 ? 2000 + y : 1900 + y, m, 1);
  if (y < 0 || !date.isValid()) return {};
  return QLocale().monthName(m, QLocale::ShortFormat) + " " + QString::number(date.year() % 100).rightJustified(2, '0');
}

std::string fnMonthKey(unsigned char year, unsigned char month) {
  const int y = year - 33;
  const int m = month > 100 ? month - 100 : month - 50;
  if (y < 0 || m < 1 || m > 12) return {};
  return model::fnZeroPad(y < 91 ? 2000 + y : 1900 + y, 4) + model::fnZeroPad(m, 2);
}

namespace {
std::string keyOf(std::string_view r) { return fnMonthKey(static_cast<unsigned char>(r[2]), static_cast<unsigned char>(r[3])); }
}  // namespace

std::vector<ProgressionPoint> fnProgressionOfGame(std::string_view bytes, std::string_view gameBytes, int points,
                                                  ProgressionRange* range) {
  std::vector<std::string_view> records;
  for (size_t at = 0; at + 4 <= bytes.size(); at += 4)
    if (bytes.substr(at, 2) == gameBytes && (!range || range->contains(keyOf(bytes.substr(at, 4)))))
      records.push_back(bytes.substr(at, 4));
  const int n = static_cast<int>(records.size());
  const int step = points < n ? n / points : 1;
  std::vector<ProgressionPoint> out;
  int won = 0, lost = 0;
  auto count = [&](std::string_view r) { recordWon(static_cast<unsigned char>(r[3])) ? ++won : ++lost; };
  auto point = [&](std::string_view r) {
    out.push_back({fnMonthLabel(static_cast<unsigned char>(r[2]), static_cast<unsigned char>(r[3])), percentSoFar(won, lost)});
  };
  for (int i = 0; i + 1 < n; ++i) {
    count(records[static_cast<size_t>(i)]);
    if (i % step == 0) point(records[static_cast<size_t>(i)]);
  }
  if (n > 0) {
    count(records.back());
    point(records.back());
    if (range) {
      range->firstMonth = keyOf(records.front());
      range->lastMonth = keyOf(records.back());
    }
  }
  return out;
}

std::vector<ProgressionPoint> fnProgressionOfAllGames(std::string_view bytes, int points, ProgressionRange* range) {
  const int n = static_cast<int>(bytes.size() / 4);
  const int step = points < n ? n / points : 1;
  std::vector<ProgressionPoint> out;
  int won = 0, lost = 0;
  bool lastSampled = false;
  for (int i = 0; i < n; ++i) {
    const std::string_view r = bytes.substr(static_cast<size_t>(i) * 4, 4);
    recordWon(static_cast<unsigned char>(r[3])) ? ++won : ++lost;
    lastSampled = i % step == 0;
    if (!lastSampled) continue;
    // The counts run over the whole file; only the points are kept to the range.
    if (range) {
      if (range->firstMonth.empty()) range->firstMonth = keyOf(r);
      range->lastMonth = keyOf(r);
    }
    if (!range || range->contains(keyOf(r)))
      out.push_back({fnMonthLabel(static_cast<unsigned char>(r[2]), static_cast<unsigned char>(r[3])), percentSoFar(won, lost)});
  }
  if (n > 0 && !lastSampled && !out.empty()) {
    const std::string_view r = bytes.substr(static_cast<size_t>(n - 1) * 4, 4);
    if (range) range->lastMonth = keyOf(r);
    if (!range || range->contains(keyOf(r)))
      out.push_back({fnMonthLabel(static_cast<unsigned char>(r[2]), static_cast<unsigned char>(r[3])), percentSoFar(won, lost)});
  }
  return out;
}

QChartView* fnMakeProgressionChart(QWidget* parent) {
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

void fnFillProgressionChart(QChartView& view, std::string_view player, int gameId, int pointCount,
                            ProgressionRange* range) {
  const std::string path = records::recordPath(records::fnProgressionFileName(player));
  std::optional<std::string> bytes = records::readRecordFile(path);
  if (!bytes) {
    records::fnRebuildProgression(player);
    bytes = records::readRecordFile(path);
  }
  std::vector<ProgressionPoint> points;
  if (bytes) {
    points = gameId >= 0 ? fnProgressionOfGame(*bytes, records::fnProgressionGameBytes(model::fnZeroPad(gameId, 4)),
                                               pointCount, range)
                         : fnProgressionOfAllGames(*bytes, pointCount, range);
  }
  if (points.size() == 1) points.push_back({QString(), points.front().value});
  auto* series = static_cast<QLineSeries*>(view.chart()->series().front());
  auto* x = static_cast<QCategoryAxis*>(view.chart()->axes(Qt::Horizontal).front());
  auto* y = static_cast<QValueAxis*>(view.chart()->axes(Qt::Vertical).front());
  series->clear();
  for (const QString& label : x->categoriesLabels()) x->remove(label);
  const size_t count = points.size();
  QString lastLabel;
  double top = 0;
  for (size_t i = 0; i < count; ++i) {
    series->append(static_cast<double>(i), points[i].value);
    top = std::max(top, points[i].value);
    const bool labelled = i == 0 || i == count / 2 || i + 1 == count;
    if (labelled && !points[i].label.isEmpty() && points[i].label != lastLabel) {
      x->append(points[i].label, static_cast<double>(i));
      lastLabel = points[i].label;
    }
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

std::vector<double> fnLineValues(const QChartView& view) {
  std::vector<double> values;
  for (const QPointF& p : static_cast<const QLineSeries*>(view.chart()->series().front())->points())
    values.push_back(p.y());
  return values;
}

}  // namespace ui
