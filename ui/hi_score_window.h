#pragma once
// The hi-score window: the 20 best results of a game, chosen from the list of every game. Opened
// by the player (Hi-Scores command, statistics window) or after a result that entered the table,
// then on the new row with a congratulation as caption and the "Don't show" command.
#include <QDialog>
#include <string>
#include <string_view>

class QLabel;
class QListWidget;
class QMenu;
class QAction;
class QPushButton;

namespace controls {
class TSortGrid;
}

namespace ui {

class TfrmHiScore : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmHiScore(QWidget* owner);

  // The game to show (replacing the game in play) and a caption shown once instead of the usual.
  void setGame(int gameId) { gameId_ = gameId; }
  void setOneTimeCaption(std::string caption) { caption_ = std::move(caption); }
  void setNewEntry(bool entry);
  // Reads the selected game's table into the grid.
  void m_ShowTable();

  controls::TSortGrid* slScores = nullptr;
  QListWidget* lsbGames = nullptr;
  QLabel* imgScore = nullptr;
  QLabel* imgNewScore = nullptr;
  QPushButton* btnOK = nullptr;
  QMenu* popup = nullptr;
  QAction* mnuDontShow = nullptr;
  QAction* mnuSepDontShow = nullptr;
  QAction* mnuClearScores = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  int gameId_ = -1;
  std::string caption_;
};

// Shows the window modally: by the player (sound "Hi-Scor") or after a new entry (sound "Scores",
// the "Don't show" command); the row of `place` (0-based) is selected; a game id of 0 or more is
// the game shown; a non-empty message is the caption once.
void fnShowHiScores(QWidget* owner, bool byUser, int place, std::string_view message, int gameId);

}  // namespace ui
