#include "table/background.h"

#include <gtest/gtest.h>

#include "model/settings_record.h"
#include "platform/core/paths.h"
#include "support/canvas_fixture.h"
#include "table/canvas.h"

namespace {

using testsupport::rgbOnly;

constexpr QRgb kGreen = qRgb(0, 128, 0);
constexpr QRgb kStale = qRgb(1, 2, 3);

class BackgroundTest : public testsupport::CanvasTest {
 protected:
  BackgroundTest() {
    for (table::Surface* s : {&table::TableBitmap(), &table::BackgroundBitmap()}) s->resize(300, 200, kStale);
    model::fnSetSetting(model::Setting::BackgroundDefault, 1, "N");
    model::fnSetSetting(model::Setting::FadeBackground, 1, "N");
    model::fnSetSetting(model::Setting::BackgroundPicture, 4, "0");
    model::fnSetSetting(model::Setting::BackgroundColour, 15, "-2147483633");
    model::fnSetSetting(model::Setting::BackgroundFixedColour, 15, "32768");
  }
  static QRgb table(int x, int y) { return rgbOnly(table::TableBitmap().image().pixel(x, y)); }
  static QRgb background(int x, int y) { return rgbOnly(table::BackgroundBitmap().image().pixel(x, y)); }
  void paint() { table::fnPaintBackgroundChoice(table::TableBitmap()); }
  void expectDefaultChoice() {
    EXPECT_EQ(model::fnGetSetting(model::Setting::BackgroundDefault, 1), "Y");
    EXPECT_EQ(model::fnGetSetting(model::Setting::FadeBackground, 1), "Y");
    EXPECT_EQ(model::fnGetSetting(246, 1), "N");
    EXPECT_EQ(model::fnGetSetting(260, 1), "N");
    EXPECT_EQ(preference("Customized_Background"), "");
    EXPECT_EQ(preference("Additional_Background"), "");
    EXPECT_EQ(preference("Background_Def"), "Y");
    EXPECT_EQ(preference("Fade_Background"), "Y");
  }
};

TEST_F(BackgroundTest, TheDefaultIsGreenFadingToBlackTowardsTheBottom) {
  model::fnSetSetting(model::Setting::BackgroundDefault, 1, "Y");
  model::fnSetSetting(model::Setting::FadeBackground, 1, "Y");
  paint();
  EXPECT_EQ(table(0, 0), rgbOnly(qRgb(0, 128, 0)));
  EXPECT_EQ(table(299, 0), rgbOnly(qRgb(0, 128, 0)));
  EXPECT_LT(qGreen(table(0, 100)), 128);
  EXPECT_GT(qGreen(table(0, 100)), 0);
  EXPECT_LE(qGreen(table(0, 199)), 1);
  // Rows darken steadily and every row is painted.
  for (int y = 1; y < 200; ++y) ASSERT_LE(qGreen(table(0, y)), qGreen(table(0, y - 1))) << y;
  EXPECT_EQ(table::BackgroundBitmap().image(), table::TableBitmap().image());
  savePicture(table::TableBitmap().image(), "canvas_background_fade");

  // While the scroll bar shows the fade reaches 80 rows further down.
  host.scrollBar = true;
  paint();
  EXPECT_GT(qGreen(table(0, 199)), 1);
}

TEST_F(BackgroundTest, NoFadeIsPaintedOnScreensOf256ColoursOrFewer) {
  host.colours = 256;
  model::fnSetSetting(model::Setting::BackgroundDefault, 1, "Y");
  model::fnSetSetting(model::Setting::FadeBackground, 1, "Y");
  paint();
  EXPECT_EQ(table(0, 199), rgbOnly(kGreen));
}

TEST_F(BackgroundTest, SolidColoursAreTColorsWithTheFixedColourFirst) {
  struct Case {
    const char* colour;
    const char* fixed;
    QRgb expected;
  };
  const Case cases[] = {
      {"255", "32768", qRgb(0, 128, 0)},     // the fixed colour (green) has priority
      {"255", "0", qRgb(255, 0, 0)},         // $0000FF is red
      {"16711680", "0", qRgb(0, 0, 255)},    // $FF0000 is blue
      {"255", "-5", qRgb(255, 0, 0)},        // a fixed colour not above 0 gives way
      {"-2147483633", "0", QColor(platform::fromTColor(platform::systemColour(15))).rgb()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.colour) + "/" + c.fixed);
    model::fnSetSetting(model::Setting::BackgroundColour, 15, c.colour);
    model::fnSetSetting(model::Setting::BackgroundFixedColour, 15, c.fixed);
    paint();
    EXPECT_EQ(table(150, 100), rgbOnly(c.expected));
    EXPECT_EQ(background(299, 199), rgbOnly(c.expected));
  }
}

