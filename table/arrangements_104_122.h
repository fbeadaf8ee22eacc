#pragma once
// Whole-table arrangements 104 to 122 (108 is built elsewhere), one small function per code.
#include <span>

#include "table/arrangements.h"

namespace table {

std::span<const ArrangementEntry> arrangements104To122();

}  // namespace table
