// The main window's one-second timer, the application hooks it installs and the pause.
#include <QAction>
#include <QLabel>
#include <QPainter>
#include <QTimer>

#include "engine/status_labels.h"
#include "model/colours.h"
#include "model/game_model.h"
#include "platform/core/clock.h"
#include "table/background.h"
#include "table/canvas.h"
#include "table/library_pictures.h"
#include "platform/core/notifier.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/table_view.h"

namespace ui {
namespace {

constexpr int kPauseFrameMs = 80;
constexpr int kPauseStep = 3;

// The pause pictures are drawn without their green.
constexpr QRgb kPauseKey = qRgb(0, 128, 0);

QImage pausePicture(const char* name) {
  QImage picture;
  if (!table::fnLoadLibraryBitmap(picture, name)) return {};
  return picture;
}

}  // namespace

void TfrmMain::Timer1Timer() {
  // Only the timer's own ticks time the suggestion: the clock is also refreshed by every press on
  // the table, and the suggestion's search presses the piles to find its move.
  suggestionTimeOut();
  if (model::fnGetFlag(model::Flag::ClockRuns) == 0) return;
  // The time label, then the timer's other duties (timerTick).
  engine::fnRefreshClock();
}

void TfrmMain::fnRefreshClock() { engine::fnRefreshClock(); }

bool TfrmMain::StopInterruptible() {
  bool stopped = false;
  if (model::fnGetFlag(model::Flag::InterruptibleRuns) == 1) {
    model::fnSetFlag(model::Flag::InterruptibleRuns, 0);
    stopped = true;
  }
  auto& mainGame = model::MainGame();
  if (mainGame.slot(model::Slot::ShowHiddenWait) > 0) mainGame.slot(model::Slot::ShowHiddenWait) = 0;
  if (mainGame.slot(model::Slot::PauseWait) > 0) mainGame.slot(model::Slot::PauseWait) = 0;
  return stopped;
}

void TfrmMain::m_AppMessageInterrupt() {
  hooks_.setHandler(AppMessageHooks::interrupt([this] { StopInterruptible(); }));
}

bool TfrmMain::paused() const { return pauseRunning_; }

void TfrmMain::fnSetPause(bool on) {
  action("mnuPause")->setChecked(on);
  fnUpdateMainWindows();
  if (!on) {
    endPause();
    return;
  }
  if (pauseRunning_) return;
  pauseRunning_ = true;
  pauseWasClockRunning_ = model::fnGetFlag(model::Flag::ClockRuns) != 0;
  if (pauseWasClockRunning_) fnRefreshClock();
  model::fnSetFlag(model::Flag::ClockRuns, 0);
  model::fnSetClockValue(model::ClockValue::PauseStart, model::fnDateTimeToDays(platform::clock().now()));
  hooks_.setHandler(AppMessageHooks::pause([this] { fnSetPause(false); }));
  pauseLoop();
  fnUpdateMainWindows();
}

void TfrmMain::pauseLoop() {
  table::Surface& background = table::BackgroundBitmap();
  table::Surface& tableBitmap = table::TableBitmap();
  table::Surface& window = table::WindowSurface();
  const int width = imgSfondo->width();
  const int height = imgSfondo->height();
  const QRect screen(0, 0, width + 1, height + 1);
  // The pause shows on the player's own table background.
  table::fnPaintBackgroundChoice(background);
  table::copyRect(background, screen, tableBitmap, screen.topLeft());
  table::copyRect(background, screen, window, screen.topLeft());

  const QImage first = pausePicture("BMP_PAUSE_1");
  const QImage second = pausePicture("BMP_PAUSE_2");
  const int x1 = std::max(5, (width - first.width() + 1) / 2);
  const int y1 = std::max(100, (height - first.height() - second.height() - 45 + 1) / 2);
  const int x2 = std::max(5, (width - second.width() + 1) / 2);
  const int y2 = y1 + first.height() + 15;
  const int sweep = x1 - x2 + 2;
  if (!first.isNull()) tableBitmap.drawImageTransparent(QPoint(x1, y1), first, kPauseKey);
  if (!second.isNull()) tableBitmap.drawImageTransparent(QPoint(x2, y2), second, kPauseKey);
  const QRect shown(x1 - sweep, y1, first.width() + 2 * sweep, y2 + second.height() - y1);
  table::copyRect(tableBitmap, shown, window, shown.topLeft());

  // The first picture sweeps across the width of the second, 2 pixels beyond each side, until
  // the pause ends (the pause item loses its check mark).
  int left = x1;
  bool right = true;
  while (action("mnuPause")->isChecked()) {
    int next = right ? left + kPauseStep : left - kPauseStep;
    if (right && next > x1 + sweep) {
      next = left;
      right = false;
    } else if (!right && next < x1 - sweep) {
      next = left;
      right = true;
    }
    if (next != left) {
      // The picture's old place gets its background back and the picture is drawn anew: moving the
      // block would carry the background under it along, which shows on a patterned table.
      const QRect from(left, y1, first.width(), first.height());
      table::copyRect(background, from, tableBitmap, from.topLeft());
      if (!first.isNull()) tableBitmap.drawImageTransparent(QPoint(next, y1), first, kPauseKey);
      left = next;
    }
    table::copyRect(tableBitmap, shown, window, shown.topLeft());
    platform::clock().waitWithMessages(kPauseFrameMs);
  }
}

void TfrmMain::endPause() {
  action("mnuPause")->setChecked(false);
  if (!pauseRunning_) return;
  pauseRunning_ = false;
  platform::BusyCursor busy;
  fnRebuildTable();
  // The paused span does not count towards the game time; a clock that stood before the pause
  // stays stopped.
  if (pauseWasClockRunning_) {
    const double start = model::fnGetClockValue(model::ClockValue::GameStart);
    const double pausedAt = model::fnGetClockValue(model::ClockValue::PauseStart);
    model::fnSetClockValue(model::ClockValue::GameStart,
                           model::fnDateTimeToDays(platform::clock().now()) - (pausedAt - start));
    model::fnSetFlag(model::Flag::ClockRuns, 1);
  }
  hooks_.restoreSaved();
}

}  // namespace ui
