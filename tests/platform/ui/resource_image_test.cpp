#include "platform/ui/resource_image.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "platform/core/resource_library.h"

namespace {

TEST(ResourceImageTest, ShowsTheLibraryBitmapOrNothing) {
  platform::setPictureLibrary(platform::ResourceLibrary::open(KAVELUND_MEDIA_TEST_LIBRARY));
  ASSERT_NE(platform::pictureLibrary(), nullptr);
  QLabel label;
  platform::fnImageFromResource(label, "TESTPATTERN");
  EXPECT_EQ(label.pixmap().size(), QSize(64, 32));
  platform::fnImageFromResource(label, "NoSuchBitmap");
  EXPECT_TRUE(label.pixmap().isNull());
  platform::setPictureLibrary(nullptr);
  platform::fnImageFromResource(label, "TESTPATTERN");
  EXPECT_TRUE(label.pixmap().isNull());
}

}  // namespace
