#pragma once
// Drawing single cards, backs and card-sized pictures with rounded corners, the dotted shadow of a
// lifted card and the corner-keeping inversion that marks a picked card. Coordinates are window
// coordinates; on the TableBitmap every y lies lower by the scroll position (the surface applies it).
#include <QRect>

#include "table/canvas.h"

namespace table {

// Positions below this are not shown.
inline constexpr int kHiddenBelow = -9999;

// Draws the card's face at (x, y) with rounded corners. `pileKind` and `pileIndex` (0-based) tell
// which corners a fanned tableau pile needs; `silverCorners` makes the bottom-right corner silver.
// A hole (card 0) draws the in-pile empty place when the rule table asks for one ([41]).
void fnDrawCard(int card, int x, int y, int pileKind, int pileIndex, Surface& canvas, bool silverCorners);
// Draws CardBackImage, `height` rows of it, with rounded corners; nothing for a hidden position.
void fnDrawCardBack(int x, int y, int height, Surface& canvas, bool silverCorners);
// Copies a card-sized block of the picture's top-left corner to (x, y); nothing when hidden.
void fnDrawCardImage(const Surface& picture, int x, int y, Surface& canvas);

// The black checkerboard shadow right of and below a lifted card's rectangle.
void fnDrawDottedShadow(Surface& canvas, const QRect& rect);
// Inverts a card rectangle (on the canvas itself with `onCanvas`, else on the TableBitmap) and
// gives it back the corner pixels it had on the TableBitmap.
void fnInvertCardRectKeepCorners(Surface& canvas, bool onCanvas, const QRect& rect);

// LowestDrawnY (MainGame slot 105) := the larger of itself and y + CardHeight + scroll position.
void raiseLowestDrawnY(int y);

// The empty-place drawing of the empty-pile pictures: (kind, x, y, pile index, canvas). Card
// drawing calls it for a hole when the rule table asks for one; nothing is drawn until the table
// drawing installs it.
using PilePlaceholderPainter = void (*)(int kind, int x, int y, int pileIndex, Surface& canvas);
void setPilePlaceholderPainter(PilePlaceholderPainter painter);

}  // namespace table
