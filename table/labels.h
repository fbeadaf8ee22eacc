#pragma once
// The small texts that game families show on the table itself: white label boxes with a
// one-pixel shadow and "Tahoma" 8 point black text, sometimes a suit picture. Every label is drawn
// on the main window's surface and on the TableBitmap alike (window coordinates; the TableBitmap
// adds the scroll position), and erased by copying the BackgroundBitmap back over it.
#include <QFont>
#include <QRect>
#include <string_view>

namespace table {

// 16 pixels when the window runs at 96 pixels per inch, else 17.
int fnLabelLineHeight();
// The screen's pixels per inch as the labels read it (0: the screen's own; tests set 96 or 120).
void setLabelDpiForTesting(int dpi);
bool labelsAt96Dpi();

// The label font: "Tahoma" 8 point (at 96 pixels per inch), regular or bold.
QFont labelFont(bool bold = false);
int fnLabelTextWidth(std::string_view text, bool bold = false);
int labelTextHeight(bool bold = false);

// A white box without outline, with a black line along its bottom edge and up its right edge.
void fnDrawLabelBox(int left, int top, int right, int bottom);
// Black text with its top-left corner at (x, y), on nothing (the box is drawn first).
void fnDrawLabelText(int x, int y, std::string_view text, bool bold = false);
// The text centred in the box (left, top, width, height) by the rule of the labels: the
// difference halved and truncated; `dx` moves it sideways.
void drawCentredLabelText(int left, int top, int width, int height, std::string_view text, int dx = 0);
// A white rectangle without outline.
void fillLabelWhite(const QRect& rect);
// The rectangle given back its bare background.
void fnEraseLabel(const QRect& rect);
// The small suit picture (suit 0..3: hearts, diamonds, clubs, spades) at (x, y).
void drawSuitPicture(int x, int y, int suit);
// The width of those pictures (0 when the picture library has none).
int suitPictureWidth();
// Inverts a card rectangle on the window and the TableBitmap; a second call restores it.
void invertOnBothSurfaces(const QRect& rect);

}  // namespace table
