#pragma once
// A trace of the program's start, for finding where its time goes: each step is logged with the
// milliseconds since the process was started, on the logging category "kavelund.startup", which is
// off unless turned on (QT_LOGGING_RULES="kavelund.startup.debug=true"). Off, a step costs one test.
#include <QLoggingCategory>

class QObject;

namespace platform {

Q_DECLARE_LOGGING_CATEGORY(startupTrace)

// Logs `step` (when the category is on).
void traceStartupStep(const char* step);
// Logs `step` when `object` (a window) next receives a paint event, once.
void traceFirstPaint(QObject* object, const char* step);

}  // namespace platform
