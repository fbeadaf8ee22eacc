#include "platform/core/colour.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>

namespace {

using platform::TColor;

TEST(ColourTest, TColorsAreBlueGreenRed) {
  const struct {
    TColor value;
    QColor colour;
  } cases[] = {
      {0x008000, QColor(0, 128, 0)},    {0xFF0000, QColor(0, 0, 255)},    {0x0000FF, QColor(255, 0, 0)},
      {0x000000, QColor(0, 0, 0)},      {0xFFFFFF, QColor(255, 255, 255)}, {0x998C8A, QColor(0x8A, 0x8C, 0x99)},
      {0x02008000, QColor(0, 128, 0)},  // palette-relative: the RGB part counts
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::fromTColor(c.value), c.colour) << std::hex << c.value;
    EXPECT_EQ(platform::toTColor(c.colour), c.value & 0xFFFFFF) << std::hex << c.value;
  }
}

TEST(ColourTest, SystemColoursComeFromThePalette) {
  const QPalette palette = QGuiApplication::palette();
  const struct {
    int index;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
  } cases[] = {
      {15, QPalette::Active, QPalette::Button},      {5, QPalette::Active, QPalette::Base},
      {8, QPalette::Active, QPalette::Text},         {13, QPalette::Active, QPalette::Highlight},
      {14, QPalette::Active, QPalette::HighlightedText}, {18, QPalette::Active, QPalette::ButtonText},
      {17, QPalette::Disabled, QPalette::Text},      {24, QPalette::Active, QPalette::ToolTipBase},
  };
  for (const auto& c : cases) {
    const TColor value = platform::systemColour(c.index);
    EXPECT_TRUE(platform::isSystemColour(value));
    EXPECT_EQ(platform::fromTColor(value).rgb(), palette.color(c.group, c.role).rgb()) << c.index;
  }
  EXPECT_EQ(platform::fromTColor(static_cast<TColor>(0x8000000F)).rgb(), palette.color(QPalette::Button).rgb());
  EXPECT_EQ(platform::fromTColor(platform::systemColour(25)), QColor(Qt::black));  // no such colour
  // The fades take their second colour as plain RGB, system bit or not.
  EXPECT_EQ(platform::rgbOfTColor(static_cast<TColor>(0x8000000F)), QColor(15, 0, 0));
}

TEST(ColourTest, MulDivRoundsHalvesAwayFromZero) {
  const struct {
    int a, b, c, result;
  } cases[] = {
      {1, 1, 2, 1},       {-1, 1, 2, -1},        {1, -1, -2, 1},          {3, 4, 0, -1},
      {255, -128, 256, -128}, {5, 100, 256, 2},  {1, 100, 256, 0},        {2, 100, 256, 1},
      {256, 100, 256, 100},  {0x7FFFFFFF, 2, 1, -1}, {0x7FFFFFFF, 2, 2, 0x7FFFFFFF},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::mulDiv(c.a, c.b, c.c), c.result) << c.a << "*" << c.b << "/" << c.c;
}

// How many bands cover each row (vertical) or column (horizontal) of the rectangle.
std::vector<int> coverage(const std::vector<platform::GradientBand>& bands, const QRect& rect, bool vertical) {
  std::vector<int> count(vertical ? rect.height() : rect.width(), 0);
  for (const auto& band : bands) {
    EXPECT_GE(band.rect.height(), 0);
    EXPECT_GE(band.rect.width(), 0);
    if (band.rect.isEmpty()) continue;
    EXPECT_TRUE(rect.contains(band.rect)) << band.rect.x() << "," << band.rect.y();
    const int from = vertical ? band.rect.top() - rect.top() : band.rect.left() - rect.left();
    const int length = vertical ? band.rect.height() : band.rect.width();
    for (int i = from; i < from + length; ++i) ++count[i];
  }
  return count;
}

