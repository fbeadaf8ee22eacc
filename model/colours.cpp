#include "model/colours.h"

#include <QPaintDevice>
#include <QPainter>

namespace model {

void fnGradientVertical(QPainter& canvas, const QRect& rect, TColor top, TColor bottom) {
  platform::paintBands(canvas, platform::verticalGradientBands(rect, platform::fromTColor(top),
                                                               platform::rgbOfTColor(bottom)));
}

void fnGradientHorizontal(QPainter& canvas, const QRect& rect, TColor left, TColor right) {
  platform::paintBands(canvas, platform::horizontalGradientBands(rect, platform::fromTColor(left),
                                                                 platform::rgbOfTColor(right)));
}

int fnDeviceColors(const QPaintDevice& device) {
  return static_cast<int>(platform::deviceColours(device.depth()));
}

bool fnFontInstalled(std::string_view face) { return platform::fontInstalled(face); }

}  // namespace model
