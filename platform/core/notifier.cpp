#include "platform/core/notifier.h"

#include <cstdio>
#include <cstdlib>

#include "platform/core/profile_file.h"

namespace platform {
namespace {

// Used before anything is installed (tools, early start-up): errors still reach stderr.
class SilentNotifier final : public Notifier {
 public:
  void information(std::string_view) override {}
  void error(std::string_view caption, std::string_view text) override {
    std::fprintf(stderr, "%.*s: %.*s\n", int(caption.size()), caption.data(), int(text.size()), text.data());
  }
  void plain(std::string_view) override {}
  bool askYesNo(std::string_view) override { return false; }
  AdviceAnswer advice(const AdviceRequest&) override { return {}; }
  void beep() override {}
  void setBusy(bool) override {}
};

SilentNotifier silent;
Notifier* current = &silent;

}  // namespace

Notifier& notifier() { return *current; }

void setNotifier(Notifier* n) { current = n ? n : &silent; }

void fatalExit(std::string_view caption, std::string_view text, int exitCode) {
  notifier().error(caption, text);
  releaseProfileWrites();  // what the start changed before the fault is kept
  std::fflush(nullptr);
  std::exit(exitCode == 0 ? 1 : exitCode);
}

}  // namespace platform
