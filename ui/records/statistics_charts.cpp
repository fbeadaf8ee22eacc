/*
 * Builds four dialogs that turn stored game statistics into labels, bar charts and a pie. Three of
 * them do all their work in the constructor: they lay out the widgets in the grid that frame()
 * returns, read the records once and write the results, so an open dialog does not follow later
 * changes. The players' comparison instead keeps its player list and runs fill() again whenever
 * another game or kind of value is picked. The widgets are children of their dialog, which deletes
 * them with itself.
 */
#include "ui/records/statistics_charts.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "controls/pie_chart.h"
#include "model/game_catalogue.h"
#include "model/game_model.h"
#include "model/text_helpers.h"
#include "platform/core/text.h"
#include "records/record_files.h"
#include "records/statistics.h"
#include "ui/records/record_views.h"

namespace ui {
namespace {

constexpr unsigned kGreen = 0x99FF66;   // RGB(153,255,102)
constexpr unsigned kRed = 0xFF794B;     // RGB(255,121,75)
constexpr unsigned kYellow = 0xFFFF99;  // RGB(255,255,153)

// The object name is copied into the label, so a caller may pass the characters of a temporary
// string.
QLabel* value(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return label;
}

// A group with caption rows and a "Close" button under it; returns the group's grid.
QGridLayout* frame(QDialog& dialog, const char* title, const char* group) {
  // The window title names the whole dialog, while the group caption heads only the box that holds
  // the grid. The box takes all the stretch, so the button row keeps its height when the dialog
  // grows.
  dialog.setWindowTitle(title);
  auto* layout = new QVBoxLayout(&dialog);
  auto* box = new QGroupBox(group, &dialog);
  auto* grid = new QGridLayout(box);
  layout->addWidget(box, 1);
  auto* close = new QPushButton("Close", &dialog);
  close->setDefault(true);
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(close);
  layout->addLayout(row);
  QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::accept);
  return grid;
}

// A share of exactly 0 gives an empty text, so the label stays blank instead of showing a zero in
// parentheses.
QString shownPercent(double p) { return p != 0 ? fnPercentInParentheses(p) : QString(); }

double oneDecimal(double v) { return static_cast<int>(v * 10.0 + (v >= 0 ? 0.5 : -0.5)) / 10.0; }

}  // namespace

TfrmStatSession::TfrmStatSession(QWidget* owner, int gameId, std::string player) : QDialog(owner) {
  setObjectName("frmStatSession");
  QGridLayout* grid = frame(*this, "Session statistics", "Current session ");
  lblGraphSesWon = value(this, "lblGraphSesWon");
  lblGraphSesLost = value(this, "lblGraphSesLost");
  lblGraphSesTotal = value(this, "lblGraphSesTotal");
  lblGraphSesPercWon = value(this, "lblGraphSesPercWon");
  lblGraphSesPercLost = value(this, "lblGraphSesPercLost");
  const char* captions[] = {"Won:", "Lost:", "Total:"};
  QLabel* values[] = {lblGraphSesWon, lblGraphSesLost, lblGraphSesTotal};
  for (int r = 0; r < 3; ++r) {
    grid->addWidget(new QLabel(captions[r], this), r, 0);
    grid->addWidget(values[r], r, 1);
  }
  grid->addWidget(lblGraphSesPercWon, 0, 2);
  grid->addWidget(lblGraphSesPercLost, 1, 2);
  pieWonLost = new controls::C_TPieChart(this);
  pieWonLost->setFixedSize(90, 61);
  grid->addWidget(pieWonLost, 0, 3, 3, 1);
  const records::GameStatistics s = records::fnReadGameStatistics(gameId, player);
  const int won = s.currentPlayWon, lost = s.currentPlayLost;
  lblGraphSesWon->setText(QString::number(won));
  lblGraphSesLost->setText(QString::number(lost));
  lblGraphSesTotal->setText(QString::number(won + lost));
  const double pw = model::fnPercentWon(won, lost), pl = fnLostPercent(won, lost);
  // Both percentages are blank only when both are 0. With one of them above 0 the other is shown
  // too, even as a zero, unlike in shownPercent.
  const bool any = pw != 0 || pl != 0;
  lblGraphSesPercWon->setText(any ? fnPercentInParentheses(pw) : QString());
  lblGraphSesPercLost->setText(any ? fnPercentInParentheses(pl) : QString());
  // The pie takes a whole number, so the cast drops the fraction: 66.7 is drawn as 66.
  fnSetWonLostPie(*pieWonLost, static_cast<int>(pw));
}

