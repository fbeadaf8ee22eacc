#pragma once
// Colours as the program stores them (TColor: $00BBGGRR, blue in the high byte; values with the
// top bit set are system colours, index in the low byte), the rounding multiply-divide that the
// colour fades use, and the fades themselves.
#include <QColor>
#include <QRect>
#include <cstdint>
#include <string_view>
#include <vector>

class QPainter;

namespace platform {

using TColor = int32_t;

// A system colour: the top bit plus the index of the colour in the low byte.
constexpr TColor systemColour(int index) { return static_cast<TColor>(0x80000000u | uint32_t(index)); }
constexpr bool isSystemColour(TColor c) { return c < 0; }

// The RGB colour of a TColor; system colours come from the application palette (black for an
// index the palette has no role for).
QColor fromTColor(TColor c);
// The plain RGB bytes of a TColor, ignoring any system or palette bit (the fades take their second
// colour this way).
QColor rgbOfTColor(TColor c);
TColor toTColor(const QColor& c);

// a * b / c rounded to the nearest integer, halves away from zero; -1 when c is 0 or the result
// does not fit 32 bits.
int mulDiv(int a, int b, int c);

// One band of a colour fade: a rectangle and its solid colour.
struct GradientBand {
  QRect rect;
  QColor colour;
};
// The 256 bands of a vertical fade: band 0 at the bottom in `bottom`, band i covering rows
// bottom edge - mulDiv(i+1, H, 256) .. bottom edge - mulDiv(i, H, 256), band 255 stretched to the
// top edge. Bands may be empty; together they cover every row exactly once.
std::vector<GradientBand> verticalGradientBands(const QRect& rect, const QColor& top, const QColor& bottom);
// The same across: band 0 at the right edge in `right`.
std::vector<GradientBand> horizontalGradientBands(const QRect& rect, const QColor& left, const QColor& right);
void paintBands(QPainter& painter, const std::vector<GradientBand>& bands);

// How many colours a device of that depth shows: (2^bits)^planes, 999999999 above 24 bits.
long long deviceColours(int bitsPerPixel, int planes = 1);
// The colour depth of the primary screen (24 when there is none).
int screenColourDepth();

// True when a font family of that name is installed (compared without regard to case).
bool fontInstalled(std::string_view face);

}  // namespace platform
