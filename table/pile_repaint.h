#pragma once
// Repainting single piles and bringing the TableBitmap to the window. Pile redraws go to the
// TableBitmap (or a given canvas); the window is repainted by copying the TableBitmap over it,
// which is what an invalidated rectangle of the window amounts to.
#include <QRect>
#include <string_view>

#include "table/canvas.h"

namespace table {

// Draws the top of one pile (pileIndex 0-based): its top card, a back, or its empty-place picture,
// with the thickness of the stock group and the foundations.
void fnRedrawPileTop(std::string_view pileName, int pileIndex, Surface& canvas);
// Draws every card of a tableau pile or reserve ("Fila"/"Appogg" + n), optionally flown from
// (fromX, fromY); a foundation only gets its top. Other names draw nothing.
void fnRedrawPile(std::string_view pileName, int fromX, int fromY, Surface& canvas, bool animate);

// The visible part of the TableBitmap (screen width by screen height from the scroll position) to
// the window; the second is the same after scrolling.
void fnShowTableBitmap();
void fnShowTableBitmapAgain();
// The corner set of the rectangle from the background, on the window and the TableBitmap.
void fnRestoreCardCornersBoth(const QRect& rect);
// The corners at the top of tableau pile i (0-based) from the background, on both surfaces.
void fnRestoreTableauCorners(int i);
// Repaints the saved drag place (card-sized) from the TableBitmap and forgets it.
void fnRestoreDragRect();
// The whole client area of the window repainted from the TableBitmap.
void fnRepaintMainWindow();
// The rectangle of the window repainted from the TableBitmap at once.
void fnInvalidateRect(const QRect& rect);
// The background over the rectangle of the canvas (the same place of the BackgroundBitmap).
void fnBlitBackgroundRect(Surface& canvas, const QRect& rect);

}  // namespace table
