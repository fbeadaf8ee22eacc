#include "platform/core/screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {
namespace {
QSize& replacement() {
  static QSize size;
  return size;
}
}  // namespace

QSize screenSize() {
  if (!replacement().isEmpty()) return replacement();
  const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                              ? QGuiApplication::primaryScreen()
                              : nullptr;
  return screen ? screen->size() : QSize(100000, 100000);
}

void setScreenSizeForTesting(QSize size) { replacement() = size; }

bool screenSizeReplaced() { return !replacement().isEmpty(); }

}  // namespace platform
