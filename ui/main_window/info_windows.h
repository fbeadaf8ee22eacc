#pragma once
// The program's informational windows: the tip of the day, the About box and the newsletter
// invitation with its subscription form.
#include <QDialog>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace ui {

inline constexpr int kTipCount = 28;
// The tip of a page (0 .. 27).
const char* fnTipText(int page);
// The product's web host, mail box and page names.
inline constexpr const char* kProductWeb = "www.kavelund.example";
inline constexpr const char* kNewsletterMailbox = "newsletter@kavelund.example";

class TfrmTips : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmTips(QWidget* owner = nullptr);
  ~TfrmTips() override;
  int page() const;
  void btnNextClick();
  void btnPreviousClick();

  QStackedWidget* Notebook1 = nullptr;
  QCheckBox* chkStartup = nullptr;
  QPushButton* btnPrevious = nullptr;
  QPushButton* btnNext = nullptr;
  QPushButton* btnClose = nullptr;
};

class TfrmAbout : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmAbout(QWidget* owner = nullptr);
  QPushButton* btnNewsletter = nullptr;
  QPushButton* btnOK = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
};

class TfrmNews : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmNews(QWidget* owner = nullptr);
  QCheckBox* chkNotDisplay = nullptr;
  QPushButton* btnSend = nullptr;
  QPushButton* btnCancel = nullptr;
};

class TfrmNews2 : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmNews2(QWidget* owner = nullptr);
  void btnOKClick();
  QLineEdit* edtName = nullptr;
  QLineEdit* edtEmail = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;
};

// The subscription mail's address and query: the subject names the player and the address,
// percent-encoded so that nothing typed can add fields to the mail.
std::string fnNewsletterMailLink(std::string_view name, std::string_view email);

}  // namespace ui
