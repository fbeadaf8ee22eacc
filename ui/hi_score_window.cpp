#include "ui/hi_score_window.h"

#include <QAction>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/sort_grid.h"
#include "model/game_model.h"
#include "model/settings_record.h"
#include "model/sounds.h"
#include "model/text_helpers.h"
#include "platform/core/text.h"
#include "records/hi_scores.h"
#include "ui/game_trees.h"
#include "ui/modal.h"

namespace ui {
namespace {

constexpr int kPlaces = 20;
constexpr int kScoringCode = 120;   // settings record 120/2
constexpr int kSoundHiScores = 171; // 171/1
constexpr int kSoundNewScore = 174; // 174/1

std::string column(std::string_view value, size_t from, size_t count) {
  return from - 1 < value.size() ? std::string(value.substr(from - 1, count)) : std::string();
}

std::string shortDate(std::string_view yyyymmdd) {
  const QDate date = QDate::fromString(QString::fromLatin1(yyyymmdd.data(), static_cast<int>(yyyymmdd.size())), "yyyyMMdd");
  return date.isValid() ? platform::toBytes(QLocale().toString(date, QLocale::ShortFormat)) : std::string();
}

}  // namespace

TfrmHiScore::TfrmHiScore(QWidget* owner) : QDialog(owner) {
  setObjectName("frmHiScore");
  setWindowTitle("Hi-Scores");
  gameId_ = model::fnGetSettingInteger(model::Setting::GameId, 4, -1);
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  imgScore = new QLabel(this);
  imgScore->setPixmap(libraryIcon("TB_HISCORE").pixmap(32, 32));
  imgNewScore = new QLabel(this);
  imgNewScore->setPixmap(libraryIcon("TB_STAT").pixmap(32, 32));
  top->addWidget(imgScore);
  top->addWidget(imgNewScore);
  auto* gameLabel = new QLabel("&Game:", this);
  lsbGames = new QListWidget(this);
  lsbGames->setObjectName("lsbGames");
  gameLabel->setBuddy(lsbGames);
  auto* games = new QVBoxLayout;
  games->addWidget(gameLabel);
  games->addWidget(lsbGames);
  top->addLayout(games, 1);
  layout->addLayout(top);
  slScores = new controls::TSortGrid(this);
  slScores->setObjectName("slScores");
  slScores->SetColCount(7);
  slScores->SetRowCount(kPlaces + 1);
  slScores->m_CellsAlignment = "LLRLLLL";
  slScores->setMinimumSize(560, 330);
  layout->addWidget(slScores, 1);
  btnOK = new QPushButton("OK", this);
  btnOK->setDefault(true);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  bottom->addWidget(btnOK);
  layout->addLayout(bottom);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(lsbGames, &QListWidget::currentRowChanged, this, [this] { m_ShowTable(); });

  popup = new QMenu(this);
  mnuDontShow = popup->addAction("&Don't show Hi-Scores dialog box again...", [] { records::fnDisableHiScoreEntryWindow(); });
  mnuSepDontShow = popup->addSeparator();
  mnuClearScores = popup->addAction("Clear values...");
  mnuClearScores->setEnabled(false);  // the record-maintenance windows come with their own work
  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, &QWidget::customContextMenuRequested, this, [this](QPoint at) { popup->popup(mapToGlobal(at)); });
  setNewEntry(false);
}

void TfrmHiScore::setNewEntry(bool entry) {
  imgScore->setVisible(!entry);
  imgNewScore->setVisible(entry);
  mnuDontShow->setVisible(entry);
  mnuSepDontShow->setVisible(entry);
}

void TfrmHiScore::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  const QSignalBlocker quiet(lsbGames);
  lsbGames->clear();
  model::StringList names;
  model::MainGame().AllGameNames(names);
  const std::string wanted = model::fnTrimRight(model::MainGame().GameNameOf(gameId_));
  for (const std::string& padded : names) {
    const std::string name = model::fnTrimRight(padded);
    lsbGames->addItem(platform::fromBytes(name));
    if (name == wanted) lsbGames->setCurrentRow(lsbGames->count() - 1);
  }
  m_ShowTable();
}

void TfrmHiScore::m_ShowTable() {
  QListWidgetItem* item = lsbGames->currentItem();
  if (!item) return;
  const std::string name = platform::toBytes(item->text());
  const int selected = slScores->Row();
  if (!caption_.empty()) {
    setWindowTitle(platform::fromBytes(caption_));
    caption_.clear();
  } else {
    setWindowTitle("Hi-Scores [" + item->text() + "]");
  }
  const char* headings[] = {"N.", "Player", "Score", "Time", "W/L", "Date", "Game number"};
  for (int c = 0; c < 7; ++c) slScores->SetCells(c, 0, headings[c]);
  records::HiScoreTable table;
  const int id = model::MainGame().GameIdOfName(name);
  if (id >= 0) records::fnReadHiScores(true, id, model::fnGetSetting(kScoringCode, 2), table);
  for (int r = 1; r <= kPlaces; ++r) {
    const std::string value = r - 1 < static_cast<int>(table.size()) ? table[static_cast<size_t>(r - 1)] : std::string();
    std::string score, time, date;
    if (!value.empty() && !records::fnIsBlankPlace(value)) {
      const std::string s = column(value, 1, 6), t = column(value, 8, 6);
      date = shortDate(column(value, 15, 8));
      if (model::fnIsAllDigits(s) && model::fnIsAllDigits(t) && !s.empty() && !t.empty() && !date.empty()) {
        score = std::to_string(std::stoi(s));
        time = model::fnSecondsToTime(std::stoll(t), 1);
      } else {
        date.clear();
      }
    }
    slScores->SetCells(0, r, model::fnZeroPad(r, 2) + ".");
    slScores->SetCells(1, r, model::fnTrimRight(column(value, 33, 30)));
    slScores->SetCells(2, r, score);
    slScores->SetCells(3, r, time);
    slScores->SetCells(4, r, model::fnTrimRight(column(value, 80, 4)));
    slScores->SetCells(5, r, date);
    slScores->SetCells(6, r, model::fnTrimRight(column(value, 64, 13)));
  }
  slScores->GoToCell(0, selected > 0 ? selected : 1);
}

void fnShowHiScores(QWidget* owner, bool byUser, int place, std::string_view message, int gameId) {
  TfrmHiScore window(owner);
  if (byUser) model::fnPlaySound("Hi-Scor", model::fnGetSetting(kSoundHiScores, 1) == "Y");
  else model::fnPlaySound("Scores", model::fnGetSetting(kSoundNewScore, 1) == "Y");
  window.setNewEntry(!byUser);
  if (gameId >= 0) window.setGame(gameId);
  if (!message.empty()) window.setOneTimeCaption(std::string(message));
  window.slScores->GoToCell(0, place + 1);
  fnShowModal(window);
}

}  // namespace ui
