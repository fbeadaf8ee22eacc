#include "ui/family_panels/memory_end_window.h"

#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <memory>
#include <string>

#include "controls/advanced_form.h"
#include "ui/main_window/main_window.h"
#include "ui/modal.h"

namespace ui {
namespace {

constexpr int kPictureWidth = 61, kPictureHeight = 37;

// The names of each page's labels: suffix to the page's base names, as the window's pages have them.
struct PageNames {
  const char* page;
  const char* eachMatch;
  const char* eachMatch2;
  const char* eachMiss;
  const char* eachMiss2;
  const char* start;
  const char* matches;
  const char* misses;
  const char* totMatches;
  const char* totMisses;
  const char* total;
  const char* scoreToWin;
  const char* picture;
};
constexpr PageNames kPages[] = {
    {"Pairs", "lblEachMatch", "lblEachMatch2", "lblEachMiss", "lblEachMiss2", "lblStartScore", "lblMatches",
     "lblMisses", "lblTotMatches", "lblTotMisses", "lblTotalPair", "lblScoreToWin", "imgPair"},
    {"Ace-To-King", "lblEachSequence", "lblEachMatchSequence", "lblMissSequence", "lblEachMissSequence",
     "lblStartScoreSequence", "lblMatchesSequence", "lblMissesSequence", "lblTotMatchesSequence",
     "lblTotMissesSequence", "lblTotalSequence", "lblScoreToWinSequence", "imgSequence"},
    {"Forget me not", "lblEachFmn", "lblEachFmn2", "lblMissFmn", "lblMissFmn2", "lblStartScoreFmn", "lblMatchesFmn",
     "lblMissesFmn", "lblTotMatchesFmn", "lblTotMissesFmn", "LblTotalFmn", "lblScoreToWinFmn", "imgForgetMeNot"},
    {"Concentration", "lblEachCon", "lblEachCon2", "lblMissCon", "lblMissCon2", "lblStartScoreCon", "lblMatchesCon",
     "lblMissesCon", "lblTotMatchesCon", "lblTotMissesCon", "lblTotalCon", "lblScoreToWinCon", "imgConcentration"},
};

// The values each page shows for a match, a miss and the start, as the score counts them.
struct PageValues {
  const char* start;
  const char* eachMatch;
  const char* eachMiss;
};
constexpr PageValues kValues[] = {{"-52", "10", "-2"}, {"-52", "15", "-1"}, {"-52", "10", "0"}, {"-52", "7", "-1"}};

QLabel* named(QWidget* parent, const char* name, const QString& text = {}) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  return label;
}

QString number(int n) { return QString::number(n); }

// One "count x each = total" row of the score box.
void addProductRow(QGridLayout* grid, int row, const char* caption, QLabel* count, QLabel* each, QLabel* total) {
  grid->addWidget(new QLabel(caption, grid->parentWidget()), row, 0);
  grid->addWidget(count, row, 1, Qt::AlignRight);
  grid->addWidget(new QLabel("x", grid->parentWidget()), row, 2);
  grid->addWidget(each, row, 3, Qt::AlignRight);
  grid->addWidget(new QLabel("=", grid->parentWidget()), row, 4);
  grid->addWidget(total, row, 5, Qt::AlignRight);
}

}  // namespace

QPixmap memoryResultPicture(bool won) {
  QPixmap picture(kPictureWidth, kPictureHeight);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor colour = won ? QColor(0, 160, 0) : QColor(200, 0, 0);
  painter.setPen(QPen(colour.darker(140), 2));
  painter.setBrush(colour);
  painter.drawRoundedRect(QRectF(1, 1, kPictureWidth - 2, kPictureHeight - 2), 8, 8);
  return picture;
}

