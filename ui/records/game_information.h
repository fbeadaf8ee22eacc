#pragma once
// "Game information": the player's and everybody's results and best scores in the game in play.
#include <QDialog>
#include <string>

class QLabel;

namespace ui {

// The won and lost shares of a total, as "(n%)" texts; both empty for no games.
struct Shares {
  std::string won, lost;
};
Shares fnShares(int won, int lost);

class TfrmAboutGame : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmAboutGame(QWidget* owner = nullptr);
  QLabel* label(const char* name) const;
};

}  // namespace ui
