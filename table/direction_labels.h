#pragma once
// The labels of the direction family: "Ascending" ("Asc." with narrow cards) over each of the
// tableau piles 3..10 that builds upwards; a pile building downwards shows none.
#include <array>
#include <string_view>

namespace table {

inline constexpr int kFirstDirectionPile = 2;  // tableau index of pile 3
inline constexpr int kDirectionPiles = 8;

// The label's text and the width of its box, centred over the pile: "Ascending" where the card is
// wide enough for the whole word, else "Asc.".
struct DirectionLabel {
  std::string_view text;
  int width;
};
DirectionLabel fnDirectionLabel();

// Draws the label over each pile whose entry (piles 3..10 in order) is true and erases it over
// the others, on the window and the TableBitmap.
void fnDrawDirectionLabels(const std::array<bool, kDirectionPiles>& ascending);

}  // namespace table
