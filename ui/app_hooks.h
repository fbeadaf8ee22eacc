#pragma once
// The application message hooks: one event filter on the application whose handler the main
// window replaces while a long operation runs. Without a handler (the saved application handler)
// every event passes. A handler sees the player's input only: mouse presses, releases and double
// clicks, key presses and the shortcut events Qt resolves before a key press (so that a menu
// shortcut cannot slip past it). Input to a modal dialog always passes, whatever the handler.
#include <QObject>
#include <functional>

class QEvent;

namespace ui {

// What a hook sees of one input event.
enum class InputKind {
  MousePress,    // any button; also a double click
  MouseRelease,
  KeyPress,      // a key without Alt
  SystemKey,     // a key with Alt held, or F10 (a system key)
  Shortcut,        // the shortcut resolution of a key press (ShortcutOverride, Shortcut)
  SystemShortcut,  // the same for a system key
};

// A hook answers true to swallow the event.
using AppMessageHandler = std::function<bool(InputKind kind, const QEvent& event)>;

class AppMessageHooks final : public QObject {
  Q_OBJECT
 public:
  // Installs itself as an event filter of the application.
  explicit AppMessageHooks(QObject* parent = nullptr);
  ~AppMessageHooks() override;

  // The current handler; an empty one is the saved application handler (nothing swallowed).
  void setHandler(AppMessageHandler handler) { handler_ = std::move(handler); }
  void restoreSaved() { handler_ = nullptr; }
  bool hooked() const { return static_cast<bool>(handler_); }
  const AppMessageHandler& handler() const { return handler_; }

  // Handlers of the program: each swallows what the main window's hooks swallow.
  // Blocks every press and key (animations that must not be disturbed).
  static AppMessageHandler blockInput();
  // Presses and keys run `stop` and are swallowed (operations a click or key may end).
  static AppMessageHandler interrupt(std::function<void()> stop);
  // The pause: presses and plain keys end it and are swallowed; a system key passes.
  static AppMessageHandler pause(std::function<void()> endPause);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  AppMessageHandler handler_;
};

}  // namespace ui
