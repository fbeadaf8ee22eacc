#pragma once
// The player's notes per game: a rich-text comment kept in the data folder as
// "Comments_" + game name + ".rtf", which exists only while the comment is not empty.
#include <QDialog>
#include <string>

class QComboBox;
class QPushButton;
class QTextEdit;
class QToolButton;

namespace ui {

// The comment file of a game: characters a file name cannot hold become "_".
std::string fnCommentFileName(std::string_view gameName);

class TfrmComments : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmComments(QWidget* owner = nullptr);
  void LoadComment();
  // False when the file could not be written (the player is told; the comment stays on screen).
  bool SaveComment();
  void cboGamesChange();
  void tbPlayerClick();
  void tbDateTimeClick();
  void tbGameNumberClick();
  void tbCancelClick();

  QComboBox* cboGames = nullptr;
  QTextEdit* rchEdit = nullptr;
  QToolButton* tbPlayer = nullptr;
  QToolButton* tbDateTime = nullptr;
  QToolButton* tbGameNumber = nullptr;
  QToolButton* tbCancel = nullptr;
  QToolButton* tbBold = nullptr;
  QToolButton* tbItalic = nullptr;
  QToolButton* tbUnderline = nullptr;
  QPushButton* btnClose = nullptr;

 protected:
  // Every way of closing saves the comment.
  void done(int result) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void appendLine(const QString& line);
  void markGames();
  void followSelectionStyle();
  std::string shownGame_;
};

}  // namespace ui
