#include "table/arrangements_131_150.h"

#include <array>

#include "model/game_model.h"
#include "table/arrangement_kit.h"

namespace table {

namespace {

using namespace kit;

constexpr std::array<ArrangementEntry, 0> kRows{};

}  // namespace

std::span<const ArrangementEntry> arrangements131To150() { return kRows; }

}  // namespace table
