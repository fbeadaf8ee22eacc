// The test runner: one QApplication on the offscreen platform for the whole run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>
#include <optional>

#include <QDialog>

#include "records/file_recorders.h"
#include "ui/charts/qt_chart_kit.h"
#include "ui/choosing/game_chooser.h"
#include "ui/main_window/main_window.h"
#include "ui/modal.h"
#include "ui/program.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // Every temporary folder of the run lies in one folder, removed when the run ends: the child
  // process of a death test ends without removing its own. The children share their parent's.
  std::optional<QTemporaryDir> runFolder;
  if (!getenv("KAVELUND_TEST_RUN_FOLDER")) {
    runFolder.emplace(QDir::tempPath() + "/kavelund-test-run-XXXXXX");
    if (runFolder->isValid()) {
      const QByteArray path = runFolder->path().toLocal8Bit();
      setenv("KAVELUND_TEST_RUN_FOLDER", path.constData(), 1);
      setenv("TMPDIR", path.constData(), 1);
    }
  }
  // Qt wants a private runtime folder; a run from a bare shell has none.
  QTemporaryDir runtimeDir(QDir::tempPath() + "/kavelund-tests-XXXXXX");
  if (!getenv("XDG_RUNTIME_DIR")) setenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit().constData(), 1);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::GTEST_FLAG(death_test_style) = "threadsafe";
  QApplication app(argc, argv);
  ui::fnNameApplication();
  // The charts are linked in, as the program has them from its module.
  ui::QtChartKit charts;
  ui::setChartKit(&charts);
  // Finished games go to the player's record files, as in the program; tests that watch the
  // recorders replace them in their host.
  const records::InstalledFileRecorders recorders;
  // A dialog no test answers would wait for a player forever. Tests answer the dialogs they are
  // about; any other is cancelled, except that the game chooser the first activation opens starts
  // the last game played, as a returning player would.
  ui::ScopedModalAnswer unanswered([](QDialog& dialog) {
    if (qobject_cast<ui::TfrmOpenGame*>(&dialog) && !dialog.property("kavelundTestOpened").toBool()) {
      dialog.setProperty("kavelundTestOpened", true);
      ui::fnStartLastGame();
    }
    return static_cast<int>(QDialog::Rejected);
  });
  return RUN_ALL_TESTS();
}