TfrmMemoryEnd::TfrmMemoryEnd(QWidget* owner) : QDialog(owner) {
  setObjectName("frmMemoryEnd");
  auto* layout = new QVBoxLayout(this);
  Notebook1 = new QStackedWidget(this);
  Notebook1->setObjectName("Notebook1");
  for (size_t p = 0; p < pages.size(); ++p) {
    const PageNames& names = kPages[p];
    auto* page = new QWidget(Notebook1);
    page->setObjectName(names.page);
    auto* pageLayout = new QVBoxLayout(page);
    Page& labels = pages[p];
    if (p == 0) {
      labels.grid = named(page, "lblGrid", "Grid: 6 x 4 ");
      pageLayout->addWidget(labels.grid);
    }
    auto* values = new QGroupBox(page);
    auto* valueGrid = new QGridLayout(values);
    valueGrid->addWidget(new QLabel("For each match:", values), 0, 0);
    labels.eachMatch = named(values, names.eachMatch);
    valueGrid->addWidget(labels.eachMatch, 0, 1, Qt::AlignRight);
    valueGrid->addWidget(new QLabel("For each miss:", values), 1, 0);
    labels.eachMiss = named(values, names.eachMiss);
    valueGrid->addWidget(labels.eachMiss, 1, 1, Qt::AlignRight);
    pageLayout->addWidget(values);

    auto* score = new QGroupBox("Score ", page);
    auto* scoreGrid = new QGridLayout(score);
    scoreGrid->addWidget(new QLabel("Start:", score), 0, 0);
    labels.start = named(score, names.start);
    scoreGrid->addWidget(labels.start, 0, 5, Qt::AlignRight);
    labels.matches = named(score, names.matches);
    labels.eachMatch2 = named(score, names.eachMatch2);
    labels.totMatches = named(score, names.totMatches);
    addProductRow(scoreGrid, 1, "Matches:", labels.matches, labels.eachMatch2, labels.totMatches);
    labels.misses = named(score, names.misses);
    labels.eachMiss2 = named(score, names.eachMiss2);
    labels.totMisses = named(score, names.totMisses);
    addProductRow(scoreGrid, 2, "Misses", labels.misses, labels.eachMiss2, labels.totMisses);
    scoreGrid->addWidget(new QLabel("(Score to win:", score), 3, 0, 1, 3);
    labels.scoreToWin = named(score, names.scoreToWin);
    scoreGrid->addWidget(labels.scoreToWin, 3, 3, 1, 3);
    auto* totalCaption = new QLabel("Total:", score);
    labels.total = named(score, names.total);
    QFont bold = labels.total->font();
    bold.setBold(true);
    totalCaption->setFont(bold);
    labels.total->setFont(bold);
    scoreGrid->addWidget(totalCaption, 4, 0);
    scoreGrid->addWidget(labels.total, 4, 5, Qt::AlignRight);
    labels.picture = named(score, names.picture);
    labels.picture->setFixedSize(kPictureWidth, kPictureHeight);
    scoreGrid->addWidget(labels.picture, 4, 6);
    pageLayout->addWidget(score);
    Notebook1->addWidget(page);
  }
  layout->addWidget(Notebook1);
  btnOK = new QPushButton("OK", this);
  btnOK->setObjectName("btnOK");
  btnOK->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnOK);
  buttons->addStretch();
  layout->addLayout(buttons);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  FormCreate();
}

void TfrmMemoryEnd::FormCreate() {
  for (size_t p = 0; p < pages.size(); ++p) {
    Page& labels = pages[p];
    labels.start->setText(kValues[p].start);
    for (QLabel* label : {labels.eachMatch, labels.eachMatch2}) label->setText(kValues[p].eachMatch);
    for (QLabel* label : {labels.eachMiss, labels.eachMiss2}) label->setText(kValues[p].eachMiss);
  }
}

void TfrmMemoryEnd::showResult(const rules::MemoryResult& result) {
  won_ = result.won;
  setWindowTitle(result.won ? "Game Won" : "Game Lost");
  const size_t p = static_cast<size_t>(result.page) < pages.size() ? static_cast<size_t>(result.page) : 0;
  Notebook1->setCurrentIndex(static_cast<int>(p));
  Page& labels = pages[p];
  labels.matches->setText(number(result.matches));
  labels.misses->setText(number(result.misses));
  labels.totMatches->setText(number(result.matches * result.eachMatch));
  // A miss costs nothing in Forget me not: its product is always 0.
  labels.totMisses->setText(number(result.misses * result.eachMiss));
  labels.total->setText(number(result.total));
  labels.scoreToWin->setText(number(result.scoreToWin) + ")");
  if (labels.grid && !result.gridCaption.empty()) labels.grid->setText(QString::fromStdString(result.gridCaption));
}

void TfrmMemoryEnd::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  const QPixmap picture = memoryResultPicture(won_);
  pages[static_cast<size_t>(Notebook1->currentIndex())].picture->setPixmap(picture);
}

void TfrmMain::showMemoryResult(const rules::MemoryResult& result) {
  const std::unique_ptr<TfrmMemoryEnd> window = controls::C_TAdvancedForm::Create<TfrmMemoryEnd>(this);
  window->showResult(result);
  fnShowModal(*window);
  fnUpdateMainWindows();
}

}  // namespace ui
