#include "ui/records/progression_zoom_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "model/message_boxes.h"
#include "model/text_helpers.h"
#include "ui/records/chart_kit.h"
#include "ui/records/record_views.h"

namespace ui {
namespace {

constexpr int kFitPoints = 30;
constexpr int kAllPoints = 150;
constexpr int kScrollWidth = 25;

// Every month from `first` to `last` ("YYYYMM"), empty when either is not a month.
std::vector<std::string> monthList(const std::string& first, const std::string& last) {
  std::vector<std::string> months;
  const QDate from = QDate::fromString(QString::fromStdString(first) + "01", "yyyyMMdd");
  const QDate to = QDate::fromString(QString::fromStdString(last) + "01", "yyyyMMdd");
  if (!from.isValid() || !to.isValid()) return months;
  for (QDate d = from; d <= to; d = d.addMonths(1)) months.push_back(d.toString("yyyyMM").toStdString());
  return months;
}

}  // namespace

TfrmStatisProgression::TfrmStatisProgression(QWidget* owner, std::string player, int gameId)
    : QDialog(owner), player_(std::move(player)), gameId_(gameId) {
  setObjectName("frmStatisProgression");
  setWindowTitle("Progression % Won - Zoom");
  auto* layout = new QVBoxLayout(this);
  auto* controls = new QHBoxLayout;
  auto* date = new QGroupBox("Date  ", this);
  auto* dg = new QGridLayout(date);
  cboStart = new QComboBox(date);
  cboEnd = new QComboBox(date);
  chkAllValues = new QCheckBox("All Values", date);
  chkAllValues->setChecked(true);
  dg->addWidget(new QLabel("Start:", date), 0, 0);
  dg->addWidget(cboStart, 0, 1);
  dg->addWidget(new QLabel("End:", date), 1, 0);
  dg->addWidget(cboEnd, 1, 1);
  dg->addWidget(chkAllValues, 2, 0, 1, 2);
  controls->addWidget(date);
  auto* scroll = new QGroupBox("Scroll ", this);
  auto* sg = new QVBoxLayout(scroll);
  chkFitToScreen = new QCheckBox("Fit to Screen", scroll);
  chkFitToScreen->setChecked(true);
  sbScrollbar = new QScrollBar(Qt::Horizontal, scroll);
  sbScrollbar->setRange(0, 175);
  sg->addWidget(new QLabel("Horiz. Scroll", scroll));
  sg->addWidget(sbScrollbar);
  sg->addWidget(chkFitToScreen);
  controls->addWidget(scroll);
  auto* zoom = new QGroupBox("Zoom ", this);
  auto* zg = new QHBoxLayout(zoom);
  btnZoomMin = new QPushButton("-", zoom);
  btnZoomPlus = new QPushButton("+", zoom);
  zg->addWidget(btnZoomMin);
  zg->addWidget(btnZoomPlus);
  controls->addWidget(zoom);
  layout->addLayout(controls);
  GraphProgressionGame = fnMakeProgressionChart(this);
  GraphProgressionGame->setMinimumSize(600, 300);
  layout->addWidget(GraphProgressionGame, 1);
  auto* ok = new QPushButton("OK", this);
  ok->setDefault(true);
  layout->addWidget(ok, 0, Qt::AlignRight);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  // The chart as the statistics window shows it, and the months it covers.
  ProgressionRange plotted;
  fnFillProgressionChart(*GraphProgressionGame, player_, gameId_, kFitPoints, &plotted);
  months_ = monthList(plotted.firstMonth, plotted.lastMonth);
  cboStart->addItem("First");
  cboEnd->addItem("Last");
  for (const std::string& m : months_) {
    const QDate d = QDate::fromString(QString::fromStdString(m) + "01", "yyyyMMdd");
    const QString label = QLocale().monthName(d.month(), QLocale::ShortFormat) + " " + d.toString("yy");
    cboStart->addItem(label);
    cboEnd->addItem(label);
  }
  const bool any = !months_.empty();
  btnZoomMin->setEnabled(any);
  btnZoomPlus->setEnabled(any);
  chkAllValues->setEnabled(any);
  chkFitToScreen->setEnabled(any);
  cboStart->setEnabled(false);
  cboEnd->setEnabled(false);
  sbScrollbar->setEnabled(false);

  connect(cboStart, &QComboBox::currentIndexChanged, this, [this] { redraw(); });
  connect(cboEnd, &QComboBox::currentIndexChanged, this, [this] { redraw(); });
  connect(chkAllValues, &QCheckBox::toggled, this, [this] { applyAllValues(); });
  connect(chkFitToScreen, &QCheckBox::toggled, this, [this] { applyFitToScreen(); });
  connect(sbScrollbar, &QScrollBar::valueChanged, this, [this](int at) {
    chartKit().showHorizontal(*GraphProgressionGame, at, at + kScrollWidth);
  });
  connect(btnZoomMin, &QPushButton::clicked, this, [this] { chartKit().zoom(*GraphProgressionGame, 0.96); });
  connect(btnZoomPlus, &QPushButton::clicked, this, [this] { chartKit().zoom(*GraphProgressionGame, 1.02); });
}

void TfrmStatisProgression::applyAllValues() {
  const bool chosen = !chkAllValues->isChecked() && !months_.empty();
  cboStart->setEnabled(chosen);
  cboEnd->setEnabled(chosen);
  redraw();
}

void TfrmStatisProgression::applyFitToScreen() {
  sbScrollbar->setEnabled(!chkFitToScreen->isChecked() && !months_.empty());
  redraw();
}

bool TfrmStatisProgression::redraw() {
  if (months_.empty()) return false;
  ProgressionRange range;
  range.start = months_.front();
  range.end = months_.back();
  if (!chkAllValues->isChecked()) {
    if (cboStart->currentIndex() > 0) range.start = months_[static_cast<size_t>(cboStart->currentIndex() - 1)];
    if (cboEnd->currentIndex() > 0) range.end = months_[static_cast<size_t>(cboEnd->currentIndex() - 1)];
  }
  if (range.start > range.end) {
    model::fnShowMessage("Start Date is more recent than End Date.");
    return false;
  }
  fnFillProgressionChart(*GraphProgressionGame, player_, gameId_,
                         chkFitToScreen->isChecked() ? kFitPoints : kAllPoints, &range);
  return true;
}

}  // namespace ui
