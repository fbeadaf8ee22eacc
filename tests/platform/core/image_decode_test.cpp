#include "platform/core/image_decode.h"

#include <gtest/gtest.h>

#include <QFile>

#include "platform/core/resource_library.h"
#include "support/temp_folder.h"

namespace {

const std::string kFixtures = KAVELUND_MEDIA_FIXTURES;

QByteArray fileBytes(const std::string& path) {
  QFile file(QString::fromStdString(path));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The block colours the fixture generator paints (16x16 blocks over 64x32).
struct Block {
  QPoint centre;
  QColor colour;
};
const Block kBlocks[] = {
    {{8, 8}, Qt::red},   {{24, 8}, Qt::green},  {{40, 8}, Qt::blue},                {{56, 8}, Qt::white},
    {{8, 24}, Qt::black}, {{24, 24}, Qt::yellow}, {{40, 24}, QColor(128, 128, 128)}, {{56, 24}, Qt::cyan},
};

void expectPattern(const QImage& image, int tolerance) {
  ASSERT_EQ(image.size(), QSize(64, 32));
  for (const Block& block : kBlocks) {
    const QColor got = image.pixelColor(block.centre);
    SCOPED_TRACE(testing::Message() << "at " << block.centre.x() << "," << block.centre.y());
    EXPECT_NEAR(got.red(), block.colour.red(), tolerance);
    EXPECT_NEAR(got.green(), block.colour.green(), tolerance);
    EXPECT_NEAR(got.blue(), block.colour.blue(), tolerance);
  }
}

TEST(ImageDecodeTest, JpegFromFileAndFromLibraryDecodesFullSizeIn24BitColour) {
  const auto fromFile = platform::decodeJpegFile(kFixtures + "/loose/pattern.jpg");
  ASSERT_TRUE(fromFile.has_value());
  EXPECT_EQ(fromFile->format(), QImage::Format_RGB888);
  expectPattern(*fromFile, 8);

  const auto library = platform::ResourceLibrary::open(KAVELUND_MEDIA_TEST_LIBRARY);
  ASSERT_NE(library, nullptr);
  const auto fromLibrary = platform::decodeJpeg(library->jpeg("testphoto"));
  ASSERT_TRUE(fromLibrary.has_value());
  EXPECT_EQ(*fromLibrary, *fromFile);
}

TEST(ImageDecodeTest, TruncatedOrGarbageJpegFailsCleanly) {
  const QByteArray jpeg = fileBytes(kFixtures + "/loose/pattern.jpg");
  ASSERT_GT(jpeg.size(), 200);
  // Every cut short of the end-of-image marker is refused; libjpeg would otherwise pad the picture.
  for (qsizetype cut = 0; cut < jpeg.size() - 2; ++cut) {
    EXPECT_FALSE(platform::decodeJpeg(jpeg.left(cut)).has_value()) << "cut at " << cut;
  }
  QByteArray garbage(2048, '\0');
  quint32 seed = 7;
  for (char& c : garbage) c = static_cast<char>((seed = seed * 1103515245u + 12345u) >> 24);
  EXPECT_FALSE(platform::decodeJpeg(garbage).has_value());
  // A real header over garbage scan data.
  QByteArray damaged = jpeg;
  for (qsizetype i = jpeg.size() / 2; i < jpeg.size() - 2; ++i) damaged[i] = garbage[i % garbage.size()];
  EXPECT_FALSE(platform::decodeJpeg(damaged).has_value());
  EXPECT_FALSE(platform::decodeJpeg(QByteArray()).has_value());
  EXPECT_FALSE(platform::decodeJpegFile(kFixtures + "/loose/missing.jpg").has_value());
}

TEST(ImageDecodeTest, BmpFilesAreReadByContentAsWindowsBitmaps) {
  const auto bmp = platform::decodeBmpFile(kFixtures + "/loose/pattern.bmp");
  ASSERT_TRUE(bmp.has_value());
  expectPattern(*bmp, 0);

  testsupport::TempFolder folder;
  // A PNG is not a Windows bitmap, whatever its name says.
  QImage(4, 4, QImage::Format_RGB32).save(QString::fromStdString(folder.file("png.bmp")), "PNG");
  EXPECT_FALSE(platform::decodeBmpFile(folder.file("png.bmp")).has_value());
  // A file cut short anywhere is refused (Qt's reader alone would fill in the missing rows).
  const QByteArray bmpBytes = fileBytes(kFixtures + "/loose/pattern.bmp");
  for (qsizetype cut : {qsizetype{0}, qsizetype{2}, qsizetype{20}, qsizetype{40}, qsizetype{54}, qsizetype{1000},
                        bmpBytes.size() - 1}) {
    const std::string path = folder.write("cut.bmp", bmpBytes.left(cut).toStdString());
    EXPECT_FALSE(platform::decodeBmpFile(path).has_value()) << cut;
  }
  // An 8-bit bitmap with its colour table.
  QImage indexed(10, 6, QImage::Format_Indexed8);
  indexed.setColorTable({qRgb(0, 128, 0), qRgb(255, 255, 0)});
  indexed.fill(1);
  ASSERT_TRUE(indexed.save(QString::fromStdString(folder.file("eight.bmp")), "BMP"));
  const auto eight = platform::decodeBmpFile(folder.file("eight.bmp"));
  ASSERT_TRUE(eight.has_value());
  EXPECT_EQ(eight->pixelColor(9, 5), QColor(Qt::yellow));
  EXPECT_FALSE(platform::decodeBmpFile(folder.file("missing.bmp")).has_value());
}

TEST(ImageDecodeTest, JpegExtensions) {
  const struct {
    const char* name;
    bool jpeg;
  } cases[] = {
      {"a.jpg", true},  {"a.JPG", true},   {"a.jpe", true},  {"a.Jpe", true}, {"a.jpeg", true},
      {"A.JPEG", true}, {"a.bmp", false},  {"a.jp", false},  {"jpg", true},   {"", false},
      {"a.png", false}, {"photo.jpeg.bmp", false},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::hasJpegExtension(c.name), c.jpeg) << c.name;
}

}  // namespace