TfrmStatSequences::TfrmStatSequences(QWidget* owner, int gameId, std::string player) : QDialog(owner) {
  setObjectName("frmStatSequences");
  QGridLayout* grid = frame(*this, "Sequences statistics", "Sequences ");
  lblGraphSerWon = value(this, "lblGraphSerWon");
  lblGraphSerLost = value(this, "lblGraphSerLost");
  lblSerCur = new QLabel("Current:", this);
  grid->addWidget(new QLabel("Won:", this), 0, 0);
  grid->addWidget(lblGraphSerWon, 0, 1);
  grid->addWidget(new QLabel("Lost:", this), 1, 0);
  grid->addWidget(lblGraphSerLost, 1, 1);
  grid->addWidget(lblSerCur, 2, 0, 1, 2);
  GraphSer = fnMakeBarChart(this, true);
  GraphSer->setMinimumSize(160, 90);
  grid->addWidget(GraphSer, 0, 2, 3, 1);
  const records::StatisticsRecord r = records::fnReadGameStatistics(gameId, player).record;
  lblGraphSerWon->setText(QString::number(r.bestWinStreak));
  lblGraphSerLost->setText(QString::number(r.longestLossStreak));
  // Values and colours are matched by position: the losing streak comes first in red, the winning
  // streak second in green.
  fnSetBars(*GraphSer, {static_cast<double>(r.longestLossStreak), static_cast<double>(r.bestWinStreak)}, {kRed, kGreen});
  // A running winning streak is looked at first. When neither streak is above 0, the label keeps
  // the bare "Current:" it was made with.
  if (r.currentWinStreak > 0) lblSerCur->setText("Current: " + QString::number(r.currentWinStreak) + " Won");
  else if (r.currentLossStreak > 0) lblSerCur->setText("Current: " + QString::number(r.currentLossStreak) + " Lost");
}

// Counts each catalogue game once as first, second or not played. The pointer alone picks the
// mode: null splits the played games by won or not won, and a table, even one without lines,
// splits them by their reference chance.
TfrmStatTotals::TfrmStatTotals(QWidget* owner, std::string player, const std::vector<std::string>* reference)
    : QDialog(owner) {
  const bool average = reference != nullptr;
  setObjectName(average ? "frmStatTotAverage" : "frmStatTotWon");
  QGridLayout* grid = average ? frame(*this, "Statistics % Average Won", "Total Solitaires - Chance of Winning ")
                              : frame(*this, "Statistics % Won", "Total Solitaires - Won / Lost ");
  const char* captions[2][4] = {{"Games Won:", "Games not Won:", "Not Played", "Total:"},
                                {"Over the Average:", "Under the Average:", "Not Played:", "Total:"}};
  for (int r = 0; r < 4; ++r) {
    grid->addWidget(new QLabel(captions[average ? 1 : 0][r], this), r, 0);
    counts[r] = value(this, ("count" + std::to_string(r)).c_str());
    grid->addWidget(counts[r], r, 1);
    if (r < 3) {
      percents[r] = value(this, ("percent" + std::to_string(r)).c_str());
      grid->addWidget(percents[r], r, 2);
    }
  }
  GraphSer = fnMakeBarChart(this, false);
  GraphSer->setMinimumSize(420, 160);
  grid->addWidget(GraphSer, 0, 3, 4, 1);
  const model::TMainGame& game = model::MainGame();
  int first = 0, second = 0, notPlayed = 0;
  for (size_t k = 0; k < game.GameCatalogue.size(); ++k) {
    const records::StatisticsRecord r =
        records::fnReadGameStatistics(model::fnCatalogueLineId(game.GameCatalogue[k]), player).record;
    // Games without a result are set apart first, so they never count as lost or as under the
    // average.
    if (r.won + r.lost == 0) {
      ++notPlayed;
    } else if (!average) {
      // One win is enough: a game won once and lost fifty times still counts as won.
      r.won > 0 ? ++first : ++second;
    } else {
      double ref = 0;
      // Line k of the table belongs to catalogue game k, so both must keep the same order. A
      // missing or short line leaves the reference at 0, which puts the game over the average.
      if (k < reference->size() && (*reference)[k].size() >= 20) {
        // The line starts with two fields of ten characters, games won and games played. The
        // losses are the difference: 30 won of 120 played gives 90 lost, a chance of 25 percent.
        const int rw = std::atoi((*reference)[k].substr(0, 10).c_str());
        const int rp = std::atoi((*reference)[k].substr(10, 10).c_str());
        ref = model::fnPercentWon(rw, rp - rw);
      }
      // A player who exactly meets the reference counts as over it.
      model::fnPercentWon(r.won, r.lost) >= ref ? ++first : ++second;
    }
  }
  const int values[] = {first, second, notPlayed, first + second + notPlayed};
  for (int r = 0; r < 4; ++r) counts[r]->setText(QString::number(values[r]));
  // The won/lost helper serves here for shares of the whole catalogue by passing all the other
  // games as losses: 30, 20 and 70 games make the first share 30 of 120.
  const double p0 = model::fnPercentWon(first, second + notPlayed);
  const double p1 = model::fnPercentWon(second, first + notPlayed);
  // The last share is what the other two leave of 100, so the three shown figures add up. An empty
  // catalogue gives 0 rather than a remainder.
  const double p2 = values[3] == 0 ? 0.0 : oneDecimal(100.0 - p0 - p1);
  percents[0]->setText(shownPercent(p0));
  percents[1]->setText(shownPercent(p1));
  percents[2]->setText(shownPercent(p2));
  // Each bar is named with its count: a count of 1 beside 120 games not played is no more than a line.
  const char* names[2][3] = {{"Won", "Not won", "Not played"}, {"Over", "Under", "Not played"}};
  std::vector<QString> labels;
  for (int r = 0; r < 3; ++r) labels.push_back(QString("%1 %2").arg(names[average ? 1 : 0][r]).arg(values[r]));
  fnSetBars(*GraphSer, {static_cast<double>(first), static_cast<double>(second), static_cast<double>(notPlayed)},
            {kGreen, kRed, kYellow}, labels);
}

