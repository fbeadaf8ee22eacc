#pragma once
// The closer looks the statistics window opens: the session's and the streaks' counts of one
// game, the catalogue games won / not won / not played and over / under their reference chance,
// and the players compared on one game.
#include <QDialog>
#include <string>
#include <vector>

class QButtonGroup;

class QLabel;
class QListWidget;

namespace controls {
class C_TPieChart;
}

namespace ui {

// "Session statistics": the current-play counts of the player and game.
class TfrmStatSession : public QDialog {
  Q_OBJECT
 public:
  TfrmStatSession(QWidget* owner, int gameId, std::string player);
  QLabel* lblGraphSesWon = nullptr;
  QLabel* lblGraphSesLost = nullptr;
  QLabel* lblGraphSesTotal = nullptr;
  QLabel* lblGraphSesPercWon = nullptr;
  QLabel* lblGraphSesPercLost = nullptr;
  controls::C_TPieChart* pieWonLost = nullptr;
};

// "Sequences statistics": the best winning and longest losing streaks, and the current one.
class TfrmStatSequences : public QDialog {
  Q_OBJECT
 public:
  TfrmStatSequences(QWidget* owner, int gameId, std::string player);
  QLabel* lblGraphSerWon = nullptr;
  QLabel* lblGraphSerLost = nullptr;
  QLabel* lblSerCur = nullptr;
  QWidget* GraphSer = nullptr;
};

// "Statistics % Won" (reference empty) or "Statistics % Average Won" (with the reference table):
// three counts of the catalogue games, their percentages and three bars.
class TfrmStatTotals : public QDialog {
  Q_OBJECT
 public:
  TfrmStatTotals(QWidget* owner, std::string player, const std::vector<std::string>* reference);
  QLabel* counts[4] = {};    // won or over, not won or under, not played, total
  QLabel* percents[3] = {};
  QWidget* GraphSer = nullptr;
};

// "Players' statistics": the five best players of a game by won percentage, games won or
// average score.
class TfrmStatisOperat : public QDialog {
  Q_OBJECT
 public:
  TfrmStatisOperat(QWidget* owner, std::vector<std::string> players, int selectedGame);
  void fill();
  QListWidget* lsbGames = nullptr;
  QButtonGroup* rgbTypeVal = nullptr;
  QWidget* grafPlayer = nullptr;

 private:
  std::vector<std::string> players_;
};

}  // namespace ui
