#include <gtest/gtest.h>

#include <QMainWindow>
#include <QSignalSpy>
#include <QTest>

#include "controls/bitmap_animated.h"
#include "controls/color_combo_box.h"
#include "controls/full_screen.h"
#include "controls/label_link.h"
#include "controls/pie_chart.h"
#include "platform/core/link_opener.h"

namespace controls {
namespace {

// The pie as the statistics windows set it up.
struct Pie {
  explicit Pie(int value) {
    pie.resize(90, 61);
    pie.SetDepth(12);
    pie.SetLineColor(Qt::gray);
    pie.SetUsedColor(won);
    pie.SetUsedShadowColor(wonBand);
    pie.SetFreeColor(lost);
    pie.SetFreeShadowColor(lostBand);
    pie.SetValue(value);
  }
  QColor at(int x, int y) { return pie.DrawPie().pixelColor(x, y); }
  C_TPieChart pie;
  QColor won{153, 255, 102}, wonBand{91, 183, 0}, lost{255, 121, 75}, lostBand{177, 54, 1};
};

// Points of the 90 x 61 pie with depth 12: the face's centre is (45, 24), the front of the band lies
// below the face at y 55.
const QPoint kUpperLeft(25, 14), kUpperRight(65, 14), kLowerLeft(25, 34), kLowerRight(65, 34);
const QPoint kBandLeft(20, 52), kBandRight(70, 52);

TEST(PieChart, ShowsTheWonShareClockwiseFromNineOclock) {
  struct Case { int value; QPoint point; bool won; };
  const Case cases[] = {
      {0, kUpperLeft, false},   {0, kLowerRight, false},  {0, kBandLeft, false},  {0, kBandRight, false},
      {100, kUpperLeft, true},  {100, kLowerRight, true}, {100, kBandLeft, true}, {100, kBandRight, true},
      {25, kUpperLeft, true},   {25, kUpperRight, false}, {25, kLowerLeft, false},
      {75, kUpperLeft, true},   {75, kUpperRight, true},  {75, kLowerRight, true}, {75, kLowerLeft, false},
      {54, kUpperRight, true},  {54, kLowerLeft, false},
  };
  for (const Case& c : cases) {
    Pie pie(c.value);
    const bool band = c.point.y() > 45;
    const QColor expected = band ? (c.won ? pie.wonBand : pie.lostBand) : (c.won ? pie.won : pie.lost);
    EXPECT_EQ(pie.at(c.point.x(), c.point.y()), expected) << c.value << " at " << c.point.x() << "," << c.point.y();
  }
}

TEST(PieChart, IgnoresAZeroMaximumAndANegativeValue) {
  Pie pie(25);
  const QImage before = pie.pie.DrawPie();
  pie.pie.SetMaximum(0);
  pie.pie.SetValue(-1);
  pie.pie.SetDepth(-3);
  EXPECT_EQ(pie.pie.DrawPie(), before);
}

TEST(BitmapAnimated, StepsItsFramesAndStopsWhenNotLooping) {
  C_TBitmapAnimated animation;
  animation.resize(10, 10);
  QImage strip(120, 10, QImage::Format_RGB32);
  for (int f = 0; f < 12; ++f)
    for (int x = 0; x < 10; ++x)
      for (int y = 0; y < 10; ++y) strip.setPixel(f * 10 + x, y, qRgb(f * 20, 0, 0));
  animation.SetBitMap(strip);
  animation.SetFrameCount(12);
  animation.SetFrame(-1);
  EXPECT_EQ(animation.Frame(), 11);
  animation.SetFrame(12);
  EXPECT_EQ(animation.Frame(), 0);
  animation.SetFrame(11);
  QSignalSpy changes(&animation, &C_TBitmapAnimated::OnChangeFrame);
  animation.SetInterval(100);
  animation.SetPlay(true);
  ASSERT_NE(animation.timer(), nullptr);
  EXPECT_EQ(animation.timer()->interval(), 100);
  animation.Tick();  // looping: past the last frame to the first
  EXPECT_EQ(animation.Frame(), 0);
  EXPECT_EQ(animation.CurrentPicture().pixelColor(5, 5), QColor(0, 0, 0));
  animation.Loop = false;
  for (int i = 0; i < 20 && animation.Play(); ++i) animation.Tick();
  EXPECT_EQ(animation.Frame(), 11);
  EXPECT_FALSE(animation.Play());
  EXPECT_EQ(animation.timer(), nullptr);
  EXPECT_EQ(changes.count(), 12);
  animation.Reverse = true;
  animation.SetPlay(true);
  for (int i = 0; i < 20 && animation.Play(); ++i) animation.Tick();
  EXPECT_EQ(animation.Frame(), 0);
  EXPECT_EQ(animation.CurrentPicture().pixelColor(5, 5), QColor(0, 0, 0));
}

TEST(BitmapAnimated, ShowsTheTransparentColourAsItsOwn) {
  C_TBitmapAnimated animation;
  animation.resize(4, 4);
  QImage strip(8, 4, QImage::Format_RGB32);
  strip.fill(Qt::red);
  strip.setPixel(1, 1, qRgb(0, 0, 255));
  animation.SetBitMap(strip);
  animation.SetFrameCount(2);
  EXPECT_EQ(animation.CurrentPicture().pixelColor(0, 0), QColor(Qt::red));
  animation.TransparentColor = Qt::red;
  const QImage shown = animation.CurrentPicture();
  EXPECT_EQ(shown.pixelColor(0, 0), animation.palette().window().color());
  EXPECT_EQ(shown.pixelColor(1, 1), QColor(0, 0, 255));
  C_TBitmapAnimated empty;
  EXPECT_EQ(empty.CurrentPicture().pixelColor(3, 3), QColor(Qt::white));
}

TEST(LabelLink, LooksLikeALinkAndOpensIt) {
  platform::RecordingLinkOpener links;
  platform::ScopedLinkOpener scoped(links);
  C_TLabel_Link label;
  label.setText("Web site");
  label.resize(80, 20);
  EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(0, 0, 255));
  EXPECT_TRUE(label.font().underline());
  EXPECT_EQ(label.cursor().shape(), Qt::PointingHandCursor);
  label.SetLink("HTTP", "www.kavelund.example/support.htm");
  QSignalSpy clicks(&label, &C_TLabel_Link::clicked);
  QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(clicks.count(), 1);
  ASSERT_EQ(links.opened.size(), 1u);
  EXPECT_EQ(links.opened[0], "http://www.kavelund.example/support.htm");
  QTest::mouseClick(&label, Qt::RightButton, {}, QPoint(10, 10));
  EXPECT_EQ(links.opened.size(), 1u);
}

TEST(FullScreen, OnTwiceAndOffOnceRestoresTheWindow) {
  QMainWindow window;
  window.setGeometry(60, 70, 400, 300);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const QRect before = window.geometry();
  C_TFullScreen full(&window);
  full.Setm_bFullscreen(true);
  full.Setm_bFullscreen(true);
  EXPECT_TRUE(window.windowState() & Qt::WindowFullScreen);
  EXPECT_TRUE(full.m_bFullscreen());
  full.Setm_bFullscreen(false);
  QTest::qWait(10);
  EXPECT_FALSE(window.windowState() & Qt::WindowFullScreen);
  EXPECT_EQ(window.geometry(), before);
  EXPECT_TRUE(window.isVisible());
}

TEST(ColorComboBox, AddsSortsAndSelectsColours) {
  C_TColorComboBox box;
  EXPECT_EQ(box.ColorWidth(), 20);
  box.SetColorWidth(3);
  EXPECT_EQ(box.ColorWidth(), 20);
  box.SetSortBy(TSortBy::ccsText);
  box.AddColor("Red", 0x0000FF);
  box.AddColor("blue", 0xFF0000);
  box.AddColor("Green", 0x008000);
  EXPECT_EQ(box.itemText(0), "blue");
  EXPECT_EQ(box.itemText(1), "Green");
  EXPECT_EQ(box.itemText(2), "Red");
  EXPECT_EQ(box.GetSelectedColor(), -1);
  box.SelectColor(0x008000);
  EXPECT_EQ(box.GetSelectedColor(), 0x008000);
  box.SelectColor(0x123456);  // none has it: nothing changes
  EXPECT_EQ(box.GetSelectedColor(), 0x008000);
  box.SetSortBy(TSortBy::ccsColor);  // by value, the selection kept
  EXPECT_EQ(box.itemText(0), "Red");
  EXPECT_EQ(box.itemText(2), "blue");
  EXPECT_EQ(box.GetSelectedColor(), 0x008000);
  box.AddColor("Navy", 0x800000);  // inserted before the first greater value
  EXPECT_EQ(box.itemText(2), "Navy");
  EXPECT_EQ(box.GetSelectedColor(), 0x008000);
}

}  // namespace
}  // namespace controls
