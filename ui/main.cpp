#include <QApplication>

#include "platform/core/help_viewer.h"
#include "platform/ui/help_window.h"
#include "platform/ui/qt_notifier.h"
#include "ui/main_window.h"
#include "ui/program.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Kavelund");
  QApplication::setApplicationDisplayName("Kavelund 2003");

  platform::QtNotifier notifier;
  platform::setNotifier(&notifier);
  platform::QtHelpViewer help;
  platform::setHelpViewer(&help);

  int status = 0;
  {
    ui::Program program;
    program.start();
    notifier.setParent(&program.window());
    notifier.setUpdateMainWindows([&program] { program.window().fnUpdateMainWindows(); });
    status = QApplication::exec();
    notifier.setUpdateMainWindows(nullptr);
    notifier.setParent(nullptr);
  }
  platform::setHelpViewer(nullptr);
  platform::setNotifier(nullptr);
  return status;
}
