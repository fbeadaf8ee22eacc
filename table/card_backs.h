#pragma once
// The card back: a library back at the card size (or a size-"B" back stretched to it), a back the
// player made ("custom decks/" + name + ".bmp") or one of the add-on package ("plus/d01.rgf").
#include "table/canvas.h"

namespace table {

// Loads CardBackImage for the chosen back and card size.
void fnLoadCardBack();
// Loads the customized (or add-on) back named in the preferences into `back`, stretched to the
// card size. A back that cannot be loaded is reported and the built-in back "011" takes its place.
void fnLoadDeckPicture(Surface& back, bool customized);
// Rounds the corners of an extra-large back whose pixel (3, 1) is white.
void fnRoundBackCorners();

}  // namespace table
