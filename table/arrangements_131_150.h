#pragma once
// Whole-table arrangements 131 to 150, one small function per code.
#include <span>

#include "table/arrangements.h"

namespace table {

std::span<const ArrangementEntry> arrangements131To150();

struct LayoutContext;
// Eight foundations over six tableau piles between two columns of four reserves, the stock at
// the left: the picture of codes 146 and 173.
void placeFoundationsOverSixBetweenReserves(LayoutContext& c);

}  // namespace table
