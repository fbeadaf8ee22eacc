// The main window's hand-offs to the game selection: the lists of games that follow a game's end.
#include "model/game_model.h"
#include "model/settings_record.h"
#include "ui/choosing/fast_search.h"
#include "ui/choosing/game_chooser.h"
#include "ui/main_window/main_window.h"

namespace ui {

void TfrmMain::chooserPlayerChanged() {
  if (TfrmOpenGame* chooser = frmOpenGame()) chooser->chkWonLostClick();
}

void TfrmMain::chooserRefreshGameIcons() {
  if (TfrmOpenGame* chooser = frmOpenGame())
    chooser->RefreshGameIcons(model::fnGetSettingInteger(model::Setting::GameId, 4, -1));
}

void TfrmMain::removeFastSearchGame() { fnRemoveFastSearchGame(model::fnGetSettingInteger(model::Setting::GameId, 4, -1)); }

}  // namespace ui
