#include "ui/records/game_information.h"

#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/game_model.h"
#include "model/rule_table.h"
#include "model/settings_record.h"
#include "model/text_helpers.h"
#include "platform/core/text.h"
#include "records/hi_scores.h"
#include "records/maintenance.h"
#include "records/statistics.h"

namespace ui {
namespace {

struct Best {
  std::string score, time, date, player;
};

std::string field(const std::string& entry, int first, int last) {
  const auto from = static_cast<size_t>(first - 1);
  return from < entry.size() ? entry.substr(from, static_cast<size_t>(last - first + 1)) : std::string();
}

bool hasScore(const std::string& entry) { return !model::fnTrimRight(field(entry, 1, 6)).empty(); }

Best bestOf(const std::string& entry) {
  Best best;
  best.score = model::fnTrimLeft(model::fnTrimRight(field(entry, 1, 6)));
  if (best.score == "0") best.score.clear();
  int seconds = 0;
  if (model::parseDecimal(field(entry, 8, 13), seconds)) best.time = model::fnSecondsToTime(seconds, 1);
  const QDate day = QDate::fromString(QString::fromLatin1(field(entry, 15, 22).c_str()), "yyyyMMdd");
  if (day.isValid()) best.date = platform::toBytes(QLocale::system().toString(day, QLocale::ShortFormat));
  best.player = model::fnTrimRight(field(entry, 33, 62));
  return best;
}

}  // namespace

Shares fnShares(int won, int lost) {
  const int total = won + lost;
  if (total <= 0) return {};
  const int n = static_cast<int>(won * 100.0 / total + 0.5);
  return {"(" + std::to_string(n) + "%)", "(" + std::to_string(100 - n) + "%)"};
}

TfrmAboutGame::TfrmAboutGame(QWidget* owner) : QDialog(owner) {
  setObjectName("frmAboutGame");
  setWindowTitle("Game information");
  resize(326, 239);
  const int gameId = model::fnGetSettingInteger(model::Setting::GameId, 4, -1);
  const std::string player = model::fnGetSetting(model::Setting::UserName, 30);
  Best mine, best;
  if (gameId >= 0) {
    setWindowTitle(platform::fromBytes(model::MainGame().GameNameOf(gameId)));
    records::HiScoreTable table;
    if (records::fnReadHiScores(true, gameId, model::fnGetSetting(model::Setting::ScoringCode, 2), table)) {
      for (const std::string& entry : table)
        if (hasScore(entry) && model::fnTrimRight(field(entry, 33, 62)) == player) {
          mine = bestOf(entry);
          break;
        }
      if (!table.empty() && hasScore(table.front())) best = bestOf(table.front());
    }
  }
  const records::StatisticsRecord own = records::fnReadGameStatistics(gameId, player).record;
  int allWon = 0, allLost = 0;
  for (const std::string& name : records::fnReadPlayers()) {
    const records::StatisticsRecord r = records::fnReadGameStatistics(gameId, name).record;
    allWon += r.won;
    allLost += r.lost;
  }
  std::string chance;
  const std::array<int, 9> rules = model::fnReadGameRules(gameId, {517, 518, 0, 0, 0, 0, 0, 0, 0});
  // A game the catalogue does not hold reads -99: no chance is known then.
  if (rules[0] > 0 && rules[1] > 0) chance = "about " + std::to_string(rules[0]) + " in " + std::to_string(rules[1]);

  auto* layout = new QVBoxLayout(this);
  auto addGroup = [this, layout](const QString& title, const std::vector<std::pair<const char*, std::pair<const char*, std::string>>>& rows) {
    auto* group = new QGroupBox(title, this);
    auto* grid = new QGridLayout(group);
    int r = 0;
    for (const auto& [caption, value] : rows) {
      grid->addWidget(new QLabel(caption, group), r, 0);
      auto* shown = new QLabel(platform::fromBytes(value.second), group);
      shown->setObjectName(value.first);
      grid->addWidget(shown, r++, 1);
    }
    layout->addWidget(group);
  };
  const Shares ownShares = fnShares(own.won, own.lost), allShares = fnShares(allWon, allLost);
  addGroup("Current player:   " + platform::fromBytes(player + " "),
           {{"Total:", {"lblCUTotalPlayed", std::to_string(own.won + own.lost)}},
            {"Won:", {"lblCUGamesWon", std::to_string(own.won) + " " + ownShares.won}},
            {"Lost:", {"lblCUGamesLosses", std::to_string(own.lost) + " " + ownShares.lost}},
            {"Best score:", {"lblCUPoints", mine.score}},
            {"Best time:", {"lblCUTime", mine.time}},
            {"Date:", {"lblCUDate", mine.date}}});
  addGroup("Global ", {{"Total:", {"lblGloTotalPlayed", std::to_string(allWon + allLost)}},
                       {"Won:", {"lblGloGamesWon", std::to_string(allWon) + " " + allShares.won}},
                       {"Lost:", {"lblGloGamesLosses", std::to_string(allLost) + " " + allShares.lost}},
                       {"Best score:", {"lblPoints", best.score}},
                       {"Best time:", {"lblTime", best.time}},
                       {"Date:", {"lblDate", best.date}},
                       {"Player:", {"lblPlayerHiScores", best.player}},
                       {"Chance of winning:", {"lblChanceWin", chance}}});
  auto* close = new QPushButton("Close", this);
  close->setObjectName("btnCancel");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(close);
  layout->addLayout(buttons);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

QLabel* TfrmAboutGame::label(const char* name) const { return findChild<QLabel*>(name); }

}  // namespace ui
