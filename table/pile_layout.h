#pragma once
// fnLayoutPiles places every pile of the current game: the layout values from the play area and
// the card size, then either the tableau's whole-table arrangement or the generic placement of
// each group (with the check for reserves that cover the tableau), then the copies of the
// positions that the labels read and the scroll offset.
#include "table/layout_context.h"

namespace table {

// Returns the number of passes made: 2 when the reserve check started the layout once more.
int fnLayoutPiles(const LayoutInputs& inputs);

}  // namespace table
