#include "platform/ui/qt_notifier.h"

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>

#include "platform/core/text.h"

namespace platform {

void QtNotifier::information(std::string_view text) {
  QMessageBox::information(parent_, "Information", displayText(text));
}

void QtNotifier::error(std::string_view caption, std::string_view text) {
  QMessageBox::critical(parent_, displayText(caption), displayText(text));
}

void QtNotifier::plain(std::string_view text) {
  QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), displayText(text),
                  QMessageBox::Ok, parent_);
  box.exec();
}

bool QtNotifier::askYesNo(std::string_view text) {
  return QMessageBox::warning(parent_, QApplication::applicationDisplayName(), displayText(text),
                              QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

AdviceAnswer QtNotifier::advice(const AdviceRequest& request) {
  QMessageBox box(QMessageBox::Information, "Information", displayText(request.text), QMessageBox::Ok, parent_);
  if (request.confirmation && request.withCancel) box.addButton(QMessageBox::Cancel);
  auto* check = new QCheckBox("&Don't show this message box again", &box);
  box.setCheckBox(check);
  const int result = box.exec();
  return {result == QMessageBox::Ok, check->isChecked()};
}

void QtNotifier::beep() { QApplication::beep(); }

void QtNotifier::setBusy(bool busy) {
  if (busy) QApplication::setOverrideCursor(Qt::WaitCursor);
  else if (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

}  // namespace platform
