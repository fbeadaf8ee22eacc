// The program records every game it ends: the real main window, its own files from the build's
// stage folder, a fresh data folder, and the games ended through the player's own commands.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "engine/game_recorders.h"
#include "model/data_folder.h"
#include "model/game_model.h"
#include "model/sectioned_file.h"
#include "model/settings_record.h"
#include "model/text_helpers.h"
#include "platform/core/clock.h"
#include "platform/core/paths.h"
#include "platform/core/random.h"
#include "platform/core/recording_notifier.h"
#include "platform/core/sound.h"
#include "records/overall_score.h"
#include "records/record_files.h"
#include "records/statistics.h"
#include "support/program_fixture.h"
#include "ui/main_window/main_shell_hooks.h"
#include "ui/main_window/main_window.h"
#include "ui/records/overall_correction_dialog.h"
#include "ui/program.h"
#include "ui/main_window/table_view.h"

namespace {

class ProgramRecordsTest : public testsupport::ProgramRunTest {
 protected:
  // The test runner's recorders are taken away before the program starts: what is recorded here,
  // the program's own recorders wrote (without them, game over would refuse).
  engine::ScopedGameRecorders runnerRecordersAway_{nullptr};

  void SetUp() override {
    ProgramRunTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_EQ(model::fnGetFlag(model::Flag::GameInProgress), 1);
  }
  std::string file(const std::string& name) const {
    const std::optional<std::string> bytes = records::readRecordFile(records::recordPath(name));
    return bytes ? *bytes : std::string();
  }
  std::vector<std::string> logLines() const { return records::splitLines(file("Stat_log.dat")); }
  static int gameId() { return model::fnGetSettingInteger(model::Setting::GameId, 4, -1); }
  static std::string player() { return records::currentPlayer(); }

};

TEST_F(ProgramRecordsTest, EveryGameTheWindowEndsIsRecordedOnce) {
  const int first = gameId();
  const std::string number = model::fnGetSetting(model::Setting::GameNumber, 15);
  EXPECT_EQ(logLines().size(), 0u);
  // F2 gives the game in play up for a new deal: it counts as lost.
  QTest::keyClick(window().table(), Qt::Key_F2);
  ASSERT_EQ(logLines().size(), 1u);
  EXPECT_EQ(logLines()[0].substr(25, 4), model::fnZeroPad(first, 4));
  EXPECT_EQ(logLines()[0].substr(112, 5), "Lost ");
  EXPECT_EQ(model::fnTrimRight(logLines()[0].substr(127, 15)), number);
  EXPECT_EQ(records::fnReadGameStatistics(first, player()).record.lost, 1);
  EXPECT_EQ(file(records::fnProgressionFileName(player())).size(), 4u);
  EXPECT_NE(file("Stat_scr.dat").find("[" + model::fnZeroPad(first, 4) + "]"), std::string::npos);

  // "Quit game" ends the new deal; a second quit finds nothing to end.
  window().action("mnuQuitGame")->trigger();
  EXPECT_EQ(model::fnGetFlag(model::Flag::GameInProgress), 0);
  ASSERT_EQ(logLines().size(), 2u);
  EXPECT_EQ(records::fnReadGameStatistics(first, player()).record.lost, 2);
  EXPECT_EQ(model::fnGetSetting(model::Setting::GamesLost, 4), "0002");
  for (const auto& entry : notes.entries) EXPECT_EQ(entry.text.find("record"), std::string::npos) << entry.text;
}

// At its next start the program sets a damaged record file aside with a message, removes what a
// killed write left behind, and records the next game in a fresh file.
TEST_F(ProgramRecordsTest, ItsNextStartSetsADamagedFileAsideAndSaysSo) {
  QTest::keyClick(window().table(), Qt::Key_F2);
  ASSERT_EQ(logLines().size(), 1u);
  const std::string folder = model::DataFolder();
  const std::string statistics = file("Stat.dat");
  const std::string damaged = statistics.substr(0, statistics.size() - 20);
  root.write(folder.substr(root.path().size()) + "Stat.dat", damaged);
  root.write(folder.substr(root.path().size()) + "Cfg.dat.fJbGWh", "a preferences file half written");
  notes.clear();
  restartProgram();
  ASSERT_EQ(model::DataFolder(), folder);
  const QStringList aside = QDir(QString::fromStdString(folder)).entryList({"Stat.dat.corrupt-*"});
  ASSERT_EQ(aside.size(), 1);
  EXPECT_EQ(root.read(folder.substr(root.path().size()) + aside[0].toStdString()), damaged);
  EXPECT_FALSE(QFile::exists(QString::fromStdString(folder + "Cfg.dat.fJbGWh")));
  std::vector<std::string> told;
  for (const auto& entry : notes.entries)
    if (entry.text.find("is damaged") != std::string::npos) told.push_back(entry.text);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find("The game statistics file is damaged:\r" + folder + "Stat.dat\r"), std::string::npos) << told[0];
  EXPECT_NE(told[0].find("set aside, unchanged, as:\r" + folder + aside[0].toStdString()), std::string::npos) << told[0];
  // The game in play goes to the fresh file; the log keeps both games.
  QTest::keyClick(window().table(), Qt::Key_F2);
  EXPECT_EQ(logLines().size(), 2u);
  EXPECT_EQ(records::fnReadGameStatistics(gameId(), player()).record.lost, 1);
}

TEST_F(ProgramRecordsTest, DeletingACustomizedGameClearsItsRecordsThroughTheShellHooks) {
  records::FinishedGame g = records::fnFinishedGameFromSettings(true, 10, clock.now());
  g.gameId = 8001;
  records::fnRecordGameResult(g);
  records::fnAppendGameLog(g);
  ASSERT_EQ(records::fnReadGameStatistics(8001, g.player).record.won, 1);
  model::shellHooks().clearStatistics(8001);
  model::shellHooks().clearGameHiScores(8001, "01");
  EXPECT_EQ(records::fnReadGameStatistics(8001, g.player).record.won, 0);
  EXPECT_EQ(logLines().size(), 0u);
  std::string place;
  model::fnSectionReadValue(records::recordPath("Stat_scr.dat"), "8001", place, "", "01-01");
  EXPECT_EQ(place, model::fnTrimRight(std::string(84, ' ') + "x"));
}

TEST_F(ProgramRecordsTest, TheCorrectionNoticeEnablesOKOnlyForYes) {
  ui::TfrmStatisOverallChangeData dialog(&window(), "Ann", 999, 400);
  EXPECT_EQ(dialog.windowTitle(), "Overall Score ");
  EXPECT_EQ(dialog.lblOverallScore->text(), "999");
  EXPECT_EQ(dialog.lblSum2->text(), "400");
  EXPECT_TRUE(dialog.rbNo->isChecked());
  EXPECT_FALSE(dialog.btnOK->isEnabled());
  dialog.rbYes->click();
  EXPECT_TRUE(dialog.btnOK->isEnabled());
  dialog.rbNo->click();
  EXPECT_FALSE(dialog.btnOK->isEnabled());
  if (const char* shot = std::getenv("KAVELUND_RECORDS_SHOT")) {
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.grab().save(shot);
  }
}

}  // namespace