TfrmStatisOperat::TfrmStatisOperat(QWidget* owner, std::vector<std::string> players, int selectedGame)
    : QDialog(owner), players_(std::move(players)) {
  setObjectName("frmStatisOperat");
  setWindowTitle("Players' statistics");
  auto* layout = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  auto* gameLabel = new QLabel("&Game:", this);
  lsbGames = new QListWidget(this);
  gameLabel->setBuddy(lsbGames);
  left->addWidget(gameLabel);
  left->addWidget(lsbGames, 1);
  auto* box = new QGroupBox("Series values ", this);
  auto* bl = new QVBoxLayout(box);
  rgbTypeVal = new QButtonGroup(box);
  const char* choices[] = {"% Games &won", "&Num. Games Won", "&Average score"};
  for (int i = 0; i < 3; ++i) {
    auto* choice = new QRadioButton(choices[i], box);
    choice->setChecked(i == 0);
    // The button's id is its position, and fill() reads it as the kind of value: 0 percentage won,
    // 1 games won, 2 average score.
    rgbTypeVal->addButton(choice, i);
    bl->addWidget(choice);
  }
  left->addWidget(box);
  layout->addLayout(left);
  auto* right = new QVBoxLayout;
  grafPlayer = fnMakeBarChart(this, false);
  grafPlayer->setMinimumSize(300, 220);
  right->addWidget(grafPlayer, 1);
  auto* ok = new QPushButton("OK", this);
  right->addWidget(ok, 0, Qt::AlignRight);
  layout->addLayout(right, 1);
  model::StringList names;
  model::MainGame().AllGameNames(names);
  for (const std::string& name : names) lsbGames->addItem(platform::fromBytes(model::fnTrimRight(name)));
  // Clamping turns -1 or a row past the end into a valid one. With no games at all the row is 0
  // but no item becomes current, and fill() returns at once.
  lsbGames->setCurrentRow(std::clamp(selectedGame, 0, std::max(0, lsbGames->count() - 1)));
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  // Connected after the starting row is set, so the chart is first drawn by the single call below.
  connect(lsbGames, &QListWidget::currentRowChanged, this, [this] { fill(); });
  connect(rgbTypeVal, &QButtonGroup::idClicked, this, [this] { fill(); });
  fill();
}

// Ranks all players on the chosen game and draws the best five. Each call reads every player's
// record again.
void TfrmStatisOperat::fill() {
  if (!lsbGames->currentItem()) return;
  // The game is found by its shown name, whose trailing blanks were trimmed when the list was
  // filled.
  const int gameId = model::MainGame().GameIdOfName(platform::toBytes(lsbGames->currentItem()->text()));
  const int kind = rgbTypeVal->checkedId();
  std::vector<std::pair<long long, size_t>> ranked;  // value, index in the player list
  for (size_t i = 0; i < players_.size(); ++i) {
    const records::StatisticsRecord r = records::fnReadGameStatistics(gameId, players_[i]).record;
    const int played = r.won + r.lost;
    // Games won is the starting value and stays for kind 1; the other kinds replace it.
    long long v = r.won;
    // Rounded to a whole percent: 2 won of 3 gives 66.67, then 67. A player without games gets 0
    // but is still ranked.
    if (kind == 0) v = played == 0 ? 0 : static_cast<long long>(r.won * 100.0 / played + 0.5);
    // The average loses its fraction: 100 points over 3 games gives 33.
    if (kind == 2) v = played == 0 ? 0 : r.totalScore / played;
    ranked.emplace_back(v, i);
  }
  // Sorted upwards and read from the back below, so among equal values the player later in the
  // list comes first.
  std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  static const unsigned kRankColors[] = {0xCCFFCC, 0xFFDB9D, 0xDEFFFF, 0xFFCCFF, 0xFFFF99};
  std::vector<double> values;
  std::vector<unsigned> colors;
  std::vector<QString> labels;
  // The limit of five also keeps the index inside kRankColors. Colours go with the rank, not the
  // player, so a player's colour can change with the game.
  for (auto it = ranked.rbegin(); it != ranked.rend() && values.size() < 5; ++it) {
    colors.push_back(kRankColors[values.size()]);
    values.push_back(static_cast<double>(it->first));
    labels.push_back(platform::fromBytes(players_[it->second].substr(0, 10)));
  }
  fnSetBars(*grafPlayer, values, colors, labels);
}

}  // namespace ui