TEST_F(BackgroundTest, EmptySettingsTakeTheirDefaultsFirst) {
  model::fnSetSetting(model::Setting::BackgroundPicture, 4, "");
  model::fnSetSetting(model::Setting::BackgroundColour, 15, "");
  model::fnSetSetting(model::Setting::BackgroundFixedColour, 15, "");
  paint();
  EXPECT_EQ(model::fnGetSetting(model::Setting::BackgroundPicture, 4), "0");
  EXPECT_EQ(model::fnGetSetting(model::Setting::BackgroundColour, 15), "-2147483633");
  EXPECT_EQ(model::fnGetSetting(model::Setting::BackgroundFixedColour, 15), "32768");
  EXPECT_EQ(table(10, 10), rgbOnly(kGreen));
}

TEST_F(BackgroundTest, LibraryPicturesAreTiledOrDrawnOnce) {
  model::fnSetSetting(model::Setting::BackgroundPicture, 4, "12");
  paint();
  // "B012" is 40 x 30: red, green / blue, white quadrants, repeated.
  EXPECT_EQ(table(0, 0), rgbOnly(qRgb(255, 0, 0)));
  EXPECT_EQ(table(40, 30), rgbOnly(qRgb(255, 0, 0)));
  EXPECT_EQ(table(280, 180), rgbOnly(qRgb(255, 0, 0)));  // 300 x 200 is 7.5 x 6.7 tiles
  EXPECT_EQ(table(299, 199), rgbOnly(qRgb(0, 0, 255)));
  EXPECT_EQ(table(65, 50), rgbOnly(qRgb(255, 255, 255)));
  EXPECT_EQ(background(65, 50), rgbOnly(qRgb(255, 255, 255)));
  savePicture(table::TableBitmap().image(), "canvas_background_tiled");

  model::fnSetSetting(model::Setting::BackgroundPicture, 4, "600");
  paint();
  EXPECT_EQ(table(0, 0), rgbOnly(qRgb(255, 128, 0)));
  EXPECT_EQ(table(99, 79), rgbOnly(qRgb(255, 128, 0)));
  // Outside the single picture the table is green, not what was there before.
  EXPECT_EQ(table(100, 79), rgbOnly(kGreen));
  EXPECT_EQ(table(299, 199), rgbOnly(kGreen));

  // A picture the library lacks paints the default.
  model::fnSetSetting(model::Setting::BackgroundPicture, 4, "77");
  paint();
  EXPECT_EQ(table(150, 150), rgbOnly(kGreen));
  EXPECT_TRUE(notes.entries.empty());
}

TEST_F(BackgroundTest, PictureNumbers1To3SelectTheFirstKindsNotPictures) {
  model::fnSetSetting(model::Setting::BackgroundPicture, 4, "1");
  paint();  // kind 1: the colour of the settings
  EXPECT_EQ(table(10, 10), rgbOnly(kGreen));
  model::fnSetSetting(model::Setting::BackgroundPicture, 4, "2");
  setPreference("Customized_Background", "");
  paint();  // kind 2: the (missing) customized picture
  EXPECT_TRUE(notes.saw("Customized background image not found: "));
}

TEST_F(BackgroundTest, APlayersPictureIsTiledAndADeletedOneGivesOneBoxAndTheDefault) {
  QImage picture(25, 20, QImage::Format_RGB32);
  picture.fill(qRgb(90, 10, 200));
  picture.setPixel(0, 0, qRgb(255, 255, 255));
  const std::string path = writeDataBmp("pictures/mine.bmp", picture);
  setPreference("Customized_Background", path);
  model::fnSetSetting(246, 1, "Y");
  paint();
  EXPECT_EQ(table(1, 1), rgbOnly(qRgb(90, 10, 200)));
  EXPECT_EQ(table(25, 20), rgbOnly(qRgb(255, 255, 255)));
  EXPECT_EQ(background(275, 180), rgbOnly(qRgb(255, 255, 255)));
  EXPECT_TRUE(notes.entries.empty());

  // A bare name means the data folder + name + ".bmp".
  writeDataBmp("plain.bmp", picture);
  setPreference("Customized_Background", "plain");
  paint();
  EXPECT_EQ(table(26, 21), rgbOnly(qRgb(90, 10, 200)));

  setPreference("Customized_Background", path);
  platform::removeFile(path);
  paint();
  EXPECT_EQ(notes.texts(platform::RecordingNotifier::Kind::Information),
            std::vector<std::string>{"Customized background image not found: " + path});
  expectDefaultChoice();
  EXPECT_EQ(table(0, 0), rgbOnly(kGreen));
  EXPECT_EQ(background(0, 0), rgbOnly(kGreen));

  // A file that is no picture says so.
  notes.clear();
  writeDataFile("broken.bmp", "no picture");
  setPreference("Customized_Background", dataFile("broken.bmp"));
  model::fnSetSetting(246, 1, "Y");
  model::fnSetSetting(model::Setting::BackgroundDefault, 1, "N");
  paint();
  EXPECT_EQ(notes.texts(platform::RecordingNotifier::Kind::Information),
            std::vector<std::string>{"Image is not valid: " + dataFile("broken.bmp")});
}

