#include "ui/app_hooks.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QShortcutEvent>
#include <optional>

namespace ui {
namespace {

bool isSystemKey(const QKeyEvent& key) {
  return (key.modifiers() & Qt::AltModifier) || key.key() == Qt::Key_F10;
}

std::optional<InputKind> inputKind(const QEvent& event) {
  switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonDblClick:
      return InputKind::MousePress;
    case QEvent::MouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonRelease:
      return InputKind::MouseRelease;
    case QEvent::KeyPress:
      return isSystemKey(static_cast<const QKeyEvent&>(event)) ? InputKind::SystemKey : InputKind::KeyPress;
    case QEvent::ShortcutOverride:
      return isSystemKey(static_cast<const QKeyEvent&>(event)) ? InputKind::SystemShortcut
                                                                : InputKind::Shortcut;
    case QEvent::Shortcut: {
      const QKeySequence keys = static_cast<const QShortcutEvent&>(event).key();
      const bool alt = !keys.isEmpty() && (keys[0].keyboardModifiers() & Qt::AltModifier);
      return alt ? InputKind::SystemShortcut : InputKind::Shortcut;
    }
    default:
      return std::nullopt;
  }
}

}  // namespace

AppMessageHooks::AppMessageHooks(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }

AppMessageHooks::~AppMessageHooks() {
  if (qApp) qApp->removeEventFilter(this);
}

AppMessageHandler AppMessageHooks::blockInput() {
  // Every press, release and key, and every shortcut; mouse moves pass.
  return [](InputKind, const QEvent&) { return true; };
}

AppMessageHandler AppMessageHooks::interrupt(std::function<void()> stop) {
  return [stop = std::move(stop)](InputKind kind, const QEvent&) {
    switch (kind) {
      case InputKind::MousePress:
      case InputKind::KeyPress:
      case InputKind::SystemKey:
        stop();
        return true;
      case InputKind::Shortcut:
      case InputKind::SystemShortcut:
        return true;  // no command runs; the key press that follows stops the operation
      default:
        return false;
    }
  };
}

AppMessageHandler AppMessageHooks::pause(std::function<void()> endPause) {
  return [endPause = std::move(endPause)](InputKind kind, const QEvent&) {
    switch (kind) {
      case InputKind::MousePress:
      case InputKind::KeyPress:
        endPause();
        return true;
      case InputKind::Shortcut:
        return true;  // the key press that follows ends the pause; no command runs
      default:
        return false;  // a system key passes, and so does its shortcut
    }
  };
}

bool AppMessageHooks::eventFilter(QObject* watched, QEvent* event) {
  if (!handler_) return false;
  const std::optional<InputKind> kind = inputKind(*event);
  if (!kind) return false;
  // A modal dialog's own input always reaches it.
  if (QApplication::activeModalWidget()) return false;
  (void)watched;
  // The handler may replace itself (ending the pause restores the saved one): call a copy.
  const AppMessageHandler handler = handler_;
  return handler(*kind, *event);
}

}  // namespace ui
