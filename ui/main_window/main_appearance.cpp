// The main window's side of the random appearance and of the card-set and card-back editors.
#include <QAction>

#include "model/data_folder.h"
#include "model/game_model.h"
#include "model/settings_record.h"
#include "table/card_backs.h"
#include "table/card_metrics.h"
#include "table/random_appearance.h"
#include "ui/customizing/card_set_wizard.h"
#include "ui/customizing/card_single_editor.h"
#include "ui/main_window/main_shell_hooks.h"
#include "ui/main_window/main_window.h"

namespace ui {
namespace {

constexpr int kCustomBackChosen = 256;
constexpr int kCustomSetChosen = 257;
constexpr int kAddOnSetChosen = 258;
constexpr int kAddOnBackChosen = 259;

}  // namespace

void MainShellHooks::applyRandomAppearance() { table::fnApplyRandomAppearance(); }

void TfrmMain::applyRandomAppearance() { table::fnApplyRandomAppearance(); }

void TfrmMain::connectAppearanceCommands() {
  connectCommand("mnuCustomCardSets", &TfrmMain::mnuCustomCardSetsClick);
  connectCommand("mnuCustomDecks", &TfrmMain::mnuCustomDecksClick);
}

void TfrmMain::mnuCustomCardSetsClick() {
  std::string made;
  {
    TfrmCustomizeCardSetAdd1 wizard(this, model::PreferencesFile().readString("Preference", "Customized_Cards_Set", ""));
    wizard.exec();
    made = wizard.resultName();
  }  // the wizard gives back the card set it found in force
  if (made.empty()) return;
  // The set made is the one the player wants to see: it becomes the card set in play.
  model::fnSetSetting(kCustomSetChosen, 1, "Y");
  model::fnSetSetting(kAddOnSetChosen, 1, "N");
  platform::ProfileFile preferences = model::PreferencesFile();
  preferences.writeString("Preference", "Customized_Cards_Set", made);
  preferences.writeString("Preference", "Additional_Cards_Set", "");
  table::fnApplyCardSetSize();
  fnRebuildTable();
}

void TfrmMain::mnuCustomDecksClick() {
  // The editor opens only once a picture has been chosen.
  const QString path = chooseCardPicture(this);
  if (path.isEmpty()) return;
  TfrmCustomizeCardSingle editor(this, TfrmCustomizeCardSingle::Mode::Back, 'B');
  if (!editor.loadPictureFile(path)) return;
  if (editor.exec() != QDialog::Accepted || editor.savedName().empty()) return;
  model::fnSetSetting(kCustomBackChosen, 1, "Y");
  model::fnSetSetting(kAddOnBackChosen, 1, "N");
  platform::ProfileFile preferences = model::PreferencesFile();
  preferences.writeString("Preference", "Customized_Deck", editor.savedName());
  preferences.writeString("Preference", "Additional_Deck", "");
  table::fnLoadCardBack();
  fnRebuildTable();
}

}  // namespace ui
