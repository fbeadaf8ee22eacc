#pragma once
// The size of the screen the program runs on. Tests replace it to try small and large screens.
#include <QSize>

namespace platform {

// The primary screen's size in pixels; a very large size when there is no screen (headless tools),
// so that nothing is refused for want of room.
QSize screenSize();
// Replaces the size (tests); an empty size restores the real one.
void setScreenSizeForTesting(QSize size);
// True while a replaced size stands for every screen (the main window's too).
bool screenSizeReplaced();

}  // namespace platform