TEST(ColourTest, VerticalFadeCoversEveryRowOnceFromBottomColourToTop) {
  const QColor top(0, 128, 0), bottom(0, 0, 0);
  for (int height : {100, 1, 255, 256, 257, 700}) {
    SCOPED_TRACE(height);
    const QRect rect(3, 10, 40, height);
    const auto bands = platform::verticalGradientBands(rect, top, bottom);
    ASSERT_EQ(bands.size(), 256u);
    EXPECT_EQ(coverage(bands, rect, true), std::vector<int>(height, 1));
    EXPECT_EQ(bands.front().colour, bottom);
    EXPECT_NEAR(bands.back().colour.green(), top.green(), 1);
    EXPECT_EQ(bands.back().rect.top(), rect.top());
  }

  // Painted: both end rows within 1/256 of their colours (on a short rectangle band 0 has no rows),
  // and nothing outside the rectangle.
  QImage image(50, 130, QImage::Format_RGB32);
  image.fill(Qt::magenta);
  {
    QPainter painter(&image);
    platform::paintBands(painter, platform::verticalGradientBands(QRect(3, 10, 40, 100), QColor(200, 100, 50),
                                                                  QColor(10, 20, 30)));
  }
  const QColor bottomRow = image.pixelColor(20, 109);
  EXPECT_NEAR(bottomRow.red(), 10, 1);
  EXPECT_NEAR(bottomRow.green(), 20, 1);
  EXPECT_NEAR(bottomRow.blue(), 30, 1);
  const QColor topRow = image.pixelColor(20, 10);
  EXPECT_NEAR(topRow.red(), 200, 1);
  EXPECT_NEAR(topRow.green(), 100, 1);
  EXPECT_NEAR(topRow.blue(), 50, 1);
  EXPECT_EQ(image.pixelColor(20, 9), QColor(Qt::magenta));
  EXPECT_EQ(image.pixelColor(20, 110), QColor(Qt::magenta));
  EXPECT_EQ(image.pixelColor(43, 50), QColor(Qt::magenta));
  // The fade runs one way: red never rises toward the bottom.
  for (int y = 11; y < 110; ++y) EXPECT_LE(image.pixelColor(20, y).red(), image.pixelColor(20, y - 1).red());

  // A rectangle of 300 rows has a row of band 0, in exactly the bottom colour.
  image = QImage(10, 300, QImage::Format_RGB32);
  {
    QPainter painter(&image);
    platform::paintBands(painter, platform::verticalGradientBands(image.rect(), Qt::white, QColor(10, 20, 30)));
  }
  EXPECT_EQ(image.pixelColor(5, 299), QColor(10, 20, 30));
  EXPECT_EQ(image.pixelColor(5, 0), QColor(254, 254, 254));

  EXPECT_EQ(coverage(platform::verticalGradientBands(QRect(0, 0, 10, 0), top, bottom), QRect(0, 0, 10, 0), true),
            std::vector<int>());
}

TEST(ColourTest, HorizontalFadeCoversEveryColumnOnceFromRightColour) {
  const QRect rect(5, 0, 100, 8);
  const auto bands = platform::horizontalGradientBands(rect, QColor(239, 238, 232), QColor(10, 10, 10));
  EXPECT_EQ(coverage(bands, rect, false), std::vector<int>(100, 1));
  EXPECT_EQ(bands.front().colour, QColor(10, 10, 10));
  EXPECT_EQ(bands.front().rect.right(), rect.right());
  EXPECT_NEAR(bands.back().colour.red(), 239, 1);
  EXPECT_EQ(bands.back().rect.left(), rect.left());
}

TEST(ColourTest, DeviceColoursAndFonts) {
  const struct {
    int bits, planes;
    long long colours;
  } cases[] = {{1, 1, 2}, {4, 1, 16}, {8, 1, 256}, {16, 1, 65536}, {24, 1, 16777216}, {32, 1, 999999999}, {4, 2, 256}};
  for (const auto& c : cases) EXPECT_EQ(platform::deviceColours(c.bits, c.planes), c.colours) << c.bits;

  EXPECT_TRUE(platform::fontInstalled("DejaVu Sans"));
  EXPECT_TRUE(platform::fontInstalled("dejavu SANS"));
  EXPECT_FALSE(platform::fontInstalled("No Such Face At All"));
  EXPECT_FALSE(platform::fontInstalled(""));
}

}  // namespace
