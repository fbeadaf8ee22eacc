#pragma once
// Whole-table arrangements 151 to 177, one small function per code.
#include <span>

#include "table/arrangements.h"

namespace table {

std::span<const ArrangementEntry> arrangements151To177();

}  // namespace table
