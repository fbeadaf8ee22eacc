#include "platform/core/resource_library.h"

#include <gtest/gtest.h>

#include <QFile>

#include "support/temp_folder.h"

namespace {

using platform::ResourceLibrary;
using platform::ResourceType;

QByteArray libraryBytes() {
  QFile file(KAVELUND_MEDIA_TEST_LIBRARY);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(ResourceLibraryTest, ServesEveryTypeByNameInAnyCase) {
  const auto library = ResourceLibrary::open(KAVELUND_MEDIA_TEST_LIBRARY);
  ASSERT_NE(library, nullptr);

  for (const char* name : {"TestPattern", "TESTPATTERN", "testpattern", "testpattern.PNG"}) {
    SCOPED_TRACE(name);
    const QImage bitmap = library->bitmap(name);
    ASSERT_EQ(bitmap.size(), QSize(64, 32));
    EXPECT_EQ(bitmap.pixelColor(8, 8), QColor(Qt::red));
    EXPECT_EQ(bitmap.pixelColor(40, 24), QColor(128, 128, 128));
  }

  const QByteArray jpeg = library->jpeg("TESTPHOTO");
  ASSERT_GE(jpeg.size(), 4);
  EXPECT_EQ(static_cast<uchar>(jpeg[0]), 0xFF);
  EXPECT_EQ(static_cast<uchar>(jpeg[1]), 0xD8);

  const QByteArray wave = library->wave("chime");
  EXPECT_EQ(wave.size(), 844);
  EXPECT_TRUE(wave.startsWith("RIFF"));

  const auto cursor = library->cursor("handcursor");
  ASSERT_TRUE(cursor.has_value());
  EXPECT_EQ(cursor->image.size(), QSize(16, 16));
  EXPECT_EQ(cursor->hotSpot, QPoint(5, 7));

  EXPECT_EQ(library->names(ResourceType::Bitmap), std::vector<std::string>{"TestPattern"});
  EXPECT_EQ(library->names(ResourceType::Cursor), std::vector<std::string>{"HandCursor"});
  EXPECT_EQ(library->names(ResourceType::Wave), (std::vector<std::string>{"Chime", "splash"}));
}

TEST(ResourceLibraryTest, AbsentNamesAndWrongTypesGiveNothing) {
  const auto library = ResourceLibrary::open(KAVELUND_MEDIA_TEST_LIBRARY);
  ASSERT_NE(library, nullptr);
  EXPECT_TRUE(library->bitmap("NoSuchBitmap").isNull());
  EXPECT_TRUE(library->bitmap("").isNull());
  // Types are separate folders: a sound is not a bitmap.
  EXPECT_TRUE(library->bitmap("Chime").isNull());
  EXPECT_TRUE(library->wave("TestPattern").isEmpty());
  EXPECT_TRUE(library->jpeg("TestPattern").isEmpty());
  EXPECT_FALSE(library->cursor("TestPattern").has_value());
  EXPECT_FALSE(library->contains(ResourceType::Wave, "chimes"));
  EXPECT_TRUE(library->contains(ResourceType::Wave, "CHIME.WAV"));
}

TEST(ResourceLibraryTest, BitmapsDecodedAheadAreTheSamePicturesAndAreTakenOnce) {
  const auto library = ResourceLibrary::open(KAVELUND_MEDIA_TEST_LIBRARY);
  ASSERT_NE(library, nullptr);
  const QImage direct = library->bitmap("TestPattern");
  ASSERT_FALSE(direct.isNull());
  // Absent names, other types and the same picture named twice are skipped.
  library->decodeAhead({"testpattern", "NoSuchBitmap", "Chime", "TESTPATTERN.png", ""});
  EXPECT_EQ(library->bitmap("TestPattern"), direct);
  // Taken once; the next read decodes it again.
  EXPECT_EQ(library->bitmap("TestPattern"), direct);
  EXPECT_TRUE(library->bitmap("NoSuchBitmap").isNull());

  // A library let go while pictures are still being decoded for it waits for them.
  auto other = ResourceLibrary::open(KAVELUND_MEDIA_TEST_LIBRARY);
  ASSERT_NE(other, nullptr);
  other->decodeAhead({"TestPattern"});
  other.reset();
}

TEST(ResourceLibraryTest, MissingTruncatedOrGarbageFilesFailToOpen) {
  EXPECT_EQ(ResourceLibrary::open("/no/such/folder/test.rgf"), nullptr);

  const QByteArray bytes = libraryBytes();
  ASSERT_GT(bytes.size(), 100);
  // Every cut of the file is refused (or, where only unused bytes are lost, still serves its
  // entries); nothing may read past the end.
  for (qsizetype cut = 0; cut < bytes.size(); cut += cut < 64 ? 1 : 7) {
    const auto library = ResourceLibrary::fromBytes(bytes.left(cut));
    if (library) {
      (void)library->bitmap("TestPattern");
      (void)library->cursor("HandCursor");
      (void)library->wave("Chime");
    }
  }
  EXPECT_EQ(ResourceLibrary::fromBytes(bytes.left(bytes.size() / 2)), nullptr);

  // Garbage: random bytes, and a valid header over random bytes.
  QByteArray garbage(4096, '\0');
  quint32 seed = 12345;
  for (char& c : garbage) c = static_cast<char>((seed = seed * 1103515245u + 12345u) >> 24);
  EXPECT_EQ(ResourceLibrary::fromBytes(garbage), nullptr);
  for (int trial = 0; trial < 200; ++trial) {
    QByteArray flipped = bytes;
    for (int i = 0; i < 8; ++i) {
      seed = seed * 1103515245u + 12345u;
      flipped[qsizetype(seed % quint32(flipped.size()))] = static_cast<char>(seed >> 24);
    }
    if (const auto library = ResourceLibrary::fromBytes(flipped)) {
      (void)library->bitmap("TestPattern");
      (void)library->cursor("HandCursor");
      (void)library->names(ResourceType::Jpeg);
    }
  }

  testsupport::TempFolder folder;
  EXPECT_EQ(ResourceLibrary::open(folder.write("garbage.rgf", "qres but nothing else")), nullptr);
  EXPECT_EQ(ResourceLibrary::open(folder.write("empty.rgf", "")), nullptr);
  EXPECT_EQ(ResourceLibrary::open(folder.write("cut.rgf", bytes.left(bytes.size() / 2).toStdString())), nullptr);
}

// A library read from its file keeps serving after the file is gone (it is removed or replaced
// while the program runs).
TEST(ResourceLibraryTest, OpenLibraryOutlivesItsFile) {
  testsupport::TempFolder folder;
  const std::string path = folder.write("copy.rgf", libraryBytes().toStdString());
  const auto library = ResourceLibrary::open(path);
  ASSERT_NE(library, nullptr);
  ASSERT_TRUE(QFile::remove(QString::fromStdString(path)));
  EXPECT_EQ(library->bitmap("TestPattern").size(), QSize(64, 32));
  EXPECT_EQ(library->wave("chime").size(), 844);
}

// A library file cut short in place while the program runs (a reinstall writing over it) gives
// nothing for the entries it lost, and never a read past its end.
TEST(ResourceLibraryTest, AFileCutShortUnderAnOpenLibraryGivesNothingForWhatItLost) {
  testsupport::TempFolder folder;
  const std::string path = folder.write("cut-later.rgf", libraryBytes().toStdString());
  const auto library = ResourceLibrary::open(path);
  ASSERT_NE(library, nullptr);
  ASSERT_EQ(library->bitmap("TestPattern").size(), QSize(64, 32));
  QFile file(QString::fromStdString(path));
  ASSERT_TRUE(file.resize(16));
  EXPECT_TRUE(library->bitmap("TestPattern").isNull());
  EXPECT_TRUE(library->wave("chime").isEmpty());
  EXPECT_FALSE(library->cursor("HandCursor").has_value());
  EXPECT_TRUE(library->contains(ResourceType::Bitmap, "TestPattern"));  // the index is kept
}

}  // namespace
