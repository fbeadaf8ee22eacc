#pragma once
// The result window of the memory games (Pairs, Ace-To-King, Forget me not, Concentration): the
// points a match and a miss are worth, the counts of the game just ended, their products and the
// total, with a green (won) or red (lost) picture beside the total. One page a game; the page of
// the game in play is shown.
#include <QDialog>
#include <array>

#include "rules/memory_families.h"

class QLabel;
class QStackedWidget;
class QPushButton;

namespace ui {

class TfrmMemoryEnd : public QDialog {
 public:
  explicit TfrmMemoryEnd(QWidget* owner);

  // Selects the page of the result and fills it; sets the caption and the won flag.
  void showResult(const rules::MemoryResult& result);
  bool won() const { return won_; }

  // The labels of one page, named as the page names them ("lblMatches", "lblMatchesCon", ...).
  struct Page {
    QLabel* eachMatch = nullptr;
    QLabel* eachMatch2 = nullptr;
    QLabel* eachMiss = nullptr;
    QLabel* eachMiss2 = nullptr;
    QLabel* start = nullptr;
    QLabel* matches = nullptr;
    QLabel* misses = nullptr;
    QLabel* totMatches = nullptr;
    QLabel* totMisses = nullptr;
    QLabel* total = nullptr;
    QLabel* scoreToWin = nullptr;
    QLabel* picture = nullptr;
    QLabel* grid = nullptr;  // Pairs only
  };
  QStackedWidget* Notebook1 = nullptr;
  std::array<Page, 4> pages{};
  QPushButton* btnOK = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FormCreate();
  bool won_ = false;
};

// A picture of the result: a green bar for a won game, a red one for a lost game (61 x 37).
QPixmap memoryResultPicture(bool won);

}  // namespace ui
