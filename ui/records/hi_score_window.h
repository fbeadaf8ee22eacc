#pragma once
// The hi-score window: the 20 best results of a game, chosen from the list of every game. Opened
// by the player (Hi-Scores command, statistics window) or after a result that entered the table,
// then on the new row with a congratulation as caption and the "Don't show" command.
#include <string_view>

#include "ui/records/hi_score_frame.h"

namespace ui {

class TfrmHiScore : public HiScoreFrame {
  Q_OBJECT
 public:
  explicit TfrmHiScore(QWidget* owner);

  // The game to show, replacing the game in play.
  void setGame(int gameId) { gameId_ = gameId; }
  void m_ShowTable() override;

  QListWidget* lsbGames = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  int gameId_ = -1;
};

// Shows the window modally: by the player or after a new entry (see fnShowHiScoreFrame); a game
// id of 0 or more is the game shown.
void fnShowHiScores(QWidget* owner, bool byUser, int place, std::string_view message, int gameId);

}  // namespace ui
