#include "table/table_area.h"

#include <gtest/gtest.h>

#include "model/settings_record.h"
#include "support/canvas_fixture.h"
#include "table/background.h"
#include "table/canvas.h"
#include "table/card_pictures.h"

namespace {

// A 270 x 170 screen: the table's area is 300 x 200.
constexpr int kScreenWidth = 270, kScreenHeight = 170;
const QSize kArea(300, 200);

class TableAreaTest : public testsupport::CanvasTest {
 protected:
  TableAreaTest() {
    model::fnSetSetting(model::Setting::BackgroundDefault, 1, "Y");
    model::fnSetSetting(model::Setting::FadeBackground, 1, "Y");
  }
  ~TableAreaTest() override { table::fnFreeTablePictures(); }

  static void make(std::optional<QSize> view) {
    table::fnFreeTablePictures();
    table::fnSetTableView(view);
    table::fnCreateTablePictures(kScreenWidth, kScreenHeight);
  }
  static void paint() { table::fnPaintBackgroundChoice(table::TableBitmap()); }
  static QSize kept(const table::Surface& picture) { return picture.bounds().size(); }
  static QSize area(const table::Surface& picture) { return {picture.width(), picture.height()}; }
  // The table as it is painted when the pictures keep the whole area.
  QImage wholeTable() {
    make(std::nullopt);
    paint();
    return table::TableBitmap().image().copy();
  }
};

TEST_F(TableAreaTest, PicturesCutToTheViewHoldWhatTheWholeTableHoldsThere) {
  struct Case {
    const char* name;
    const char* fade;
    bool scrollBar;
    const char* picture;  // the library background, "0" for a colour
  };
  const Case cases[] = {
      {"faded", "Y", false, "0"},
      {"faded, scroll bar", "Y", true, "0"},
      {"plain", "N", false, "0"},
      {"tiled picture", "N", false, "12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model::fnSetSetting(model::Setting::BackgroundDefault, 1, std::string(c.picture) == "0" ? "Y" : "N");
    model::fnSetSetting(model::Setting::FadeBackground, 1, c.fade);
    model::fnSetSetting(model::Setting::BackgroundPicture, 4, c.picture);
    host.scrollBar = c.scrollBar;
    const QImage whole = wholeTable();
    ASSERT_EQ(whole.size(), kArea);

    make(QSize(120, 90));
    EXPECT_EQ(kept(table::TableBitmap()), QSize(120, 90));
    EXPECT_EQ(kept(table::BackgroundBitmap()), QSize(120, 90));
    EXPECT_EQ(area(table::TableBitmap()), kArea);
    paint();
    EXPECT_EQ(table::TableBitmap().image(), whole.copy(0, 0, 120, 90));
    EXPECT_EQ(table::BackgroundBitmap().image(), whole.copy(0, 0, 120, 90));

    // A view larger than the table keeps the whole table, no more.
    make(QSize(900, 900));
    EXPECT_EQ(kept(table::TableBitmap()), kArea);
  }
}

TEST_F(TableAreaTest, BeforeTheViewIsLaidOutNothingIsKeptAndTheFirstViewMakesNothingYet) {
  const QImage whole = wholeTable();
  make(QSize());
  EXPECT_TRUE(table::TableBitmap().isNull());
  EXPECT_TRUE(table::BackgroundBitmap().isNull());
  EXPECT_EQ(area(table::TableBitmap()), kArea);
  paint();  // a table made before the window shows paints nothing
  EXPECT_TRUE(table::TableBitmap().isNull());

  table::fnSetTableView(QSize(150, 100));
  EXPECT_EQ(kept(table::TableBitmap()), QSize(150, 100));
  EXPECT_EQ(kept(table::BackgroundBitmap()), QSize(150, 100));
  // Nothing is made until the first table is painted.
  EXPECT_TRUE(table::TableBitmap().pictureIfMade().isNull());
  EXPECT_TRUE(table::BackgroundBitmap().pictureIfMade().isNull());
  paint();
  EXPECT_EQ(table::TableBitmap().image(), whole.copy(0, 0, 150, 100));
  EXPECT_EQ(table::BackgroundBitmap().image(), whole.copy(0, 0, 150, 100));
  // Cards drawn on the table picture leave the background as it was.
  table::TableBitmap().fillRect(QRect(10, 10, 20, 30), qRgb(255, 255, 255));
  EXPECT_EQ(table::BackgroundBitmap().image(), whole.copy(0, 0, 150, 100));
}

TEST_F(TableAreaTest, AGrowingViewKeepsWhatThePicturesHoldAndOnlyARefitShrinksThem) {
  make(QSize(120, 90));
  paint();
  table::TableBitmap().fillRect(QRect(100, 70, 20, 20), qRgb(255, 255, 255));
  const QImage before = table::TableBitmap().image().copy();

  table::fnSetTableView(QSize(200, 150));
  EXPECT_EQ(kept(table::TableBitmap()), QSize(200, 150));
  EXPECT_EQ(kept(table::BackgroundBitmap()), QSize(200, 150));
  EXPECT_EQ(table::TableBitmap().image().copy(0, 0, 120, 90), before);
  EXPECT_EQ(area(table::TableBitmap()), kArea);

  // A smaller view changes nothing until the table is laid out again.
  table::fnSetTableView(QSize(100, 50));
  EXPECT_EQ(kept(table::TableBitmap()), QSize(200, 150));
  table::fnSetTableArea(kArea, false);
  EXPECT_EQ(kept(table::TableBitmap()), QSize(200, 150));
  table::fnSetTableArea(kArea, true);
  EXPECT_EQ(kept(table::TableBitmap()), QSize(100, 50));
  EXPECT_EQ(kept(table::BackgroundBitmap()), QSize(100, 50));

  // Another screen gives another area, whatever is asked.
  table::fnSetTableArea(QSize(80, 40), false);
  EXPECT_EQ(kept(table::TableBitmap()), QSize(80, 40));
  EXPECT_EQ(area(table::TableBitmap()), QSize(80, 40));
}

TEST_F(TableAreaTest, AScrollingTableKeepsItsWholeHeightUntilItIsLaidOutAgain) {
  make(QSize(120, 90));
  paint();
  const QImage before = table::TableBitmap().image().copy();
  table::fnGrowTableArea(50);
  EXPECT_EQ(area(table::TableBitmap()), QSize(300, 250));
  EXPECT_EQ(kept(table::TableBitmap()), QSize(120, 250));
  EXPECT_EQ(kept(table::BackgroundBitmap()), QSize(120, 250));
  EXPECT_EQ(table::TableBitmap().image().copy(0, 0, 120, 90), before);
  // The new rows take the colour of the last row held.
  EXPECT_EQ(table::TableBitmap().image().pixel(0, 249), before.pixel(0, 89));

  table::fnSetTableView(QSize(160, 90));
  EXPECT_EQ(kept(table::TableBitmap()), QSize(160, 250));

  // The table fits again: the first area, cut to the view.
  table::fnSetTableArea(kArea, true);
  EXPECT_EQ(area(table::TableBitmap()), kArea);
  EXPECT_EQ(kept(table::TableBitmap()), QSize(160, 90));
}

}  // namespace
