#pragma once
// Web pages, new mails and documents opened in the desktop's programs, and the system tests that
// choose the look of a few controls.
#include <string_view>

namespace model {

// What fnShellOpen returns: above 32 when the desktop took the request.
inline constexpr int kShellOpened = 42;
inline constexpr int kShellFailed = 2;

// Opens a file or URL with the desktop's default program (the hourglass shows meanwhile).
// `parameters`, `folder` and `showMode` are accepted for the callers' sake; the desktop takes none.
int fnShellOpen(std::string_view file, std::string_view parameters, std::string_view folder, int showMode);
// Kind "EMAIL" opens a new mail to `text` (which may carry a "?subject=" query); kind "HTTP" opens
// the web page, with "http://" put in front when the text has no web scheme; kinds are compared
// without case. Any other kind shows "Error in parameters" and returns false.
bool fnOpenLink(std::string_view kind, std::string_view text);

// The program always has the look of the later systems.
bool fnIsWindowsXP();
bool fnIsWindows95();

}  // namespace model
