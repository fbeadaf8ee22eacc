#pragma once
// Colour fades of backgrounds and panels, the screen's colour count and the installed-font test.
#include <QRect>
#include <string_view>

#include "platform/core/colour.h"

class QPainter;
class QPaintDevice;

namespace model {

using platform::TColor;

// Fills `rect` with a vertical fade of 256 bands: the bottom band in `bottom`, the top band within
// 1/256 of `top`. `top` may be a system colour; `bottom` is taken as plain RGB.
void fnGradientVertical(QPainter& canvas, const QRect& rect, TColor top, TColor bottom);
// The same across: the right band in `right` (plain RGB), `left` may be a system colour.
void fnGradientHorizontal(QPainter& canvas, const QRect& rect, TColor left, TColor right);
// The number of colours the device shows: 2^depth, 999999999 above 24 bits.
int fnDeviceColors(const QPaintDevice& device);
// True when a font of that face name is installed (case ignored).
bool fnFontInstalled(std::string_view face);

}  // namespace model
