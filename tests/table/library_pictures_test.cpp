#include "table/library_pictures.h"

#include <gtest/gtest.h>

#include "support/canvas_fixture.h"

namespace {

using testsupport::rgbOnly;

class LibraryPicturesTest : public testsupport::CanvasTest {};

TEST_F(LibraryPicturesTest, NamesAreLookedUpInTheLibraryThatHoldsThem) {
  struct Case {
    const char* name;
    bool extraLarge;
    bool found;
  };
  for (const Case c : {Case{"CB001H", false, true}, Case{"cb001h", false, true}, Case{"WX009", true, true},
                       Case{"dx011", true, true}, Case{"SHADOW_X1", true, true}, Case{"3D_BORDER_X2", true, true},
                       Case{"JOKER_X", true, true}, Case{"WB009", false, true}, Case{"CX001S", false, true},
                       Case{"WX999", true, false}, Case{"NOPE", false, false}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(table::isExtraLargeName(c.name), c.extraLarge);
    QImage picture(3, 3, QImage::Format_RGB32);
    EXPECT_EQ(table::fnLoadLibraryBitmap(picture, c.name), c.found);
    if (!c.found) {
      EXPECT_EQ(picture.size(), QSize(3, 3));  // left as it was
    }
  }
  EXPECT_TRUE(notes.entries.empty());
}

TEST_F(LibraryPicturesTest, PicturesAreTiledFromTheTopLeftOfTheCanvas) {
  table::Surface canvas;
  canvas.resize(100, 70, qRgb(1, 2, 3));
  QImage tile(30, 20, QImage::Format_RGB32);
  tile.fill(qRgb(0, 0, 200));
  tile.setPixel(0, 0, qRgb(255, 255, 0));
  table::fnDrawPictureFile(canvas, 100, 70, tile, false, "");
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{30, 0}, std::pair{90, 60}, std::pair{60, 40}})
    EXPECT_EQ(rgbOnly(canvas.image().pixel(x, y)), rgbOnly(qRgb(255, 255, 0))) << x << "," << y;
  EXPECT_EQ(rgbOnly(canvas.image().pixel(99, 69)), rgbOnly(qRgb(0, 0, 200)));

  // From the library, and from a file (a JPEG by its name).
  table::fnDrawPictureFile(canvas, 100, 70, QImage(), true, "B012");
  EXPECT_EQ(rgbOnly(canvas.image().pixel(45, 50)), rgbOnly(qRgb(0, 0, 255)));
  const std::string jpeg = dataFile("tile.JPEG");
  QImage flat(16, 16, QImage::Format_RGB32);
  flat.fill(qRgb(250, 250, 250));
  ASSERT_TRUE(flat.save(QString::fromStdString(jpeg), "JPG", 100));
  table::fnDrawPictureFile(canvas, 100, 70, QImage(), false, jpeg);
  EXPECT_GT(qRed(canvas.image().pixel(99, 69)), 240);

  // Nothing at all is drawn without a picture.
  const QImage before = canvas.image();
  table::fnDrawPictureFile(canvas, 100, 70, QImage(), true, "NOPE");
  table::fnDrawPictureFile(canvas, 100, 70, QImage(), false, dataFile("missing.bmp"));
  EXPECT_EQ(canvas.image(), before);
  EXPECT_TRUE(notes.entries.empty());
}

TEST_F(LibraryPicturesTest, ALibraryPictureIsDrawnOnceInItsOwnSize) {
  table::Surface canvas;
  canvas.resize(150, 100, qRgb(1, 2, 3));
  table::fnDrawLibraryPicture(canvas, "B600");
  EXPECT_EQ(rgbOnly(canvas.image().pixel(99, 79)), rgbOnly(qRgb(255, 128, 0)));
  EXPECT_EQ(rgbOnly(canvas.image().pixel(100, 79)), rgbOnly(qRgb(1, 2, 3)));
}

}  // namespace
