#pragma once
// The drag image: the picture of the card or run of cards being dragged or flown, and the state
// that places it on the window. The picture slides over the window while the TableBitmap keeps the
// table under it; every move repaints from the TableBitmap what the picture and its shadow leave.
//
// Rectangles here are window rectangles with the right and bottom edges outside (left, top,
// right, bottom), as the drag code stores them.
#include <QRect>

#include "table/canvas.h"

namespace table {

struct EdgeRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int width() const { return right - left; }
  int height() const { return bottom - top; }
  QRect rect() const { return QRect(left, top, right - left, bottom - top); }
};

struct DragState {
  EdgeRect dragRect;         // where the drag image last lay on the window (DragRect)
  int dragHeight = 0;        // DragHeight: CardHeight for one card, the run's height for a run
  int grabX = 0, grabY = 0;  // where inside the image the pointer holds it
  int savedX = 0, savedY = 0;  // the card-sized place fnRestoreDragRect repaints; 0, 0 none
};

DragState& dragState();
// A new card size: DragRect := (0, 0, CardWidth, CardHeight), DragHeight := CardHeight, the drag
// image's source rectangle card-sized, no grab offset and no saved place.
void resetDragState();

// DragHeight; CardHeight until a drag or a flight sets it.
int DragHeight();
void setDragHeight(int height);

// DragRect := the rectangle (window coordinates of the picked card or run); the drag image's source
// rectangle := (0, 0, CardWidth, DragHeight). Set DragHeight first.
void fnSetDragRects(int left, int top, int right, int bottom);
// Draws DraggedCard (MainGame slot 106) into the drag image: for one card (DragRect as high as a
// card) its picture at (0, 0); otherwise the card and every card lying on it in its pile, each
// FanStepUpY lower than the one before, each card's top corners taking the pixels already in the
// image. Holes and codes without a picture are skipped. The argument is not used.
void fnDrawDragImage(int unused);

// Moves the drag image to window point (x, y): repaints from the TableBitmap the strips it and its
// shadow uncover, draws it there (with the TableBitmap's pixels in its corners when `fitCorners`),
// and either leaves it on the TableBitmap too (`keepOnTable`) or gives it its shadow. False, with
// nothing drawn, when the image already lies at that point.
bool fnMoveDragImage(int x, int y, bool keepOnTable, bool fitCorners);
// Moves the drag image to (x, y) and leaves it on the TableBitmap: the picture has landed. Unlike
// fnMoveDragImage it also lands when the image already lies at that point (a drop made exactly
// where the card goes).
void fnLandDragImage(int x, int y, bool fitCorners);
// Draws the image again where it lies (DragRect), with the TableBitmap's pixels in its corners and
// its shadow: after the window has been shown afresh from the TableBitmap (a scroll while a card is
// carried), which took the picture off the window.
void fnShowDragImageAgain();
// Lifts the image by the shadow: moves it up and left by ShadowOffset - 2 and moves the grab
// offset the other way, so that the pointer keeps its hold.
void fnMoveDragImageBy();

// The shadow of a single lifted card: the two shadow strips right of and below the rectangle.
void fnDrawShadowStrips(Surface& canvas, const QRect& rect);
// Repaints from the TableBitmap where the shadow of DragRect lies.
void fnClearShadowStrips();

// True when Cards_Shadowed (settings record 178) is not "N".
bool cardsShadowed();

}  // namespace table
