#include "table/surface_mirror.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/game_model.h"
#include "support/model_fixture.h"
#include "table/canvas.h"

namespace {

using table::Surface;

constexpr QRgb kGrey = qRgb(50, 60, 70);
constexpr QRgb kRed = qRgb(255, 0, 0);

QImage ramp(int w, int h, int seed) {
  QImage image(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgb((x * 7 + seed) % 256, (y * 11 + seed) % 256, (x + y) % 256));
  return image;
}

QImage column(int h) {
  QImage rows(1, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y) rows.setPixel(0, y, qRgb(0, y % 256, 128));
  return rows;
}

QImage painted(const Surface& s) {
  QImage picture(s.bounds().size(), QImage::Format_RGB32);
  picture.fill(Qt::magenta);
  QPainter painter(&picture);
  s.paintOn(painter, s.bounds());
  return picture;
}

// The window surface shows the table picture in tiles, and a table picture kept as its rows takes
// tiles over them when drawn on; plain surfaces given the same drawing hold every pixel themselves.
// Whatever is drawn, the two must read and paint alike.
class SurfaceMirrorTest : public testsupport::ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    scrollTo(0);
    for (Surface* s : {&window, &plainWindow}) s->resize(300, 200, kGrey);
    for (Surface* s : {&tablePicture, &plainTable}) {
      s->resize(300, 400, kGrey);
      s->drawImage(QPoint(0, 0), ramp(300, 400, 3));
    }
  }
  static void scrollTo(int offset) { model::MainGame().slot(model::Slot::ScrollOffset) = static_cast<int16_t>(offset); }

  struct Step {
    std::string name;
    std::function<void(Surface& table, Surface& window)> draw;
    std::optional<bool> holdsNothing;  // whether the window then holds no picture of its own
  };
  void play(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
      SCOPED_TRACE(step.name);
      step.draw(tablePicture, window);
      step.draw(plainTable, plainWindow);
      (void)plainTable.image();  // held whole from here on
      const QImage expected = plainWindow.copy(plainWindow.bounds());
      ASSERT_EQ(window.copy(window.bounds()), expected);
      EXPECT_EQ(painted(window), expected);
      const QRect whole(QPoint(0, -scroll()), plainTable.bounds().size());
      EXPECT_EQ(tablePicture.bounds(), plainTable.bounds());
      EXPECT_EQ(tablePicture.copy(whole), plainTable.copy(whole));
      for (const QPoint p : {QPoint(0, 0), QPoint(63, 64), QPoint(299, 199), QPoint(130, 70)})
        EXPECT_EQ(window.pixel(p.x(), p.y()), plainWindow.pixel(p.x(), p.y()));
      if (step.holdsNothing) EXPECT_EQ(window.heldBytes() == 0, *step.holdsNothing);
    }
  }
  static int scroll() { return model::MainGame().slot(model::Slot::ScrollOffset); }
  static void show(Surface& table, Surface& window) {
    table::copyRect(table, QRect(0, 0, 300, 200), window, QPoint(0, 0));
  }

  Surface tablePicture{Surface::Kind::Table};
  Surface window{Surface::Kind::Window};
  Surface plainTable{Surface::Kind::Table};
  Surface plainWindow{Surface::Kind::Plain};
};

TEST_F(SurfaceMirrorTest, TheWindowShowingTheTableReadsAndPaintsAsACopyWhateverIsDrawnOnEither) {
  const QImage card = ramp(71, 96, 40);
  play({
      {"the whole table shown", show, true},
      {"a card drawn on both", [&](Surface& t, Surface& w) {
         w.drawImage(QPoint(30, 40), card);
         t.drawImage(QPoint(30, 40), card);
       }, true},
      {"the table changed under the window", [](Surface& t, Surface&) { t.fillRect(QRect(20, 20, 150, 90), kRed); }, false},
      {"the table shown again", show, true},
      {"drawn on the window only", [](Surface&, Surface& w) {
         w.invertRect(QRect(60, 60, 80, 30));
         w.setPixel(299, 199, kRed);
       }, false},
      {"a painter over a rectangle of the window", [](Surface&, Surface& w) {
         table::CanvasPainter painter(w, table::CanvasPainter::Coordinates::Window, QRect(100, 100, 40, 40));
         painter->setPen(QColor(kRed));
         painter->drawLine(100, 100, 139, 139);
       }, false},
      {"the table given new rows", [](Surface& t, Surface&) { t.assignRows(QSize(300, 400), column(400)); }, false},
      {"part of the table shown", [](Surface& t, Surface& w) {
         table::copyRect(t, QRect(10, 10, 150, 100), w, QPoint(10, 10));
       }, false},
      {"the table painted in full", [&](Surface& t, Surface&) { t.drawImage(QPoint(0, 0), ramp(300, 400, 9)); }, false},
      {"the table shown scrolled", [](Surface& t, Surface& w) {
         scrollTo(40);
         show(t, w);
       }, true},
      {"the window copied onto itself and onto the table", [](Surface& t, Surface& w) {
         table::copyRect(w, QRect(0, 0, 100, 100), w, QPoint(20, 30));
         table::copyRect(w, QRect(150, 0, 80, 80), t, QPoint(0, 0));
       }, false},
      {"a transparent picture on both", [&](Surface& t, Surface& w) {
         for (Surface* s : {&w, &t}) s->drawImageTransparent(QPoint(200, 120), card, card.pixel(0, 0));
       }, std::nullopt},
      {"a whole picture copied onto both", [&](Surface& t, Surface& w) {
         const Surface picture(ramp(120, 80, 7));
         table::copyRect(picture, QRect(-10, 5, 100, 100), w, QPoint(150, 90));
         table::copyRect(picture, QRect(0, 0, 120, 80), t, QPoint(20, 250));
       }, false},
      {"the table grown", [](Surface& t, Surface&) {
         t.growTo(QSize(300, 500));
         t.drawImage(QPoint(100, 420), ramp(71, 96, 2));
       }, std::nullopt},
      {"a background painter over the whole table", [](Surface& t, Surface&) {
         table::CanvasPainter painter(t, table::CanvasPainter::Coordinates::Surface);
         painter->fillRect(QRect(0, 0, 300, 500), QColor(kGrey));
       }, false},
      {"the window given rows of the background", [](Surface&, Surface& w) {
         Surface background;
         background.assignRows(QSize(300, 400), column(400));
         table::copyRect(background, QRect(0, 0, 300, 200), w, QPoint(0, 0));
       }, std::nullopt},
  });
}

