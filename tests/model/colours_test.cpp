#include "model/colours.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>

namespace {

QImage faded(QSize size, bool vertical, model::TColor from, model::TColor to) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::magenta);
  QPainter painter(&image);
  if (vertical)
    model::fnGradientVertical(painter, image.rect(), from, to);
  else
    model::fnGradientHorizontal(painter, image.rect(), from, to);
  return image;
}

TEST(ColoursTest, FadesTakeTColorsAndSystemColoursAtTheFarEnd) {
  // The table's default background: green $008000 at the top to black at the bottom.
  QImage image = faded(QSize(20, 600), true, 0x008000, 0x000000);
  EXPECT_EQ(image.pixelColor(10, 599), QColor(0, 0, 0));
  EXPECT_NEAR(image.pixelColor(10, 0).green(), 128, 1);
  EXPECT_EQ(image.pixelColor(10, 0).red(), 0);
  EXPECT_EQ(image.pixelColor(10, 0).blue(), 0);

  // The tool bar's fade: from RGB(239, 238, 232) at the left to the button face at the right.
  const model::TColor buttonFace = platform::systemColour(15);
  image = faded(QSize(300, 4), false, 0xE8EEEF, buttonFace);
  const QColor face = QGuiApplication::palette().color(QPalette::Button);
  const QColor left = image.pixelColor(0, 2);
  EXPECT_NEAR(left.red(), 239, 1);
  EXPECT_NEAR(left.green(), 238, 1);
  EXPECT_NEAR(left.blue(), 232, 1);
  // The right colour is plain RGB: a system colour there is just its low bytes ($0F, 0, 0).
  EXPECT_EQ(image.pixelColor(299, 2), QColor(15, 0, 0));

  image = faded(QSize(4, 300), true, buttonFace, 0x000000);
  const QColor top = image.pixelColor(2, 0);
  EXPECT_NEAR(top.red(), face.red(), 1);
  EXPECT_NEAR(top.green(), face.green(), 1);
  EXPECT_NEAR(top.blue(), face.blue(), 1);
}

TEST(ColoursTest, DeviceColorsFollowTheDepth) {
  const struct {
    QImage::Format format;
    int colours;
  } cases[] = {
      {QImage::Format_Indexed8, 256},
      {QImage::Format_RGB16, 65536},
      {QImage::Format_RGB888, 16777216},
      {QImage::Format_RGB32, 999999999},
  };
  for (const auto& c : cases) EXPECT_EQ(model::fnDeviceColors(QImage(4, 4, c.format)), c.colours) << c.format;
  EXPECT_TRUE(model::fnFontInstalled("DEJAVU SANS"));
  EXPECT_FALSE(model::fnFontInstalled("Tahoma Not Here"));
}

}  // namespace
