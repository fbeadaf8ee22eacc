// window_bench: how long the program takes from the start of its process until the first dealt
// table is on the window, and how long a full redraw after a resize takes. It runs the program's
// own start-up beside the stage folder's files, with a scratch data folder, on the display Qt is
// given (offscreen or an X server).
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

#include "model/game_model.h"
#include "platform/core/paths.h"
#include "platform/core/recording_notifier.h"
#include "ui/choosing/game_chooser.h"
#include "ui/main_window/main_window.h"
#include "ui/modal.h"
#include "ui/program.h"
#include "ui/main_window/table_view.h"

namespace {

// Milliseconds since the process started, from the kernel's record of its start.
double processAgeMs() {
  QFile stat("/proc/self/stat");
  QFile uptime("/proc/uptime");
  if (!stat.open(QIODevice::ReadOnly) || !uptime.open(QIODevice::ReadOnly)) return -1;
  const QByteArray line = stat.readAll();
  const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
  const double startTicks = fields.value(19).toDouble();  // field 22 of the whole line
  const double upSeconds = uptime.readAll().split(' ').value(0).toDouble();
  return (upSeconds - startTicks / static_cast<double>(sysconf(_SC_CLK_TCK))) * 1000.0;
}

// Times the first paint of the table view, and its first paint once a game's table has been drawn.
class PaintClock final : public QObject {
 public:
  PaintClock(const QElapsedTimer& sinceMain, double ageAtMain) : sinceMain_(sinceMain), ageAtMain_(ageAtMain) {}
  double firstPaintMs = 0;
  double firstTableMs = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      const double now = static_cast<double>(sinceMain_.nsecsElapsed()) / 1e6 + ageAtMain_;
      if (firstPaintMs == 0) firstPaintMs = now;
      if (firstTableMs == 0 && model::fnGetFlag(model::Flag::GameInProgress) != 0 &&
          model::MainGame().slot(model::Slot::TableShown) != 0)
        firstTableMs = now;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  const QElapsedTimer& sinceMain_;
  double ageAtMain_;
};

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
  QElapsedTimer sinceMain;
  sinceMain.start();
  const double ageAtMain = processAgeMs();
  QApplication app(argc, argv);
  // No box may wait for an answer here (a small screen's card-size advice would).
  platform::RecordingNotifier notes;
  platform::ScopedNotifier scopedNotes(notes);
  QTemporaryDir scratch;
  const std::string root = scratch.path().toStdString() + "/";
  const std::string stage = QCoreApplication::applicationDirPath().toStdString() + "/";
  platform::setFolderRootsForTesting({stage, root + "config", root + "xdg", root + "docs", root + "tmp"});
  // "--no-deal-animation": the player's preference that deals without the animation;
  // "--klondike": Klondike (game 0) instead of the game a fresh data folder starts with.
  QByteArray preferenceLines;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--no-deal-animation") preferenceLines += "Deal_Animation=N\r\n";
    if (std::string(argv[i]) == "--klondike") preferenceLines += "Game=0000\r\n";
  }
  if (!preferenceLines.isEmpty()) {
    QDir().mkpath(QString::fromStdString(root + "xdg/Kavelund"));
    QFile preferences(QString::fromStdString(root + "xdg/Kavelund/Cfg.dat"));
    if (preferences.open(QIODevice::WriteOnly)) preferences.write("[Preference]\r\n" + preferenceLines);
  }

  // The game chooser the first activation opens is answered as a returning player answers it, once
  // the window shows: the game of the preferences is dealt. Any other box is cancelled.
  ui::TfrmMain* shown = nullptr;
  ui::ScopedModalAnswer chooser([&shown](QDialog& dialog) {
    if (!qobject_cast<ui::TfrmOpenGame*>(&dialog)) return static_cast<int>(QDialog::Rejected);
    while (shown && shown->table()->paints() == 0) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    ui::fnStartLastGame();
    return static_cast<int>(QDialog::Rejected);
  });

  double firstTableMs = 0;
  double firstPaintMs = 0;
  std::vector<double> resizeMs;
  {
    ui::Program program;
    program.start();
    ui::TfrmMain& window = program.window();
    shown = &window;
    // The table's paints are timed as they happen: the deal's opening pause before autoplay holds
    // the event loop, while the dealt table is already on the window.
    PaintClock paints(sinceMain, ageAtMain);
    window.table()->installEventFilter(&paints);
    while (paints.firstTableMs == 0) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    firstPaintMs = paints.firstPaintMs;
    firstTableMs = paints.firstTableMs;
    window.table()->removeEventFilter(&paints);

    for (int i = 0; i < 11; ++i) {
      const int paints = window.table()->paints();
      QElapsedTimer timer;
      timer.start();
      window.resize(window.width() + (i % 2 ? -120 : 120), window.height() + (i % 2 ? -80 : 80));
      while (window.table()->paints() == paints) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
      resizeMs.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
  }
  platform::setFolderRootsForTesting({});
  std::printf("process start to the window's first paint: %.0f ms\n", firstPaintMs);
  std::printf("process start to the first drawn table: %.0f ms (of which before main: %.0f ms)\n", firstTableMs,
              ageAtMain);
  for (const std::string& text : notes.texts(platform::RecordingNotifier::Kind::Advice)) std::printf("(advice: %s)\n", text.c_str());
  std::printf("full redraw after a resize: median %.1f ms over %zu resizes\n", median(resizeMs), resizeMs.size());
  return 0;
}
