#include <QApplication>

#include "platform/core/random.h"
#include "platform/ui/qt_notifier.h"
#include "ui/main_window.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Kavelund");
  QApplication::setApplicationDisplayName("Kavelund 2003");
  platform::randomize();

  platform::QtNotifier notifier;
  platform::setNotifier(&notifier);

  ui::MainWindow window;
  notifier.setParent(&window);
  window.show();
  const int status = QApplication::exec();
  platform::setNotifier(nullptr);
  return status;
}
