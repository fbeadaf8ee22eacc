#pragma once
// Preparing the table of a game: once per game start fnPrepareTable loads the rules and texts,
// checks the card size, hides every pile, sets the commands that follow the rules, the fan steps
// and the layout. fnLayoutTable alone lays the piles out again after a change of window size,
// toolbar or scroll bar.
#include <string>

#include "table/layout_context.h"

namespace table {

// The LayoutCode of a group: the first character of its row rule's decimal text and its
// arrangement rule as three digits.
std::string fnLayoutCodeOf(int rowRule, int arrangementRule);
// The inputs of fnLayoutPiles from the rule table and the main window.
LayoutInputs fnLayoutTableInputs();
void fnLayoutTable();
// Always true.
bool fnPrepareTable();

}  // namespace table
