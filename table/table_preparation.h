#pragma once
// Preparing the table of a game: the layout codes and the size of the play area for the pile
// layout (fnLayoutTable, alone after a change of window size, toolbar or scroll bar).
#include <string>

#include "table/layout_context.h"

namespace table {

// The LayoutCode of a group: the first character of its row rule's decimal text and its
// arrangement rule as three digits.
std::string fnLayoutCodeOf(int rowRule, int arrangementRule);
// The inputs of fnLayoutPiles from the rule table and the main window.
LayoutInputs fnLayoutTableInputs();
void fnLayoutTable();

}  // namespace table
