#pragma once
// Multi-player mode: the dialog that chooses two or three players who take turns at the table,
// and the window of their counters since the mode started.
#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace controls {
class TSortGrid;
}

namespace ui {

class TfrmMultiPlayersMode : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmMultiPlayersMode(QWidget* owner = nullptr);
  // Runs after the choice is stored and the mode is on: the new game and the menu items.
  std::function<void()> onPlay;
  void btnOKClick();
  void rgNumPlayersClick();

  QComboBox* cboPlayer1 = nullptr;
  QComboBox* cboPlayer2 = nullptr;
  QComboBox* cboPlayer3 = nullptr;
  QLabel* lblPlayer3 = nullptr;
  QCheckBox* chkSameGameNumber = nullptr;
  QRadioButton* rbTwoPlayers = nullptr;
  QRadioButton* rbThreePlayers = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;
};

class TfrmMultiPlayersStatistics : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmMultiPlayersStatistics(QWidget* owner = nullptr);
  controls::TSortGrid* slScores = nullptr;
};

// Asks "Quit Multi-Player Mode?"; OK ends the mode (the counters are kept). True when it ended.
bool fnQuitMultiPlayerMode();

}  // namespace ui