TEST_F(BackgroundTest, AnAddOnPictureComesFromThePackageAndAMissingOneIsReportedOnce) {
  setPreference("Additional_Background", "BG_TEST");
  model::fnSetSetting(260, 1, "Y");
  paint();
  const QRgb red = table(100, 100);
  EXPECT_NEAR(qRed(red), 200, 4);
  EXPECT_NEAR(qGreen(red), 40, 4);
  EXPECT_TRUE(notes.entries.empty());

  writeDataFile("Rnd_read.dat", "1");
  setPreference("Additional_Background", "BG_GONE");
  paint();
  EXPECT_EQ(notes.texts(platform::RecordingNotifier::Kind::Information),
            std::vector<std::string>{"Error loading the Background: BG_GONE\rPlease install again Kavelund Plus!"});
  EXPECT_FALSE(platform::fileExists(dataFile("Rnd_read.dat")));
  expectDefaultChoice();
  EXPECT_EQ(table(0, 0), rgbOnly(kGreen));
}

TEST_F(BackgroundTest, APreviewLeavesTheBackgroundBitmapAlone) {
  table::Surface preview;
  preview.resize(300, 200, kStale);
  table::fnPaintBackground(preview, 1, 255, 0, true, "");
  EXPECT_EQ(rgbOnly(preview.image().pixel(5, 5)), rgbOnly(qRgb(255, 0, 0)));
  EXPECT_EQ(background(5, 5), rgbOnly(kStale));
  // A named file replaces the one of the preferences.
  QImage picture(10, 10, QImage::Format_RGB32);
  picture.fill(qRgb(9, 99, 199));
  const std::string path = writeDataBmp("preview.bmp", picture);
  table::fnPaintBackground(preview, 2, 0, 0, true, path);
  EXPECT_EQ(rgbOnly(preview.image().pixel(295, 195)), rgbOnly(qRgb(9, 99, 199)));
  EXPECT_EQ(background(5, 5), rgbOnly(kStale));
}

TEST_F(BackgroundTest, TheTableBitmapIsPaintedWholeWhateverTheScrollPosition) {
  model::MainGame().slot(model::Slot::ScrollOffset) = 40;
  model::fnSetSetting(model::Setting::BackgroundPicture, 4, "12");
  paint();
  EXPECT_EQ(table(0, 0), rgbOnly(qRgb(255, 0, 0)));
  EXPECT_EQ(table(299, 199), rgbOnly(qRgb(0, 0, 255)));
  model::fnSetSetting(model::Setting::BackgroundPicture, 4, "0");
  model::fnSetSetting(model::Setting::BackgroundFixedColour, 15, "255");
  paint();
  EXPECT_EQ(table(0, 0), rgbOnly(qRgb(255, 0, 0)));
}

// A new deal repaints the table picture from its background. Whatever was drawn on the table since,
// and whatever changed the background or the settings, the table then holds what a first paint
// gives.
TEST_F(BackgroundTest, ARepaintOfTheTableIsTheSameAsAFirstPaint) {
  struct Case {
    const char* name;
    const char* fade;
    int colours;
    bool scrollBar;
  };
  const Case cases[] = {
      {"faded", "Y", 1 << 24, false},
      {"faded, scroll bar", "Y", 1 << 24, true},
      {"plain", "N", 1 << 24, false},
      {"256 colours", "Y", 256, false},
  };
  const auto firstPaint = [this] {
    for (table::Surface* s : {&table::TableBitmap(), &table::BackgroundBitmap()}) s->resize(300, 200, kStale);
    paint();
    return table::TableBitmap().image().copy();
  };
  const auto cardsDrawn = [] { table::TableBitmap().fillRect(QRect(20, 30, 71, 96), qRgb(255, 255, 255)); };
  model::fnSetSetting(model::Setting::BackgroundDefault, 1, "Y");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model::fnSetSetting(model::Setting::FadeBackground, 1, c.fade);
    host.colours = c.colours;
    host.scrollBar = c.scrollBar;
    const QImage expected = firstPaint();

    cardsDrawn();
    paint();
    EXPECT_EQ(table::TableBitmap().image(), expected);

    // The background drawn on (a label, a grown picture) is painted again, not copied.
    cardsDrawn();
    table::BackgroundBitmap().fillRect(QRect(0, 0, 300, 10), qRgb(255, 0, 0));
    paint();
    EXPECT_EQ(table::TableBitmap().image(), expected);
    EXPECT_EQ(table::BackgroundBitmap().image(), expected);
  }

  // Another colour is painted, not copied from the last one.
  model::fnSetSetting(model::Setting::BackgroundDefault, 1, "N");
  model::fnSetSetting(model::Setting::BackgroundFixedColour, 15, "255");
  model::fnSetSetting(model::Setting::FadeBackground, 1, "N");
  host.colours = 1 << 24;
  host.scrollBar = false;
  paint();
  EXPECT_EQ(table(150, 100), rgbOnly(qRgb(255, 0, 0)));
  EXPECT_EQ(background(150, 100), rgbOnly(qRgb(255, 0, 0)));
}

}  // namespace
