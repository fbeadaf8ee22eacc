// Exit ends the program whatever else is open: the help windows, the card counter and the demo
// window close with the main window, and the application's event loop returns.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QTextBrowser>
#include <QTimer>

#include "platform/core/help_viewer.h"
#include "platform/ui/help_window.h"
#include "support/program_fixture.h"
#include "ui/main_window/main_window.h"

namespace {

class ProgramExitTest : public testsupport::ProgramRunTest {};

TEST_F(ProgramExitTest, ExitWithHelpWindowsTheCardCounterAndTheDemoOpenEndsTheEventLoop) {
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
  // The demo plays in its own loop; Exit comes while it plays.
  QTimer::singleShot(0, &window(), [this] { window().action("mnuTutorDemo")->trigger(); });
  QPointer<QWidget> demo;
  QTimer watch;
  watch.setInterval(5);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "frmDemo" && w->isVisible() && !demo) {
        demo = w;
        watch.stop();
        window().action("mnuEsci")->trigger();
      }
  });
  watch.start();
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
  guard.start(60000);
  EXPECT_EQ(QApplication::exec(), 0) << "the event loop went on after Exit";
  guard.stop();
  EXPECT_FALSE(window().isVisible());
  EXPECT_FALSE(counter->isVisible());
  for (QWidget* w : beside) EXPECT_FALSE(w->isVisible());
  ASSERT_NE(demo, nullptr) << "the demo never showed";
  EXPECT_FALSE(demo->isVisible());
}

}  // namespace
