// The commands of the main window: what each menu item, toolbar button and key does.
#include <QAction>

#include "model/game_model.h"
#include "model/rules_help.h"
#include "ui/main_window.h"

namespace ui {

void TfrmMain::mnuNewClick() {}

void TfrmMain::mnuEsciClick() { requestClose(); }

void TfrmMain::mnuUndoClick() {}

void TfrmMain::mnuRedoClick() {}

void TfrmMain::mnuPauseClick() { fnSetPause(action("mnuPause")->isChecked()); }

void TfrmMain::mnuQuitGameClick() {}

void TfrmMain::mnuAutoPlayClick() { setAutoplay(!action("mnuAutoPlay")->isChecked()); }

void TfrmMain::setAutoplay(bool on) {
  if (model::MainGame().slot(model::Slot::DemoMode) != 0) stopDemo(true);
  action("mnuAutoPlay")->setChecked(on);
}

void TfrmMain::mnuTutorSuggestMoveClick() {}

void TfrmMain::mnuRulesClick() { model::fnShowGameRules(-1, ""); }

void TfrmMain::FormKeyPress(QChar key) {
  if (key == QChar(27)) return;  // Esc leaves full-screen mode, which this window does not offer yet
  if ((key == 'm' || key == 'M') && model::rule(47) == 1) {
    QAction* suggest = action("mnuTutorSuggestMove");
    if (suggest->isEnabled()) mnuTutorSuggestMoveClick();
  }
}

void TfrmMain::imgSfondoMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
  if (model::MainGame().slot(model::Slot::DemoMode) != 0) stopDemo(true);
}

void TfrmMain::imgSfondoMouseMove(int, int) {}

void TfrmMain::imgSfondoMouseUp(Qt::MouseButton, int, int) {}

void TfrmMain::imgSfondoDblClick(int, int) {}

void TfrmMain::stopDemo(bool) {
  model::MainGame().slot(model::Slot::DemoMode) = 0;
  model::MainGame().slot(model::Slot::DemoBlinkTicks) = 0;
}

}  // namespace ui
