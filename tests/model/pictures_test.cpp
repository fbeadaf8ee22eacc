#include "model/pictures.h"

#include <gtest/gtest.h>

#include <QFile>

#include "support/model_files_fixture.h"

namespace {

using platform::RecordingNotifier;

const std::string kLoose = std::string(KAVELUND_MEDIA_FIXTURES) + "/loose/";

std::string fixture(const std::string& name) {
  QFile file(QString::fromStdString(kLoose + name));
  return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

// The scratch data folder holds copies of the fixtures under other names.
class PicturesTest : public testsupport::ModelFilesTest {
 protected:
  // Writes a file into the data folder and returns its path.
  std::string write(const std::string& name, const std::string& bytes) const {
    writeDataFile(name, bytes);
    return dataFile(name);
  }
  std::vector<std::string> boxes() const { return notes.texts(RecordingNotifier::Kind::Information); }

  RecordingNotifier& notifier = notes;
  const std::string jpeg = fixture("pattern.jpg");
  const std::string bmp = fixture("pattern.bmp");
};

TEST_F(PicturesTest, IsPictureFileChoosesTheDecoderByExtension) {
  ASSERT_FALSE(jpeg.empty());
  ASSERT_FALSE(bmp.empty());
  write("photo.jpg", jpeg);
  write("photo.JPE", jpeg);
  write("Photo.Jpeg", jpeg);
  write("photo.jpeg.bmp", jpeg);  // a JPEG under a bitmap's name is no bitmap
  write("felt.bmp", bmp);
  write("felt.dat", bmp);         // not a JPEG name: read as a bitmap
  write("cut.jpg", jpeg.substr(0, jpeg.size() / 2));
  write("text.bmp", "not a picture");
  const struct {
    std::string name;
    bool picture;
  } cases[] = {
      {dataFile("photo.jpg"), true},
      {dataFile("photo.JPE"), true},
      {dataFile("Photo.Jpeg"), true},
      {dataFile("photo.jpeg.bmp"), false},
      {dataFile("felt.bmp"), true},
      {dataFile("felt.dat"), true},
      {"felt", true},  // a bare name: the data folder + name + ".bmp"
      {"photo", false},
      {dataFile("cut.jpg"), false},
      {dataFile("text.bmp"), false},
      {dataFile("missing.jpg"), false},
      {dataFolder(), false},
  };
  for (const auto& c : cases) EXPECT_EQ(model::fnIsPictureFile(c.name), c.picture) << c.name;
  EXPECT_TRUE(notifier.entries.empty());
}

TEST_F(PicturesTest, LoadBmpFileTakesSizeAndPixels) {
  write("felt.bmp", bmp);
  QImage indexed(10, 6, QImage::Format_Indexed8);
  indexed.setColorTable({qRgb(0, 128, 0), qRgb(255, 255, 0)});
  indexed.fill(1);
  ASSERT_TRUE(indexed.save(QString::fromStdString(dataFile("eight.bmp")), "BMP"));

  QImage bitmap(3, 3, QImage::Format_RGB32);
  EXPECT_TRUE(model::fnLoadBmpFile(bitmap, "felt"));
  EXPECT_EQ(bitmap.size(), QSize(64, 32));
  EXPECT_EQ(bitmap.pixelColor(8, 8), QColor(Qt::red));
  EXPECT_TRUE(model::fnLoadBmpFile(bitmap, dataFile("eight.bmp")));
  EXPECT_EQ(bitmap.size(), QSize(10, 6));
  EXPECT_EQ(bitmap.pixelColor(9, 5), QColor(Qt::yellow));
  EXPECT_TRUE(notifier.entries.empty());
}

TEST_F(PicturesTest, UnreadablePicturesAreReportedOnceAndChangeNothing) {
  write("bad.bmp", bmp.substr(0, 60));
  write("bad.jpeg", jpeg.substr(0, jpeg.size() - 40));
  write("noise.jpg", std::string(500, '\x5A'));
  const QImage original(7, 5, QImage::Format_RGB32);
  const struct {
    bool jpegLoader;
    std::string name;
    std::string path;  // reported path, empty: nothing reported
  } cases[] = {
      {false, "bad", dataFile("bad.bmp")},
      {false, dataFile("bad.jpeg"), dataFile("bad.jpeg")},
      {true, dataFile("bad.jpeg"), dataFile("bad.jpeg")},
      {true, dataFile("noise.jpg"), dataFile("noise.jpg")},
      {false, "missing", ""},
      {true, dataFile("missing.jpg"), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    notifier.clear();
    QImage bitmap = original;
    const bool loaded = c.jpegLoader ? model::fnLoadJpegFile(bitmap, c.name) : model::fnLoadBmpFile(bitmap, c.name);
    EXPECT_FALSE(loaded);
    EXPECT_EQ(bitmap, original);
    EXPECT_EQ(boxes(), c.path.empty() ? std::vector<std::string>{}
                                      : std::vector<std::string>{"Image is not valid: " + c.path});
  }
}

TEST_F(PicturesTest, LoadJpegFileDecodesAnyJpegPath) {
  write("Photo.JPE", jpeg);
  QImage bitmap;
  EXPECT_TRUE(model::fnLoadJpegFile(bitmap, dataFile("Photo.JPE")));
  EXPECT_EQ(bitmap.size(), QSize(64, 32));
  EXPECT_NEAR(bitmap.pixelColor(40, 8).blue(), 255, 8);
  // The path is taken as it stands: no ".bmp" and no data folder are added.
  EXPECT_FALSE(model::fnLoadJpegFile(bitmap, "Photo.JPE"));
  EXPECT_TRUE(notifier.entries.empty());
}

TEST_F(PicturesTest, PicturesFromLibraryFiles) {
  const std::string library = KAVELUND_MEDIA_TEST_LIBRARY;
  QImage bitmap;
  EXPECT_TRUE(model::fnLoadBitmapFromModule(bitmap, "testpattern", library));
  EXPECT_EQ(bitmap.size(), QSize(64, 32));
  EXPECT_FALSE(model::fnLoadBitmapFromModule(bitmap, "NoSuchBitmap", library));
  EXPECT_TRUE(bitmap.isNull());  // the bitmap is left empty, as its callers expect
  EXPECT_TRUE(model::fnLoadBitmapFromModule(bitmap, "TESTPATTERN", library));
  EXPECT_FALSE(model::fnLoadBitmapFromModule(bitmap, "TestPattern", dataFile("missing.rgf")));
  EXPECT_TRUE(bitmap.isNull());

  QImage photo(2, 2, QImage::Format_RGB32);
  const QImage before = photo;
  EXPECT_FALSE(model::fnLoadJpegFromModule(photo, "NoSuchPhoto", library));
  EXPECT_FALSE(model::fnLoadJpegFromModule(photo, "TestPattern", library));  // a bitmap, not JPEG data
  EXPECT_FALSE(model::fnLoadJpegFromModule(photo, "TestPhoto", write("junk.rgf", "qres junk")));
  EXPECT_EQ(photo, before);
  EXPECT_TRUE(model::fnLoadJpegFromModule(photo, "testphoto", library));
  EXPECT_EQ(photo.size(), QSize(64, 32));
  EXPECT_TRUE(notifier.entries.empty());
}

}  // namespace
