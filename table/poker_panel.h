#pragma once
// The score panel of the poker-squares games beside the grid: the library picture "Panel_pk" with
// three lines of text (the hand, its points, the total), and the flash of a scored hand.
#include <array>
#include <optional>
#include <string>

#include "table/canvas.h"

namespace table {

// Draws the panel beside the grid and records its place (MainGame slots 91, 92, 104, 93).
void fnDrawPokerPanel(Surface& canvas);
// Writes the panel's lines on the window and the TableBitmap; a line given as nullopt is left as it
// is. Line 3 is the bold label followed by the regular value. Nothing before the panel is drawn.
void fnWritePokerPanel(const std::optional<std::string>& line1, const std::optional<std::string>& line2,
                       const std::string& value3, const std::string& label3);
// Inverts the cards of the five tableau piles; a second call shows them normally again.
void fnFlashPokerHand(const std::array<int, 5>& tableauIndexes);

}  // namespace table
