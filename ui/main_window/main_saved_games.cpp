// The main window's commands for saved games, bookmarks, the held game and the series, and the
// window's side of them: the file dialogs, the series commands' enabling.
#include <QAction>
#include <QFileDialog>
#include <QMessageBox>

#include "engine/game_over.h"
#include "model/data_folder.h"
#include "model/game_model.h"
#include "model/startup.h"
#include "platform/core/text.h"
#include "records/saved_games.h"
#include "records/series.h"
#include "ui/main_window/hold_and_exit.h"
#include "ui/main_window/main_window.h"

namespace ui {
namespace {

// The file dialogs and the replace question of the saved games, as the window shows them.
class WindowSavedGameQuestions final : public records::SavedGameQuestions {
 public:
  explicit WindowSavedGameQuestions(QWidget* owner) : owner_(owner) {}
  std::string saveFileName(std::string_view title, std::string_view folder, std::string_view proposed) override {
    QFileDialog dialog(owner_, platform::fromBytes(title), platform::fromBytes(folder), platform::fromBytes(records::kSaveFilter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("gam");
    // The program asks its own replace question (No shows the dialog again).
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.selectFile(platform::fromBytes(proposed));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return platform::toBytes(dialog.selectedFiles().front());
  }
  std::string openFileName(std::string_view title, std::string_view folder) override {
    const QString name = QFileDialog::getOpenFileName(owner_, platform::fromBytes(title), platform::fromBytes(folder),
                                                      platform::fromBytes(records::kSaveFilter));
    return platform::toBytes(name);
  }
  Replace replaceFile(std::string_view text) override {
    QString message = platform::fromBytes(text);
    message.replace('\r', '\n');
    const auto answer = QMessageBox::warning(owner_, platform::fromBytes(model::kProgramTitle), message,
                                             QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    return answer == QMessageBox::Yes ? Replace::Yes : answer == QMessageBox::No ? Replace::No : Replace::Cancel;
  }

 private:
  QWidget* owner_;
};

// The series commands of the window. The series display is still to come (the series windows).
class WindowSeriesHost final : public records::SeriesHost {
 public:
  explicit WindowSeriesHost(TfrmMain& window) : window_(window) {}
  void enableNextGame(bool enabled) override { window_.action("mnuSeriesNextGame")->setEnabled(enabled); }
  bool nextGameEnabled() const override { return window_.action("mnuSeriesNextGame")->isEnabled(); }

 private:
  TfrmMain& window_;
};

// Installs the window's question and series hosts for its lifetime.
class SavedGameShell final : public QObject {
 public:
  explicit SavedGameShell(TfrmMain& window) : QObject(&window), questions_(&window), series_(window) {
    records::setSavedGameQuestions(&questions_);
    records::setSeriesHost(&series_);
  }
  ~SavedGameShell() override {
    if (&records::savedGameQuestions() == &questions_) records::setSavedGameQuestions(nullptr);
    if (&records::seriesHost() == &series_) records::setSeriesHost(nullptr);
  }

 private:
  WindowSavedGameQuestions questions_;
  WindowSeriesHost series_;
};

}  // namespace

void TfrmMain::connectSavedGameCommands() {
  new SavedGameShell(*this);
  connectCommand("mnuSave", &TfrmMain::mnuSaveClick);
  connectCommand("mnuRestartGame", &TfrmMain::mnuRestartGameClick);
  connectCommand("mnuHoldAndExit", &TfrmMain::mnuHoldAndExitClick);
  connectCommand("mnuSnapshotPosition", &TfrmMain::mnuSnapshotPositionClick);
  connectCommand("mnuUndoToSnapshot", &TfrmMain::mnuUndoToSnapshotClick);
  connectCommand("mnuSeriesNextGame", &TfrmMain::mnuSeriesNextGameClick);
  connectCommand("mnuSeriesEnd", &TfrmMain::mnuSeriesEndClick);
  // No series runs until one is started or resumed.
  for (const char* name : {"mnuSeriesNextGame", "mnuSeriesEnd"}) action(name)->setEnabled(false);
}

void TfrmMain::mnuSaveClick() { records::fnSaveGame(1); }

void TfrmMain::mnuRestartGameClick() {
  if (model::fnGetFlag(model::Flag::GameInProgress)) records::fnLoadGame(2);
}

void TfrmMain::mnuHoldAndExitClick() {
  model::fnSetFlag(model::Flag::HoldAndExit, 1);
  requestClose();
}

void TfrmMain::mnuSnapshotPositionClick() { records::fnInsertBookmark(); }

void TfrmMain::mnuUndoToSnapshotClick() { records::fnGoToBookmark(); }

void TfrmMain::mnuSeriesNextGameClick() { records::fnSeriesNextGame(true); }

void TfrmMain::mnuSeriesEndClick() { records::fnQuitSeries(true, true); }

bool TfrmMain::openSavedGame() {
  bool loaded = false;
  runHandler([&loaded] { loaded = records::fnLoadGame(1); });
  return loaded;
}

void TfrmMain::fnSeriesEnableMenus(bool on) {
  for (const char* name : {"mnuSeriesNextGame", "mnuSeriesEnd", "mnuSeriesDisplay", "mnuSeriesSituation"})
    action(name)->setEnabled(on);
  // Restarting a series game would play it twice.
  fnEnableRestartCommand(!on && gameCommandsEnabled());
}

std::string TfrmMain::currentSeriesName() const { return records::fnSeriesName(records::fnCurrentSeriesNumber()); }

void TfrmMain::seriesRecordResult(const engine::GameResult& result) {
  records::fnSeriesRecordResult(result.gameId, result.won, result.seconds);
}

void TfrmMain::seriesNextGame(bool countGameInPlay) { records::fnSeriesNextGame(countGameInPlay); }

void TfrmMain::quitSeries() { records::fnQuitSeries(false, false); }

void TfrmMain::seriesShowTotalScore() { records::fnSeriesShowTotalScore(); }

void TfrmMain::clearSaveFileName() { records::fnClearSaveFileName(); }

bool TfrmMain::offerHoldAndExit(const std::string& confirmSaveAndExit, int confirmSaveAndExitType) {
  if (!model::fnGetFlag(model::Flag::GameInProgress) || !action("mnuHoldAndExit")->isEnabled()) return true;
  if (model::fnGetFlag(model::Flag::HoldAndExit) || confirmSaveAndExit == "Y") {
    TfrmHoldAndExit dialog(this);
    dialog.exec();
    fnUpdateMainWindows();
    if (dialog.HoldExitCancelled()) return false;
    // A game that could not be written stays on the table: nothing is lost by the close.
    if (dialog.choice() == TfrmHoldAndExit::Choice::Hold) return records::fnHoldGame();
    return true;
  }
  if (confirmSaveAndExit == "N" && confirmSaveAndExitType == 1) return records::fnHoldGame();
  return true;
}

}  // namespace ui
