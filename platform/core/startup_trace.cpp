#include "platform/core/startup_trace.h"

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "platform/core/first_paint.h"

namespace platform {

Q_LOGGING_CATEGORY(startupTrace, "kavelund.startup", QtWarningMsg)

namespace {

// Milliseconds since the kernel started this process (its start time counts in clock ticks, so
// the figure is good to about 10 ms), read once; later steps add a monotonic clock to it.
double processStartOffsetMs() {
  std::ifstream stat("/proc/self/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // Field 22 (start time), counted after the command name's closing bracket (field 2).
  size_t at = text.rfind(')');
  if (at == std::string::npos) return 0;
  int field = 2;
  while (field < 22 && (at = text.find(' ', at + 1)) != std::string::npos) ++field;
  if (at == std::string::npos) return 0;
  const double startTicks = std::strtod(text.c_str() + at + 1, nullptr);
  timespec boot{};
  clock_gettime(CLOCK_BOOTTIME, &boot);
  const double nowMs = boot.tv_sec * 1e3 + boot.tv_nsec / 1e6;
  return nowMs - startTicks * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double monotonicMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double sinceStartMs() {
  static const double base = monotonicMs() - processStartOffsetMs();
  return monotonicMs() - base;
}

// The CPU time of the calling thread: beside the time since the start, it tells the work a step
// did from its waiting (for another thread, for the display).
double threadCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

}  // namespace

void traceStartupStep(const char* step) {
  if (!startupTrace().isDebugEnabled()) return;
  qCDebug(startupTrace, "%7.1f ms (%6.1f ms CPU)  %s", sinceStartMs(), threadCpuMs(), step);
}

void traceFirstPaint(QObject* object, const char* step) {
  if (!startupTrace().isDebugEnabled() || !object) return;
  onFirstPaint(object, [step] { traceStartupStep(step); });
}

}  // namespace platform
