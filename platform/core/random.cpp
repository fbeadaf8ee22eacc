#include "platform/core/random.h"

#include <chrono>
#include <random>

namespace platform {
namespace {
std::mt19937_64& generator() {
  static std::mt19937_64 g{20030101};
  return g;
}
}  // namespace

void randomize() {
  seedRandom(static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

void seedRandom(uint64_t seed) { generator().seed(seed); }

int random(int n) {
  if (n <= 0) return 0;
  return static_cast<int>(std::uniform_int_distribution<int64_t>(0, n - 1)(generator()));
}

}  // namespace platform
