// Exit ends the program whatever else is open: the help windows and the card counter close with
// the main window, and the application's event loop returns.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTextBrowser>
#include <QTimer>

#include "platform/core/help_viewer.h"
#include "platform/ui/help_window.h"
#include "support/program_fixture.h"
#include "ui/main_window.h"

namespace {

class ProgramExitTest : public testsupport::ProgramRunTest {};

TEST_F(ProgramExitTest, ExitWithHelpWindowsAndTheCardCounterOpenEndsTheEventLoop) {
  platform::QtHelpViewer help;
  platform::ScopedHelpViewer scopedHelp(help);
  window().action("mnuRules")->trigger();
  window().action("mnuContents")->trigger();
  window().action("mnuCardCounter")->trigger();
  settle();
  std::vector<QWidget*> beside;
  for (const char* name : {"rules", "contents"}) {
    QTextBrowser* browser = help.browser(name);
    ASSERT_NE(browser, nullptr) << name;
    ASSERT_TRUE(browser->window()->isVisible()) << name;
    beside.push_back(browser->window());
  }
  QWidget* counter = window().findChild<QWidget*>("frmCardCounter");
  ASSERT_NE(counter, nullptr);
  ASSERT_TRUE(counter->isVisible());

  // The loop the program runs in; a loop still running after the guard's minute is a fault.
  QTimer::singleShot(0, &window(), [this] { window().action("mnuEsci")->trigger(); });
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
  guard.start(60000);
  EXPECT_EQ(QApplication::exec(), 0) << "the event loop went on after Exit";
  guard.stop();
  EXPECT_FALSE(window().isVisible());
  EXPECT_FALSE(counter->isVisible());
  for (QWidget* w : beside) EXPECT_FALSE(w->isVisible());
}

}  // namespace
