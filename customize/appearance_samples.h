#pragma once
// The sample pictures of the Cards, Decks and Backgrounds pages: the chosen background painted at
// the sample's size, and on it six cards of the card set in use or the card back in use. The
// dialog puts each choice on the table first, so the set and back in use are the chosen ones.
#include <QImage>
#include <QSize>

#include "customize/appearance.h"

namespace customize {

// The background of the choice over an area of `size`: a colour (faded to black towards the bottom
// when the choice fades), a library picture tiled (a large one stretched over the area), or the
// player's or the add-on package's picture tiled. A picture that cannot be read gives the default
// green.
QImage fnBackgroundSample(const AppearanceChoice& choice, QSize size);
// The background with six cards of the card set in use (the eight to the king of its first suit,
// as the game in play has the set loaded), in two rows of three, 2 pixels apart, centred; their
// corners show the background.
QImage fnCardSetSample(const AppearanceChoice& choice, QSize size);
// The background with the card back in use, centred.
QImage fnDeckSample(const AppearanceChoice& choice, QSize size);

}  // namespace customize
