#pragma once
// Whole-table arrangements 131 to 150, one small function per code.
#include <span>

#include "table/arrangements.h"

namespace table {

std::span<const ArrangementEntry> arrangements131To150();

}  // namespace table
