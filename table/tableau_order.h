#pragma once
// The order a whole table draws the tableau in, and the tableau cards drawn again in that order
// where piles overlap (a cross whose middle column grows down into the pile below it, a column
// reaching over a foundation or the stock group), so that a pile repainted after a move shows
// what a redraw of the whole table shows.
#include <QRect>

#include "table/canvas.h"
#include "table/layout_context.h"

namespace table {

// True when the tableau is drawn a row at a time (every pile's first card, then every pile's
// second card...), false when pile by pile.
bool tableauDrawnByRows();

// Draws again, in the whole table's order, every tableau card (or empty place) reaching into
// `area` and every tableau card the whole table draws later over one of those: the place then
// shows the tableau as a whole table does, over whatever the stock group, the foundations or the
// reserves left there. Nothing is drawn when all those cards are of tableau pile `drawnPile`,
// which the caller has just drawn itself. Returns the rectangle drawn on (empty when none).
QRect fnRedrawTableauOver(const QRect& area, Surface& canvas, int drawnPile = -1);

// The rectangle a pile's drawing covers: every card of a tableau pile or reserve (its empty place
// when it has none), a stock-group pile or foundation with the thickness it can grow to.
QRect fnPileArea(Group group, int index);

}  // namespace table
