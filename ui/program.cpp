#include "ui/program.h"

#include <QTimer>

#include "controls/advanced_form.h"
#include "model/startup.h"
#include "platform/core/notifier.h"
#include "ui/main_window.h"

namespace ui {

Program::Program() { model::setShellHooks(&shellHooks_); }

Program::~Program() {
  window_.reset();
  shellHooks_.setWindow(nullptr);
  model::fnFreeGameModel();
  model::setShellHooks(nullptr);
}

void Program::start() {
  // The model is made before any window; the picture library, the preferences and the games are
  // loaded once the main window exists, before it shows.
  model::fnCreateGameModel();
  window_ = controls::C_TAdvancedForm::Create<TfrmMain>(nullptr);
  shellHooks_.setWindow(window_.get());
  window_->FormCreate();
  model::fnLoadSettingsAndGames();
  // Until the game chooser exists, the first activation starts the last game played, or the
  // catalogue's first-selected game.
  window_->setFirstActivationDuty([] { fnStartLastGame(); });
  window_->fnRestoreMainWindowState();
  window_->show();
  // Activation events do not reach every platform (a bare X server, the offscreen platform):
  // the first activation's duties are also posted once; they run only once either way.
  TfrmMain* window = window_.get();
  QTimer::singleShot(0, window, [window] { window->runHandler([window] { window->m_AppActivate(); }); });
}

}  // namespace ui
