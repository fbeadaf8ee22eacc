// The main window's one-second timer, the application hooks it installs and the pause.
#include <QAction>
#include <QLabel>
#include <QPainter>
#include <QTimer>

#include "model/colours.h"
#include "model/game_model.h"
#include "platform/core/clock.h"
#include "platform/core/resource_library.h"
#include "platform/core/notifier.h"
#include "ui/main_window.h"
#include "ui/table_view.h"

namespace ui {
namespace {

constexpr int kSuggestionTicks = 3;
constexpr int kPauseFrameMs = 80;
constexpr int kPauseStep = 3;
constexpr platform::TColor kPauseGreen = 0x008000;

QImage pausePicture(const char* name) {
  const platform::ResourceLibrary* library = platform::pictureLibrary();
  return library ? library->bitmap(name) : QImage();
}

}  // namespace

void TfrmMain::Timer1Timer() {
  if (model::fnGetFlag(model::Flag::ClockRuns) == 0) return;
  fnRefreshClock();
  auto& mainGame = model::MainGame();
  const int demoMode = mainGame.slot(model::Slot::DemoMode);
  if (demoMode == 1 || demoMode == 2) {
    // A shown suggestion ends after three ticks; the running demo is not timed.
    int16_t& ticks = mainGame.slot(model::Slot::DemoBlinkTicks);
    if (++ticks >= kSuggestionTicks) {
      ticks = 0;
      stopDemo(false);
    }
  }
}

void TfrmMain::fnRefreshClock() {
  // The span from the start of the game clock to now, both full date-times, so that a game played
  // across midnight keeps its true time.
  const QDateTime start = model::fnDaysToDateTime(model::fnGetClockValue(model::ClockValue::GameStart));
  const int64_t seconds = start.msecsTo(platform::clock().now()) / 1000;
  lblTempo->setText(QString::fromStdString(fnClockText(seconds)));
}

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

bool TfrmMain::paused() const { return action("mnuPause")->isChecked() && !pauseScreen_.isNull(); }

void TfrmMain::fnSetPause(bool on) {
  action("mnuPause")->setChecked(on);
  fnUpdateMainWindows();
  if (!on) {
    endPause();
    return;
  }
  if (paused()) return;
  fnRefreshClock();
  pauseWasClockRunning_ = model::fnGetFlag(model::Flag::ClockRuns) != 0;
  model::fnSetFlag(model::Flag::ClockRuns, 0);
  model::fnSetClockValue(model::ClockValue::PauseStart, model::fnDateTimeToDays(platform::clock().now()));
  hooks_.setHandler(AppMessageHooks::pause([this] { fnSetPause(false); }));
  pauseLoop();
  fnUpdateMainWindows();
}

void TfrmMain::pauseLoop() {
  const QImage first = pausePicture("BMP_PAUSE_1");
  const QImage second = pausePicture("BMP_PAUSE_2");
  const int width = imgSfondo->width();
  const int height = imgSfondo->height();
  pauseScreen_ = QImage(width + 1, height + 1, QImage::Format_RGB32);
  {
    QPainter painter(&pauseScreen_);
    model::fnGradientVertical(painter, pauseScreen_.rect(), kPauseGreen, 0x000000);
  }
  const QImage background = pauseScreen_;
  const int x1 = std::max(5, (width - first.width() + 1) / 2);
  const int y1 = std::max(100, (height - first.height() - second.height() - 45 + 1) / 2);
  const int x2 = std::max(5, (width - second.width() + 1) / 2);
  const int sweep = x1 - x2 + 2;
  {
    QPainter painter(&pauseScreen_);
    if (!second.isNull()) painter.drawImage(x2, y1 + first.height() + 15, second);
  }
  imgSfondo->setSource([this]() -> const QImage& { return pauseScreen_; });
  imgSfondo->repaint();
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
    if (!first.isNull()) {
      QPainter painter(&pauseScreen_);
      painter.drawImage(QRect(left, y1, first.width(), first.height()), background,
                        QRect(left, y1, first.width(), first.height()));
      painter.drawImage(next, y1, first);
    }
    left = next;
    imgSfondo->repaint(QRect(x1 - sweep, y1, first.width() + 2 * sweep, first.height()));
    platform::clock().waitWithMessages(kPauseFrameMs);
  }
}

void TfrmMain::endPause() {
  action("mnuPause")->setChecked(false);
  if (pauseScreen_.isNull() && !hooks_.hooked()) return;
  platform::BusyCursor busy;
  pauseScreen_ = QImage();
  imgSfondo->setSource(nullptr);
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

void TfrmMain::fnRebuildTable() { imgSfondo->repaint(); }

}  // namespace ui
