#include "table/arrangements_151_177.h"

#include <array>

#include "model/game_model.h"
#include "table/arrangement_kit.h"

namespace table {

namespace {

using namespace kit;

constexpr std::array<ArrangementEntry, 0> kRows{};

}  // namespace

std::span<const ArrangementEntry> arrangements151To177() { return kRows; }

}  // namespace table
