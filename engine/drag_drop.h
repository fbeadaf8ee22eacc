#pragma once
// The second half of the table's input cycle: the pointer moves that carry a picked card (with the
// drag cursor and the auto-scroll of the table), the release that hands the card to the drop
// resolution or completes a two-click move, the return of a card that found no place, and the
// work after every release (filling empty tableau piles, Autoplay).
#include <string_view>

namespace engine {

// The card sound played when a returned card lands.
inline constexpr std::string_view kCardDownSound = "card_down";

// Fills the drag picture with the dragged card (slot 106), or the run on it when DragRect is
// taller than one card. The flag is kept for the callers; it does not change the picture.
void fnDrawDragImage(bool run);

// One pointer move on the table.
void fnTableMouseMove(int x, int y);
// The release.
void fnTableMouseUp(int x, int y);

// Returns a card that found no place to the pile that holds it.
void fnCancelDrag(int card);
// True when the pile text holds the card; then its picture is brought back to (x, y) there.
bool fnFlyCardBack(int card, std::string_view pileText, std::string_view pileName, int x, int y, int pileIndex);

}  // namespace engine
