#pragma once
// The question shown when the program closes during a game: hold the game for the next start,
// exit and post a loss, or go on playing.
#include <QDialog>

namespace ui {

class TfrmHoldAndExit : public QDialog {
  Q_OBJECT
 public:
  enum class Choice { Hold, Exit, Cancel };
  explicit TfrmHoldAndExit(QWidget* owner = nullptr);
  Choice choice() const { return choice_; }
  // True when the player chose Cancel: the program keeps running.
  bool HoldExitCancelled() const { return choice_ == Choice::Cancel; }

 private:
  Choice choice_ = Choice::Cancel;
};

}  // namespace ui
