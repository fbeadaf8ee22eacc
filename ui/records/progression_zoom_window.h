#pragma once
// "Progression % Won - Zoom": the progression chart of one game or of every game, larger, over a
// chosen range of months, with more points when not fitted to the screen, scrolled and zoomed.
#include <QDialog>
#include <string>
#include <vector>


class QCheckBox;
class QComboBox;
class QPushButton;
class QScrollBar;

namespace ui {

class TfrmStatisProgression : public QDialog {
  Q_OBJECT
 public:
  // The chart is filled here from the player's records (30 points, every month); `gameId` -1
  // is every game.
  TfrmStatisProgression(QWidget* owner, std::string player, int gameId);

  // Draws the chosen range; false (and the chart as it was) when the start is after the end.
  bool redraw();
  const std::vector<std::string>& months() const { return months_; }

  QComboBox* cboStart = nullptr;
  QComboBox* cboEnd = nullptr;
  QCheckBox* chkAllValues = nullptr;
  QCheckBox* chkFitToScreen = nullptr;
  QScrollBar* sbScrollbar = nullptr;
  QPushButton* btnZoomMin = nullptr;
  QPushButton* btnZoomPlus = nullptr;
  QWidget* GraphProgressionGame = nullptr;

 private:
  void applyAllValues();
  void applyFitToScreen();

  std::string player_;
  int gameId_;
  std::vector<std::string> months_;  // "YYYYMM" from the first to the last plotted month
};

}  // namespace ui
