#pragma once
// Work that a window's first picture does not need waits until that picture is on screen.
#include <functional>

class QObject;
class QWidget;

namespace ui {

// Runs `work` once from the event loop after `window` has first been painted; nothing runs when
// `context` is gone by then.
void afterFirstPaint(QWidget* window, QObject* context, std::function<void()> work);

}  // namespace ui
