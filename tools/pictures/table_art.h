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
// An empty place. With `transparentKey` valid, the area outside the outline is that colour (the
// chooser's magenta-keyed previews); otherwise the place is an opaque dark-green card.
QImage placePicture(const QString& suffix, int width, int height, QColor transparentKey = QColor());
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
