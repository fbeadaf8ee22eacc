#include "platform/ui/advice_dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStyle>
#include <algorithm>
#include <initializer_list>
#include <utility>

namespace platform {
namespace {

const char* const kNotDisplayCaption = "&Don't show this message box again";

// The dialogs are laid out at fixed places, as their pictures and texts were designed for.
void setupForm(QDialog* form, int width, int height) {
  form->setWindowTitle("Information");
  form->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  form->setFont(QFont("Tahoma", 8));
  form->setFixedSize(width, height);
  form->setModal(true);
}

QLabel* picture(QWidget* parent, QStyle::StandardPixmap which, int width, int height) {
  auto* label = new QLabel(parent);
  label->setAttribute(Qt::WA_TranslucentBackground);
  label->setAlignment(Qt::AlignCenter);
  label->setPixmap(parent->style()->standardIcon(which).pixmap(qMin(width, height) - 8));
  return label;
}

QLabel* makeMessageLabel(QWidget* parent, int x, int y, int width, int height) {
  auto* label = new QLabel(parent);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setGeometry(x, y, width, height);
  return label;
}

void centreOnScreen(QWidget* form) {
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    form->move(screen->availableGeometry().center() - form->rect().center());
}

// The places were designed for a smaller font: a text that needs more room gets it. The message
// takes the height of its lines (what lies below moves down) and the check box the width of its
// caption; the form grows with them and stays centred.
void fitTexts(QDialog* form, QSize designed, QLabel* message, int messageHeight, QCheckBox* check, int checkY,
              std::initializer_list<std::pair<QPushButton*, int>> buttons) {
  const int extra = std::max(0, message->heightForWidth(message->width()) - messageHeight);
  message->resize(message->width(), messageHeight + extra);
  const QSize box = check->sizeHint();
  check->setGeometry(check->x(), checkY + extra, std::max(check->width(), box.width()), std::max(check->height(), box.height()));
  for (const auto& [button, y] : buttons) button->move(button->x(), y + extra);
  const QSize size(std::max(designed.width(), check->geometry().right() + 1 + check->x()), designed.height() + extra);
  if (size != form->size()) {
    form->setFixedSize(size);
    centreOnScreen(form);
  }
}

// Hides the dialog and repaints what lay under it before the caller goes on.
void finishClose(QDialog* form, const std::function<void()>& onClosed) {
  form->hide();
  form->repaint();
  if (onClosed) onClosed();
}

}  // namespace

TfrmMsgAdvice::TfrmMsgAdvice(QWidget* parent) : QDialog(parent) {
  setupForm(this, 391, 150);
  notebook_ = new QStackedWidget(this);
  notebook_->setGeometry(6, 6, 65, 81);
  notebook_->addWidget(picture(notebook_, QStyle::SP_MessageBoxInformation, 65, 72));  // "Color"
  notebook_->addWidget(picture(notebook_, QStyle::SP_ComputerIcon, 65, 72));           // "640x480"
  lblMessage_ = makeMessageLabel(this, 83, 10, 296, 77);
  chkNotDisplay_ = new QCheckBox(kNotDisplayCaption, this);
  chkNotDisplay_->setGeometry(11, 90, 214, 17);
  btnOK_ = new QPushButton("OK", this);
  btnOK_->setGeometry(146, 121, 97, 22);
  btnOK_->setDefault(true);
  connect(btnOK_, &QPushButton::clicked, this, &QDialog::accept);
  centreOnScreen(this);
  fitTexts(this, {391, 150}, lblMessage_, 77, chkNotDisplay_, 90, {{btnOK_, 121}});
}

void TfrmMsgAdvice::setMessage(const QString& text) {
  lblMessage_->setText(text);
  fitTexts(this, {391, 150}, lblMessage_, 77, chkNotDisplay_, 90, {{btnOK_, 121}});
}

void TfrmMsgAdvice::showPage(int page) {
  if (page >= 0 && page < notebook_->count()) notebook_->setCurrentIndex(page);
}

bool TfrmMsgAdvice::dontShowAgain() const { return chkNotDisplay_->isChecked(); }

void TfrmMsgAdvice::done(int result) {
  QDialog::done(result);
  finishClose(this, onClosed_);
}

TfrmMsgAdviceOKCancel::TfrmMsgAdviceOKCancel(QWidget* parent) : QDialog(parent) {
  setupForm(this, 289, 133);
  auto* image = picture(this, QStyle::SP_MessageBoxInformation, 40, 38);
  image->setGeometry(4, 5, 40, 38);
  lblMessage_ = makeMessageLabel(this, 49, 15, 231, 60);
  chkNotDisplay_ = new QCheckBox(kNotDisplayCaption, this);
  chkNotDisplay_->setGeometry(10, 79, 195, 17);
  btnOK_ = new QPushButton("OK", this);
  btnOK_->setGeometry(87, 104, 59, 22);
  btnOK_->setDefault(true);
  btnCancel_ = new QPushButton("Cancel", this);
  btnCancel_->setGeometry(152, 104, 59, 22);
  connect(btnOK_, &QPushButton::clicked, this, [this] {
    okFlag_ = true;
    accept();
  });
  connect(btnCancel_, &QPushButton::clicked, this, &QDialog::reject);
  centreOnScreen(this);
  fitTexts(this, {289, 133}, lblMessage_, 60, chkNotDisplay_, 79, {{btnOK_, 104}, {btnCancel_, 104}});
}

void TfrmMsgAdviceOKCancel::setMessage(const QString& text) {
  lblMessage_->setText(text);
  fitTexts(this, {289, 133}, lblMessage_, 60, chkNotDisplay_, 79, {{btnOK_, 104}, {btnCancel_, 104}});
}

void TfrmMsgAdviceOKCancel::setWithCancel(bool withCancel) {
  btnCancel_->setVisible(withCancel);
  if (withCancel) btnOK_->move(87, btnOK_->y());
  else btnOK_->move((width() - btnOK_->width()) / 2, btnOK_->y());
}

bool TfrmMsgAdviceOKCancel::dontShowAgain() const { return chkNotDisplay_->isChecked(); }

void TfrmMsgAdviceOKCancel::done(int result) {
  QDialog::done(result);
  finishClose(this, onClosed_);
}

}  // namespace platform
