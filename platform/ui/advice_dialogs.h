#pragma once
// The two advice dialogs: an information notice with a picture and a confirmation with OK and
// (optionally) Cancel. Both carry the "Don't show this message box again" check box; what the
// player chose is read back after exec().
#include <QDialog>
#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QStackedWidget;

namespace platform {

class TfrmMsgAdvice : public QDialog {
  Q_OBJECT
 public:
  // Pages of the picture notebook.
  enum Page { ColorPage = 0, ScreenPage = 1 };

  explicit TfrmMsgAdvice(QWidget* parent = nullptr);
  void setMessage(const QString& text);
  void showPage(int page);
  bool dontShowAgain() const;
  // Runs after the dialog has closed and repainted itself (the main windows redraw).
  void setOnClosed(std::function<void()> onClosed) { onClosed_ = std::move(onClosed); }

  QStackedWidget* notebook() const { return notebook_; }
  QLabel* messageLabel() const { return lblMessage_; }
  QCheckBox* notDisplayBox() const { return chkNotDisplay_; }
  QPushButton* okButton() const { return btnOK_; }

 protected:
  void done(int result) override;

 private:
  QStackedWidget* notebook_;
  QLabel* lblMessage_;
  QCheckBox* chkNotDisplay_;
  QPushButton* btnOK_;
  std::function<void()> onClosed_;
};

class TfrmMsgAdviceOKCancel : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmMsgAdviceOKCancel(QWidget* parent = nullptr);
  void setMessage(const QString& text);
  // Without Cancel the OK button stands alone, centred.
  void setWithCancel(bool withCancel);
  bool dontShowAgain() const;
  // True only when OK closed the dialog.
  bool okPressed() const { return okFlag_; }
  void setOnClosed(std::function<void()> onClosed) { onClosed_ = std::move(onClosed); }

  QLabel* messageLabel() const { return lblMessage_; }
  QCheckBox* notDisplayBox() const { return chkNotDisplay_; }
  QPushButton* okButton() const { return btnOK_; }
  QPushButton* cancelButton() const { return btnCancel_; }

 protected:
  void done(int result) override;

 private:
  QLabel* lblMessage_;
  QCheckBox* chkNotDisplay_;
  QPushButton* btnOK_;
  QPushButton* btnCancel_;
  bool okFlag_ = false;
  std::function<void()> onClosed_;
};

}  // namespace platform
