#include "ui/after_first_paint.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace ui {
namespace {

class FirstPaintWatch final : public QObject {
 public:
  FirstPaintWatch(QWidget* window, QObject* context, std::function<void()> work)
      : QObject(window), context_(context), work_(std::move(work)) {
    window->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    watched->removeEventFilter(this);
    // The paint is under way: the work is posted so that it runs once the picture is shown.
    if (context_) QTimer::singleShot(0, context_, std::move(work_));
    deleteLater();
    return false;
  }

 private:
  QPointer<QObject> context_;
  std::function<void()> work_;
};

}  // namespace

void afterFirstPaint(QWidget* window, QObject* context, std::function<void()> work) {
  new FirstPaintWatch(window, context, std::move(work));
}

}  // namespace ui
