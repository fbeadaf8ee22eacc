#pragma once
// Marks over cards: the highlight of a completed foundation and of hidden cards shown for a moment,
// and the inverted look of the cards selected in the pairing families (their selection is the pile
// text of foundation line 0).
#include <QRect>
#include <QRgb>

#include "table/canvas.h"

namespace table {

// Highlight styles.
namespace HighlightStyle {
inline constexpr int None = 0;
inline constexpr int Hatch = 1;  // 45-degree lines two pixels apart over the card
inline constexpr int Solid = 2;
inline constexpr int BackwardDiagonal = 3;
inline constexpr int Cross = 4;
inline constexpr int DiagonalCross = 5;
}  // namespace HighlightStyle

inline constexpr int kHighlightPaletteSize = 15;

// The colour of a HighlightPalette index; `def` for an index outside the palette.
QRgb fnHighlightColour(int index, QRgb def);
// Draws a highlight of the style over the rectangle (x, y, w, h), inset by one pixel on the top
// and left and shortened by one unless `keepEdge`; style 0 draws nothing.
void fnDrawHighlight(int x, int y, int w, int h, Surface& canvas, int style, int paletteIndex, bool keepEdge);
// Marks every foundation that holds its target number of cards (all in play for index -1) with the
// mark style and colour of the preferences, on the TableBitmap and the window.
void fnHighlightFullFoundations(int index);

// Inverts a card rectangle (on the canvas with `onCanvas`, else on the TableBitmap) and gives it
// back its background corners on the TableBitmap and the canvas.
void fnInvertCardRect(Surface& canvas, bool onCanvas, const QRect& rect);
// The pairing families' selection drawn face up and inverted.
void fnDrawSelectedCards(Surface& canvas, bool onCanvas);
// Family 67: each selected card drawn inverted with rounded corners on the window and TableBitmap.
void fnDrawSelectionInverted();
// Draws the selected cards normally again and empties the selection.
void fnClearSelection();

}  // namespace table
