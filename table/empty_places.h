#pragma once
// The pictures of empty places: what an empty stock, waste, foundation, reserve or tableau pile
// shows, chosen from the rule table and the game state, named in the picture library for the card
// size in use, and drawn card-sized.
#include <string>
#include <string_view>

#include "table/canvas.h"

namespace table {

// Empty-place kinds.
namespace PlaceKind {
inline constexpr int Stock = 1;
inline constexpr int Waste = 2;
inline constexpr int Foundation = 3;
inline constexpr int Hole = 4;
inline constexpr int Reserve = 5;
inline constexpr int Tableau = 6;
inline constexpr int SecondWaste = 7;
}  // namespace PlaceKind

// What an empty place shows.
struct PlacePicture {
  enum class Source {
    None,        // nothing is drawn
    Element,     // the element word's library picture ("stockup", "foundationa", ...)
    Library,     // a library picture by its full name ("WB021")
    KeptJqk,     // the "W?009" picture loaded with the card set
    Background,  // the background under the place (the place looks empty)
  };
  Source source = Source::None;
  std::string name;  // the element word, or the library name

  bool operator==(const PlacePicture&) const = default;
};

// The picture of an empty place of the kind; `pileIndex` is 0-based.
PlacePicture fnChoosePlacePicture(int kind, int pileIndex);
// The picture a PileStartRule code marks an empty pile with; Source::None for a code without one.
PlacePicture fnStartRuleMarker(int startCode);
// The library name of an element word for the current card size ("W" + size letter + suffix, or
// "D" + size letter + the back number for "deck"); empty for an unknown word.
std::string fnPlaceElementPictureName(std::string_view element);

// Loads the element's library picture for the current card size into the picture, stretched to
// the card size at size "X". An unknown element shows "Error: " + the word and loads nothing.
bool fnLoadPlaceholderImage(Surface& picture, std::string_view element);
// A place picture (card-sized, keyed on kPlaceKey) at (x, y) over the table's background there.
void fnDrawPlacePicture(const Surface& picture, int x, int y, Surface& canvas);
// Draws the empty-place picture of the kind at (x, y); raises LowestDrawnY.
void fnDrawPilePlaceholder(int kind, int x, int y, int pileIndex, Surface& canvas);
// Draws the start-rank picture of a PileStartRule code at (x, y); false when the code has none.
bool fnDrawFoundationMarker(int startCode, int x, int y, Surface& canvas);
// Copies the BackgroundBitmap (screen width by screen height) to (0, 0) of the canvas.
void fnBlitBackground(Surface& canvas);

// Makes card drawing draw the in-pile empty place for holes. The table redraw calls it, so that
// holes are drawn whenever a table is.
void installPilePlaceholderPainter();

}  // namespace table
