#pragma once
// The families' own rules for a left press on the stock, asked before the generic stock click.
#include <string_view>

#include "engine/play_services.h"

namespace engine {

inline constexpr std::string_view kFillSpacesBeforeDealMessage = "You must fill any space on the tableau before dealing.";

// One row per family with a stock rule; NotMine lets the generic click go on.
FamilyAnswer fnStockPreStep(const TablePress& press, bool& acted);

}  // namespace engine
