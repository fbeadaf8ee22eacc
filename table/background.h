#pragma once
// The table background: the default green, a colour of the player's, a picture file of the
// player's, a JPEG of the add-on package or a library picture, optionally faded to black towards
// the bottom. It is painted on a canvas and, unless only a preview is wanted, on the
// BackgroundBitmap that every later erase copies from. The area is the TableBitmap's size.
#include <string_view>

#include "platform/core/colour.h"
#include "table/canvas.h"

namespace table {

// BackgroundKind: 0 default green, 1 solid colour, 2 customized picture file, 3 add-on JPEG,
// 4..499 library picture "B" + 3 digits tiled, 500 and above drawn once at its own size.
namespace BackgroundKind {
inline constexpr int DefaultGreen = 0;
inline constexpr int SolidColour = 1;
inline constexpr int CustomPicture = 2;
inline constexpr int AddOnPicture = 3;
inline constexpr int FirstLibraryPicture = 4;
inline constexpr int FirstSinglePicture = 500;
}  // namespace BackgroundKind

inline constexpr platform::TColor kDefaultGreen = 0x008000;

// Paints the background the settings record chooses, on the canvas and the BackgroundBitmap.
void fnPaintBackgroundChoice(Surface& canvas);
// Paints one background. `colour` and `secondColour` are TColor values (the second, when above 0,
// has priority); `fileName` replaces the picture named in the preferences for kinds 2 and 3.
void fnPaintBackground(Surface& canvas, int kind, platform::TColor colour, platform::TColor secondColour,
                       bool canvasOnly, std::string_view fileName);

}  // namespace table
