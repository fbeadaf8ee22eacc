// The main window's tool commands: full screen with its key table, the card counter, the game
// demo and its window, the pile information modes and the help contents.
#include <QAction>
#include <QKeyEvent>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include <QMenu>
#include <QTabWidget>
#include <QTreeWidget>

#include "customize/customize_dialog.h"
#include "engine/demo.h"
#include "engine/demo_positions.h"
#include "engine/life_cycle.h"
#include "engine/suggest_search.h"
#include "model/cards.h"
#include "model/data_folder.h"
#include "model/game_model.h"
#include "model/message_boxes.h"
#include "platform/core/clock.h"
#include "platform/core/help_viewer.h"
#include "platform/core/text.h"
#include "ui/main_window/card_counter.h"
#include "ui/main_window/demo_window.h"
#include "ui/main_window/main_window.h"
#include "ui/modal.h"
#include "ui/main_window/table_view.h"

namespace ui {
namespace {

constexpr int kDemoRuns = 3;  // DemoMode while the game demo plays
constexpr int kDemoFirstWaitMs = 200;
constexpr int kDemoStepMs = 500;
// The help contents page: the first page of the program's help.
constexpr int kHelpContentsTopic = 0;
constexpr std::string_view kHelpContentsWindow = "contents";

// A row of the key table that runs the commands while the menu bar is away.
struct ShortcutRow {
  int key;
  Qt::KeyboardModifiers need;    // modifiers that must be held
  Qt::KeyboardModifiers forbid;  // modifiers that must not be held (any other may be)
  const char* command;           // nullptr: the key press handles the key
};

constexpr Qt::KeyboardModifiers kNone{};
constexpr Qt::KeyboardModifiers kCtrl{Qt::ControlModifier};
constexpr Qt::KeyboardModifiers kShift{Qt::ShiftModifier};
constexpr Qt::KeyboardModifiers kCtrlShift{Qt::ControlModifier | Qt::ShiftModifier};

const ShortcutRow kShortcutRows[] = {
    {Qt::Key_F2, kNone, kCtrl, "mnuNew"},
    {Qt::Key_F12, kCtrl, kShift, "mnuOpen"},
    {Qt::Key_F2, kCtrl, kNone, "mnuRestartGame"},
    {Qt::Key_F3, kNone, kNone, "mnuSelect"},
    {Qt::Key_F, kCtrlShift, kNone, "mnuRandomFavorites"},
    {Qt::Key_A, kCtrlShift, kNone, "mnuRandomAll"},
    {Qt::Key_F12, kCtrlShift, kNone, "mnuSave"},
    {Qt::Key_L, kCtrl, kNone, "mnuPlayers"},
    {Qt::Key_Z, kCtrl, kNone, "mnuUndo"},
    {Qt::Key_Y, kCtrl, kNone, "mnuRedo"},
    {Qt::Key_P, kCtrl, kNone, "mnuPause"},
    {Qt::Key_Q, kCtrl, kNone, "mnuQuitGame"},
    {Qt::Key_F7, kNone, kNone, "mnuAutoPlay"},
    {Qt::Key_F11, kNone, kNone, "mnuFullScreen"},
    {Qt::Key_F4, kNone, kNone, "mnuGameStatistics"},
    {Qt::Key_F9, kNone, kNone, "mnuHiScores"},
    {Qt::Key_F5, kNone, kNone, "mnuGameInformation"},
    {Qt::Key_M, kNone, kNone, nullptr},
    {Qt::Key_A, kCtrl, kNone, "mnuAddFavorites"},
    {Qt::Key_F, kCtrl, kNone, "mnuOrganizeFavorite"},
    {Qt::Key_U, kCtrl, kNone, "mnuCustomize"},
    {Qt::Key_R, kCtrl, kNone, "mnuCustomizeRules"},
    {Qt::Key_F8, kNone, kNone, "mnuCardCounter"},
    {Qt::Key_F1, kNone, kNone, "mnuRules"},
};

}  // namespace

const char* fnShortcutCommand(int key, Qt::KeyboardModifiers modifiers, bool& matched) {
  matched = false;
  modifiers &= Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
  for (const ShortcutRow& row : kShortcutRows) {
    if (row.key != key || (modifiers & row.need) != row.need || (modifiers & row.forbid)) continue;
    matched = true;
    return row.command;
  }
  return nullptr;
}

void TfrmMain::createTools() {
  frmCardCounter_ = new TfrmCardCounter(*this);
  frmDemo_ = new TfrmDemo(*this);
  fullScreen_.m_Form = this;
  // The restore button on the toolbars while the table fills the screen.
  auto* restore = new QAction("Restore", this);
  restore->setObjectName("tbRestoreAfterFS");
  restore->setToolTip("Leave full screen");
  restore->setVisible(false);
  connect(restore, &QAction::triggered, this, [this] { runHandler([this] { setFullScreen(false); }); });
  actions_["tbRestoreAfterFS"] = restore;
  for (QToolBar* bar : toolBars()) bar->addAction(restore);

  // The table menu's "Change card set", "Change deck" and "Change background" open Customize at
  // their page.
  struct PageItem {
    const char* name;
    QTreeWidget* (customize::TfrmCustomize::*tree)() const;
  };
  for (const PageItem& item : {PageItem{"popChangeCardSet", &customize::TfrmCustomize::cardsTree},
                               PageItem{"popChangeDeck", &customize::TfrmCustomize::decksTree},
                               PageItem{"popChangeBackground", &customize::TfrmCustomize::backgroundsTree}}) {
    QAction* entry = popMain->findChild<QAction*>(item.name);
    if (!entry) continue;
    entry->disconnect();
    const auto tree = item.tree;
    connect(entry, &QAction::triggered, this, [this, tree] {
      runHandler([this, tree] {
        customize::TfrmCustomize dialog(this);
        QTabWidget* pages = dialog.pages();
        for (int page = 0; page < pages->count(); ++page)
          if (pages->widget(page)->isAncestorOf((dialog.*tree)())) pages->setCurrentIndex(page);
        fnShowModal(dialog);
      });
    });
    connect(popMain, &QMenu::aboutToShow, entry, [this, entry] { entry->setEnabled(action("mnuCustomize")->isEnabled()); });
  }

  connectCommand("mnuShowPilesInfo", &TfrmMain::mnuShowPilesInfoClick);
  connectCommand("mnuShowHiddenCards", &TfrmMain::mnuShowHiddenCardsClick);
  connectCommand("mnuContents", &TfrmMain::mnuContentsClick);
}

// ---- Full screen

bool TfrmMain::fullScreenOn() const { return action("mnuFullScreen")->isChecked(); }

void TfrmMain::setFullScreen(bool on) {
  action("mnuFullScreen")->setChecked(on);
  if (on == fullScreen_.m_bFullscreen()) return;
  // Without the menu bar its keys no longer fire: keyPressEvent runs them through DoShortcutKey.
  menuBar()->setVisible(!on);
  fullScreen_.Setm_bFullscreen(on);
  if (on) {
    statusBarWasVisible_ = statusBar()->isVisible();
    statusBar()->hide();
  } else {
    statusBar()->setVisible(statusBarWasVisible_);
    fnRelayoutTable();
  }
  action("tbRestoreAfterFS")->setVisible(on);
  fnPlaceStatusPanels();
  update();
  raise();
  activateWindow();
  if (on)
    model::fnShowConfirmAdvice("To turn off full-screen mode and switch to the regular view, press F11 or Esc.",
                               "Full_Screen_Help", false);
}

bool TfrmMain::DoShortcutKey(int key, Qt::KeyboardModifiers modifiers) {
  bool matched = false;
  const char* command = fnShortcutCommand(key, modifiers, matched);
  if (!command) return false;
  // A command the window keeps disabled (its toolbar button greyed) does not run.
  if (QAction* item = action(command); item && item->isEnabled()) item->trigger();
  return true;
}

// ---- The card counter

bool TfrmMain::cardCounterVisible() const { return frmCardCounter_->isVisible(); }

void TfrmMain::cardCounterDrawEmpty() { frmCardCounter_->DrawEmpty(); }

void TfrmMain::cardCounterRefresh() { frmCardCounter_->RefreshIfPlaying(); }

void TfrmMain::cardCounterRebuild() { frmCardCounter_->Rebuild(); }

void TfrmMain::cardCounterUpdate(int card, int area) {
  // Stock cards lie face down and waste cards face up; elsewhere the card's face flag tells.
  bool faceUp = card > 0 && !model::fnIsFaceDown(card);
  if (area == model::PileKind::Stock) faceUp = false;
  if (area == model::PileKind::Waste) faceUp = true;
  frmCardCounter_->UpdateCard(card, area, faceUp, 1);
}

void TfrmMain::cardCounterWasteTop(int area) { frmCardCounter_->UpdateWasteTop(area); }

void TfrmMain::restoreCardCounterHighlight() { frmCardCounter_->RestoreHighlight(); }

void TfrmMain::setCardCounter(bool shown) {
  const bool wasVisible = frmCardCounter_->isVisible();
  frmCardCounter_->hide();
  frmCardCounter_->DrawEmpty();
  frmCardCounter_->RefreshIfPlaying();
  if (shown && !wasVisible) frmCardCounter_->show();
  action("mnuCardCounter")->setChecked(frmCardCounter_->isVisible());
}

void TfrmMain::cardCounterClosed() {
  action("mnuCardCounter")->setChecked(false);
  frmCardCounter_->hide();
  fnUpdateMainWindows();
}

// ---- The game demo

void TfrmMain::closeDemoWindow() {
  if (frmDemo_->isVisible()) frmDemo_->hide();
}

void TfrmMain::setDemoDescription(std::string_view text) { frmDemo_->setDescription(platform::fromBytes(text)); }

void TfrmMain::mnuTutorDemoClick() { runDemo(); }

void TfrmMain::runDemo() {
  auto& game = model::MainGame();
  auto& demoMode = game.slot(model::Slot::DemoMode);
  if (demoLoopRunning_) {
    // Play while a loop is still on the stack (Pause then Play within one wait): that loop plays on.
    demoMode = kDemoRuns;
    frmDemo_->playButton()->setChecked(true);
    return;
  }
  const bool inProgress = model::fnGetFlag(model::Flag::GameInProgress) != 0;
  const int gameId = model::fnGetSettingInteger(model::Setting::GameId, 4, -1);
  if (!inProgress && game.GameNameOf(gameId).empty()) return;  // no game to deal
  // A shown suggestion ends first (the forced stop would also hide the demo window).
  if (demoMode != 0 && demoMode != kDemoRuns) engine::fnStopDemo(true);
  setCommandEnabled("mnuTutorDemo", false);
  if (!frmDemo_->isVisible()) frmDemo_->show();
  frmDemo_->repaint();
  if (!inProgress) engine::fnNewGame(true, true, engine::NumberMode::Random, false);
  frmDemo_->playButton()->setChecked(true);
  demoMode = kDemoRuns;
  demoLoopRunning_ = true;
  frmDemo_->setMoveNumber(game.slot(model::Slot::DemoMoveCount));
  platform::clock().waitWithMessages(kDemoFirstWaitMs);
  engine::fnBeginDemoPositions();
  while (demoMode == kDemoRuns && !closed_) {
    if (engine::fnDemoStep() != engine::DemoStep::Moved) break;
    platform::clock().waitWithMessages(kDemoStepMs);
    if (demoMode != kDemoRuns || model::fnGetFlag(model::Flag::GameInProgress) == 0) break;
    frmDemo_->setMoveNumber(game.slot(model::Slot::DemoMoveCount) + 1);
    ++game.slot(model::Slot::DemoMoveCount);
  }
  engine::fnEndDemoPositions();
  demoLoopRunning_ = false;
  demoMode = 0;
  frmDemo_->playButton()->setChecked(false);
  imgSfondo->repaint();
  showTableBitmap();
}

// ---- Help

void TfrmMain::mnuContentsClick() { platform::helpViewer().showTopic(kHelpContentsWindow, kHelpContentsTopic); }

}  // namespace ui
