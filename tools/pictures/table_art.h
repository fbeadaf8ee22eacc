#pragma once
// Card-sized pictures of the table: empty places, shadow strips, pile edges, suit symbols.
#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QString>
#include <vector>

namespace tools::pictures {

enum class Suit;

// The suffixes of the empty-place pictures "W" + size letter + suffix.
const std::vector<QString>& placeSuffixes();
// The colour the program draws the table's empty places keyed on (table/card_pictures.h).
inline const QColor kPlaceKey(255, 0, 255);
// An empty place: its outline and symbol, everything else `transparentKey`. The table's places
// (`filled` clear) let the table's background show inside the outline too; the chooser's previews
// are filled dark green inside it.
QImage placePicture(const QString& suffix, int width, int height, QColor transparentKey, bool filled);
// "SHADOW_?1" (9 x (H + 2), right of the card) and "SHADOW_?2" ((W + 1) x 9, below it): a
// checkerboard of black on white (white is transparent), the same dots as the dotted run shadow.
QImage shadowStrip(int which, int width, int height);
// "3D_BORDER_?1" (16 x (H + 13)) and "3D_BORDER_?2" ((W + 11) x 16): one-pixel card edges of the
// layers under a pile, on RGB blue (transparent).
QImage pileEdgeStrip(int which, int width, int height);
// A suit symbol filling `box` (its own outline, red for hearts and diamonds).
QPainterPath suitPath(Suit suit, const QRectF& box);
QColor suitColour(Suit suit);
QImage suitIcon(Suit suit, int width, int height);

}  // namespace tools::pictures
