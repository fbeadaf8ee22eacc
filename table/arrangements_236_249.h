#pragma once
// Whole-table arrangements 236 to 249 (242 has none), one small function per code.
#include <span>

#include "table/arrangements.h"

namespace table {

std::span<const ArrangementEntry> arrangements236To249();

}  // namespace table
