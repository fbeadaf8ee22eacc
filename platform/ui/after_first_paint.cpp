#include "platform/ui/after_first_paint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace platform {
namespace {

class PaintWatch final : public QObject {
 public:
  PaintWatch(QWidget* window, std::function<void()> work) : QObject(window), work_(std::move(work)) {
    window->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && work_) {
      watched->removeEventFilter(this);
      // Posted, so that it runs once this paint is done; a zero timer also waits for the window's
      // other paint events already queued.
      QTimer::singleShot(0, watched, std::move(work_));
      work_ = nullptr;
      deleteLater();
    }
    return false;
  }

 private:
  std::function<void()> work_;
};

}  // namespace

void afterFirstPaint(QWidget* window, std::function<void()> work) {
  if (window && work) new PaintWatch(window, std::move(work));
}

}  // namespace platform
