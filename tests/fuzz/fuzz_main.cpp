// The libFuzzer entry of one reader (named at build time by KAVELUND_FUZZ_TARGET).
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#include "support/fuzz_targets.h"

namespace {
const testsupport::FuzzTarget* target = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(*argc, *argv);
  target = testsupport::findFuzzTarget(KAVELUND_FUZZ_TARGET);
  if (!target) {
    std::fprintf(stderr, "no fuzz target %s\n", KAVELUND_FUZZ_TARGET);
    std::abort();
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string broken = target->run(data, size);
  if (!broken.empty()) {
    // A broken promise is a finding like a crash: libFuzzer keeps the input.
    std::fprintf(stderr, "%s: %s\n", KAVELUND_FUZZ_TARGET, broken.c_str());
    std::abort();
  }
  return 0;
}
