#pragma once
// Whole-table arrangements 206 to 235, one small function per code.
#include <span>

#include "table/arrangements.h"

namespace table {

std::span<const ArrangementEntry> arrangements206To235();

}  // namespace table
