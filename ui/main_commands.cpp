// The commands of the main window: what each menu item, toolbar button and key does.
#include <QAction>

#include "engine/automatic_moves.h"
#include "engine/game_autoplay.h"
#include "engine/game_over.h"
#include "engine/life_cycle.h"
#include "engine/undo.h"
#include "model/game_model.h"
#include "model/sounds.h"
#include "platform/core/notifier.h"
#include "model/rules_help.h"
#include "ui/main_window.h"

namespace ui {

void TfrmMain::mnuNewClick() {
  if (!engine::fnConfirmQuitGame()) return;
  // A won game that ends here deals no new game.
  if (engine::fnGameOver()) return;
  {
    platform::BusyCursor busy;
    model::fnPlaySoundWait("New", model::fnSettingIsYes(model::SoundSwitch::NewGame));
  }
  engine::fnNewGame(true, true, engine::NumberMode::Random, false);
}

void fnStartLastGame() {
  auto& mainGame = model::MainGame();
  int id = model::fnGetSettingInteger(model::Setting::GameId, 4, -1);
  if (id < 0 || mainGame.GameNameOf(id).empty()) id = kFirstSelectedGameId;
  const std::string name = mainGame.GameNameOf(id);
  if (name.empty()) return;
  engine::fnStartGame(id, name, model::fnGetSetting(model::Setting::UserName, 30), engine::NumberMode::Random,
                      false);
}

void TfrmMain::mnuEsciClick() { requestClose(); }

void TfrmMain::mnuUndoClick() { engine::fnUndoRedo(true); }

void TfrmMain::mnuRedoClick() { engine::fnUndoRedo(false); }

void TfrmMain::mnuPauseClick() { fnSetPause(action("mnuPause")->isChecked()); }

void TfrmMain::mnuQuitGameClick() {
  if (!engine::fnConfirmQuitGame()) return;
  if (engine::fnGameOver()) return;
  // The table is left empty; the game chooser that would open now is still to come.
  blitBackground();
}

void TfrmMain::mnuAutoPlayClick() { setAutoplay(!action("mnuAutoPlay")->isChecked()); }

void TfrmMain::setAutoplay(bool on) {
  if (model::MainGame().slot(model::Slot::DemoMode) != 0) stopDemo(true);
  action("mnuAutoPlay")->setChecked(on);
  if (on && model::fnGetFlag(model::Flag::GameInProgress)) {
    engine::fnAutoplay(false);
    do {
      engine::fnFillEmptyTableaus();
    } while (engine::fnAutoplay(false));
  }
  engine::fnStoreGameAutoplay(model::fnGetSettingInteger(model::Setting::GameId, 4, -1));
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
