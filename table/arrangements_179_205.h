#pragma once
// Whole-table arrangements 179 to 205, one small function per code.
#include <span>

#include "table/arrangements.h"

namespace table {

std::span<const ArrangementEntry> arrangements179To205();

}  // namespace table
