#pragma once
// Work that the first screen does not show is done once that screen has been painted.
#include <functional>

class QWidget;

namespace platform {

// Runs `work` once, from the event loop, after `window` has been painted for the first time from
// now on (nothing when the window goes before that).
void afterFirstPaint(QWidget* window, std::function<void()> work);

}  // namespace platform
