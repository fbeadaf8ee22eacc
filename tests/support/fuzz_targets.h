#pragma once
// One entry a file reader of the program: each runs the reader on arbitrary bytes the way the
// program reads that file. The libFuzzer programs (tests/fuzz) drive them with generated inputs;
// the test run replays the committed seeds and reproducers through them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

struct FuzzTarget {
  const char* name;
  // Empty when the reader kept its promises on this input; otherwise what it broke. A crash or a
  // sanitizer report ends the process instead.
  std::string (*run)(const uint8_t* data, size_t size);
};

const std::vector<FuzzTarget>& fuzzTargets();
const FuzzTarget* findFuzzTarget(const std::string& name);

}  // namespace testsupport
