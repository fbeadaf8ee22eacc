#pragma once
// The series hi-score window: the 20 best results of a series, chosen from the list of every
// series (the player's and the built-in ones). Opened by the Series Hi-Scores command, the
// Series Manager and the standings, or after a finished series entered the table.
#include <string_view>
#include <vector>

#include "ui/records/hi_score_frame.h"

namespace ui {

class TfrmSeriesHiScore : public HiScoreFrame {
  Q_OBJECT
 public:
  explicit TfrmSeriesHiScore(QWidget* owner);

  // The series to show; without one the series in play, else the first of the list.
  void setSeries(int series) { series_ = series; }
  void m_ShowTable() override;

  QListWidget* lsbSeries = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  int series_ = -1;
  std::vector<int> numbers_;  // parallel to the list
};

// Shows the window modally (see fnShowHiScoreFrame); a series number of 0 or more is the series
// shown.
void fnShowSeriesHiScores(QWidget* owner, bool byUser, int place, std::string_view message, int series);

// The Series Hi-Scores command: the statistics-disabled message, or the window on `series`.
void fnSeriesHiScoresCommand(QWidget* owner, int series);

}  // namespace ui