TEST_F(SurfaceMirrorTest, AWindowShowingATablePictureThatGoesAwayKeepsWhatItShowed) {
  // Held whole, and held as tiles over its rows.
  for (const bool tiles : {false, true}) {
    SCOPED_TRACE(tiles ? "tiles" : "whole");
    auto shortLived = std::make_unique<Surface>(Surface::Kind::Table);
    if (tiles) shortLived->assignRows(QSize(300, 200), column(200));
    else shortLived->resize(300, 200, kGrey);
    shortLived->drawImage(QPoint(40, 30), ramp(100, 90, 5));
    const QImage shown = shortLived->copy(QRect(0, 0, 300, 200));
    EXPECT_EQ(shortLived->heldBytes() < 300u * 200 * 4, tiles);
    table::copyRect(*shortLived, QRect(0, 0, 300, 200), window, QPoint(0, 0));
    EXPECT_EQ(window.heldBytes(), 0u);
    shortLived.reset();
    EXPECT_EQ(window.copy(window.bounds()), shown);
  }
  // A copy of a window holds its own picture.
  table::copyRect(tablePicture, QRect(0, 0, 300, 200), window, QPoint(0, 0));
  const Surface copy(window);
  tablePicture.fillRect(QRect(0, 0, 300, 200), kRed);
  EXPECT_EQ(copy.copy(copy.bounds()), ramp(300, 400, 3).copy(0, 0, 300, 200));
}

TEST_F(SurfaceMirrorTest, ATablePictureKeptAsRowsHoldsOnlyTheTilesDrawnOnUntilTheirBackgroundIsBack) {
  Surface background;
  background.assignRows(QSize(300, 400), column(400));
  const std::size_t tile = std::size_t(table::SurfaceMirror::kTile) * table::SurfaceMirror::kTile * 4;
  for (Surface* s : {&tablePicture, &plainTable}) {
    s->assignRows(QSize(300, 400), column(400));
    s->drawImage(QPoint(70, 70), ramp(71, 96, 1));  // within four tiles
  }
  (void)plainTable.image();
  EXPECT_LE(tablePicture.heldBytes(), 4 * tile + 400 * 4);
  EXPECT_EQ(tablePicture.copy(QRect(0, 0, 300, 400)), plainTable.copy(QRect(0, 0, 300, 400)));
  EXPECT_EQ(painted(tablePicture), painted(plainTable));
  show(tablePicture, window);
  EXPECT_EQ(window.heldBytes(), 0u);
  EXPECT_EQ(window.copy(window.bounds()), plainTable.copy(QRect(0, 0, 300, 200)));
  // The card's place given back its background: the table holds its rows alone again, and the
  // window still shows the card until it is shown the table again.
  table::copyRect(background, QRect(70, 70, 71, 96), tablePicture, QPoint(70, 70));
  EXPECT_LE(tablePicture.heldBytes(), std::size_t(400 * 4));
  EXPECT_EQ(window.copy(window.bounds()), plainTable.copy(QRect(0, 0, 300, 200)));
  show(tablePicture, window);
  EXPECT_EQ(window.heldBytes(), 0u);
  EXPECT_EQ(window.copy(window.bounds()), background.copy(QRect(0, 0, 300, 200)));
}

}  // namespace
