#include "table/card_pictures.h"

#include <gtest/gtest.h>

#include "support/model_fixture.h"
#include "table/card_metrics.h"

namespace {

class CardPicturesTest : public testsupport::ModelTest {
 protected:
  void TearDown() override {
    table::fnFreeTablePictures();
    table::resetCardMetrics();
    ModelTest::TearDown();
  }
};

TEST_F(CardPicturesTest, StartUpMakesTheTablePicturesAndTheEndFreesThem) {
  table::fnCreateTablePictures(800, 600);
  EXPECT_EQ(table::TableBitmap().image().size(), QSize(830, 630));
  EXPECT_EQ(table::BackgroundBitmap().image().size(), QSize(830, 630));
  EXPECT_EQ(table::DragImage().image().size(), QSize(100, 200));
  EXPECT_TRUE(table::TableBitmap().isTableBitmap());
  table::CardImage(3).resize(10, 10);
  table::fnFreeTablePictures();
  EXPECT_TRUE(table::TableBitmap().isNull());
  EXPECT_TRUE(table::CardImage(3).isNull());
  EXPECT_TRUE(table::DragImage().isNull());
}

TEST_F(CardPicturesTest, TheCardFrameFollowsTheCardSize) {
  table::setCardSize(49, 66);
  EXPECT_EQ(table::CardFrameRect(), QRect(0, 0, 49, 66));
}

}  // namespace
