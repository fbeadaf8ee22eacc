#pragma once
// Pictures by name from the picture library ("SOL.RGF") and the extra-large add-on library
// ("plus/soladd.rgf"), and the drawing of library pictures and picture files over an area.
#include <QImage>
#include <string>
#include <string_view>

#include "table/canvas.h"

namespace table {

// The add-on package's folder beside the program, and one of its files (an existing spelling that
// differs only in case is used).
std::string addOnFolder();
std::string addOnFile(std::string_view name);

inline constexpr std::string_view kExtraLargeLibraryFile = "soladd.rgf";
inline constexpr std::string_view kAddOnCardSetsFile = "c01.rgf";
inline constexpr std::string_view kAddOnDecksFile = "d01.rgf";
inline constexpr std::string_view kAddOnBackgroundsFile = "b01.rgf";

// True for the names of the extra-large extras ("WX…", "DX…", "SHADOW_X…", "3D_BORDER_X…",
// "JOKER_X…"), which live in the extra-large library.
bool isExtraLargeName(std::string_view name);

// `bitmap` := the named library picture (32-bit RGB); false, with `bitmap` unchanged, when there
// is no such picture. When the extra-large library cannot be loaded, "Can't find/load " + its path
// is shown and the card set returns to the built-in one at size "B" (fnResetCardSet).
bool fnLoadLibraryBitmap(QImage& bitmap, std::string_view name);
// Draws the named library picture once at (0, 0) of the canvas in its own size.
void fnDrawLibraryPicture(Surface& canvas, std::string_view name);
// Tiles a picture over (0, 0)-(width, height) of the canvas (the canvas's own coordinates): the
// given bitmap when the name is empty, else the named library picture when `fromLibrary`, else
// the named file (JPEG by its extension, otherwise BMP). The picture is copied along the first
// row, then that band is copied downwards. Nothing is drawn when there is no picture.
void fnDrawPictureFile(Surface& canvas, int width, int height, const QImage& bitmap, bool fromLibrary,
                       std::string_view name);
// The tiling alone.
void tilePicture(Surface& canvas, int width, int height, const QImage& picture);

}  // namespace table
