#include <QApplication>
#include <QTimer>

#include "controls/advanced_form.h"
#include "model/startup.h"
#include "platform/core/help_viewer.h"
#include "platform/ui/help_window.h"
#include "platform/ui/qt_notifier.h"
#include "ui/main_shell_hooks.h"
#include "ui/main_window.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Kavelund");
  QApplication::setApplicationDisplayName("Kavelund 2003");

  platform::QtNotifier notifier;
  platform::setNotifier(&notifier);
  platform::QtHelpViewer help;
  platform::setHelpViewer(&help);

  // The model is made before any window; the picture library, the preferences and the games are
  // loaded while the main window is being made, before it shows. A missing picture library or
  // game data file ends the program here with its message.
  ui::MainShellHooks shellHooks;
  model::setShellHooks(&shellHooks);
  model::fnCreateGameModel();
  int status = 0;
  {
    auto window = controls::C_TAdvancedForm::Create<ui::TfrmMain>(nullptr);
    shellHooks.setWindow(window.get());
    notifier.setParent(window.get());
    notifier.setUpdateMainWindows([&window] { window->fnUpdateMainWindows(); });
    window->FormCreate();
    model::fnLoadSettingsAndGames();
    window->show();
    // Activation events do not reach every platform (a bare X server, the offscreen platform):
    // the first activation's duties are also posted once; they run only once either way.
    QTimer::singleShot(0, window.get(), [&window] { window->runHandler([&window] { window->m_AppActivate(); }); });
    status = QApplication::exec();
    notifier.setUpdateMainWindows(nullptr);
    notifier.setParent(nullptr);
    shellHooks.setWindow(nullptr);
  }
  model::fnFreeGameModel();
  model::setShellHooks(nullptr);
  platform::setHelpViewer(nullptr);
  platform::setNotifier(nullptr);
  return status;
}
