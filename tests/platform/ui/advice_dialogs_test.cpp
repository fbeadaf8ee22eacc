#include "platform/ui/advice_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

#include "platform/ui/qt_notifier.h"

namespace {

// Runs `act` on the modal dialog once it is up.
void whenModal(std::function<void(QWidget*)> act) {
  QTimer::singleShot(0, [act] {
    QWidget* modal = QApplication::activeModalWidget();
    ASSERT_NE(modal, nullptr);
    act(modal);
  });
}

TEST(AdviceDialogs, InformationDialogHasItsCaptionsAndPlaces) {
  platform::TfrmMsgAdvice form;
  form.setMessage("Cards are smaller now.");
  form.showPage(platform::TfrmMsgAdvice::ScreenPage);
  EXPECT_EQ(form.windowTitle(), "Information");
  EXPECT_EQ(form.size(), QSize(391, 150));
  EXPECT_EQ(form.messageLabel()->text(), "Cards are smaller now.");
  EXPECT_TRUE(form.messageLabel()->wordWrap());
  EXPECT_EQ(form.messageLabel()->geometry(), QRect(83, 10, 296, 77));
  EXPECT_EQ(form.notDisplayBox()->text(), "&Don't show this message box again");
  EXPECT_FALSE(form.notDisplayBox()->isChecked());
  EXPECT_EQ(form.okButton()->text(), "OK");
  EXPECT_EQ(form.okButton()->geometry(), QRect(146, 121, 97, 22));
  EXPECT_EQ(form.notebook()->count(), 2);
  EXPECT_EQ(form.notebook()->currentIndex(), 1);
  form.showPage(7);  // no such page: stays
  EXPECT_EQ(form.notebook()->currentIndex(), 1);
}

TEST(AdviceDialogs, ConfirmationWithoutCancelCentresItsOneButton) {
  platform::TfrmMsgAdviceOKCancel form;
  EXPECT_EQ(form.windowTitle(), "Information");
  EXPECT_EQ(form.size(), QSize(289, 133));
  EXPECT_EQ(form.okButton()->geometry(), QRect(87, 104, 59, 22));
  EXPECT_EQ(form.cancelButton()->geometry(), QRect(152, 104, 59, 22));
  EXPECT_EQ(form.cancelButton()->text(), "Cancel");
  EXPECT_EQ(form.notDisplayBox()->text(), "&Don't show this message box again");
  form.setWithCancel(false);
  EXPECT_TRUE(form.cancelButton()->isHidden());
  EXPECT_EQ(form.okButton()->x(), (289 - 59) / 2);
  EXPECT_FALSE(form.okPressed());
}

TEST(AdviceDialogs, QtNotifierReportsTheButtonAndTheCheckBoxAndRepaintsAfterClosing) {
  platform::QtNotifier notifier;
  int repaints = 0;
  notifier.setUpdateMainWindows([&] { ++repaints; });

  whenModal([](QWidget* modal) {
    auto* form = qobject_cast<platform::TfrmMsgAdviceOKCancel*>(modal);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->messageLabel()->text(), "Save the deck?\nIt goes to your folder.");
    EXPECT_FALSE(form->cancelButton()->isHidden());
    form->notDisplayBox()->click();
    form->cancelButton()->click();
  });
  platform::AdviceAnswer answer = notifier.advice({"Save the deck?\rIt goes to your folder.", true, true, 0});
  EXPECT_FALSE(answer.ok);
  EXPECT_TRUE(answer.dontShowAgain);
  EXPECT_EQ(repaints, 1);

  whenModal([](QWidget* modal) {
    auto* form = qobject_cast<platform::TfrmMsgAdvice*>(modal);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->notebook()->currentIndex(), 0);
    form->okButton()->click();
  });
  answer = notifier.advice({"Too few colours.", false, false, 0});
  EXPECT_TRUE(answer.ok);
  EXPECT_FALSE(answer.dontShowAgain);
  EXPECT_EQ(repaints, 2);

  whenModal([](QWidget* modal) {
    auto* form = qobject_cast<platform::TfrmMsgAdviceOKCancel*>(modal);
    ASSERT_NE(form, nullptr);
    form->okButton()->click();
  });
  EXPECT_TRUE(notifier.advice({"Full screen: Esc leaves it.", true, false, 0}).ok);
}

}  // namespace
