#include "table/note_box.h"

#include <QRect>

#include "platform/core/colour.h"
#include "table/canvas.h"

namespace table {
namespace {

constexpr int kToolTipBackground = 24;  // the system colour index of tool-tip backgrounds

// One band of the shadow: every second pixel of a row below the box and of a column right of it.
struct ShadowBand {
  QRgb colour;
  int below;       // the row: bottom + below
  int right;       // the column: right + right
  int rowParity;   // the x of the row's dots, modulo 2
  int rowReach;    // the row runs from left + 7 to right + rowReach
  int columnFrom;  // the column runs from top + columnFrom to bottom + columnTo
  int columnTo;
  int columnParity;
};

constexpr ShadowBand kBands[] = {
    {qRgb(142, 142, 142), 0, 0, 0, 0, 6, -1, 0},
    {qRgb(171, 171, 171), 1, 1, 1, 1, 8, 1, 1},
    {qRgb(212, 212, 212), 2, 2, 0, 2, 6, 2, 0},
};

bool hasParity(int value, int parity) { return ((value % 2) + 2) % 2 == parity; }

void drawOn(Surface& s, int left, int top, int right, int bottom) {
  const QRgb fill = platform::fromTColor(platform::systemColour(kToolTipBackground)).rgb();
  const QRgb frame = qRgb(0, 0, 0);
  s.fillRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), frame);
  s.fillRect(QRect(QPoint(left + 1, top + 1), QPoint(right - 2, bottom - 2)), fill);
  for (const ShadowBand& band : kBands) {
    const int row = bottom + band.below, column = right + band.right;
    for (int x = left + 7; x <= right + band.rowReach; ++x)
      if (hasParity(x, band.rowParity)) s.setPixel(x, row, band.colour);
    for (int y = top + band.columnFrom; y <= bottom + band.columnTo; ++y)
      if (hasParity(y, band.columnParity)) s.setPixel(column, y, band.colour);
  }
}

}  // namespace

void fnDrawNoteBox(int left, int top, int right, int bottom) {
  for (Surface* s : {&WindowSurface(), &TableBitmap()})
    if (!s->isNull()) drawOn(*s, left, top, right, bottom);
}

}  // namespace table
