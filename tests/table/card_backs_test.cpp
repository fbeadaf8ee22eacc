#include "table/card_backs.h"

#include <gtest/gtest.h>

#include <QDir>

#include "model/settings_record.h"
#include "platform/core/paths.h"
#include "support/canvas_fixture.h"
#include "table/card_metrics.h"
#include "table/card_pictures.h"
#include "table/card_sets.h"

namespace {

using testsupport::rgbOnly;

constexpr QRgb kBackBlue = qRgb(0, 0, 160);
constexpr QRgb kWhite = qRgb(255, 255, 255);

class CardBacksTest : public testsupport::CanvasTest {
 protected:
  static QRgb back(int x, int y) { return rgbOnly(table::CardBackImage().image().pixel(x, y)); }
  void useSize(const char* letter) {
    model::fnSetSetting(model::Setting::CardSize, 1, letter);
    table::fnApplyCardSetSize();
    notes.clear();
  }
};

TEST_F(CardBacksTest, ALibraryBackIsLoadedAtTheCardSizeOrStretchedFromSizeB) {
  struct Case {
    const char* letter;
    const char* number;
    int width, height;
    QRgb left, right;  // colours near the left and right edges, halfway down
  };
  const Case cases[] = {
      {"B", "011", 71, 96, kBackBlue, kBackBlue},
      {"B", "005", 71, 96, qRgb(255, 0, 0), qRgb(0, 255, 0)},
      {"N", "011", 49, 66, kBackBlue, kBackBlue},
      {"N", "005", 49, 66, qRgb(255, 0, 0), qRgb(0, 255, 0)},
      {"S", "005", 85, 115, qRgb(255, 0, 0), qRgb(0, 255, 0)},
      {"X", "005", 102, 138, qRgb(255, 0, 0), qRgb(0, 255, 0)},  // "DB005" stretched to 102 x 138
      {"X", "011", 102, 138, kBackBlue, kBackBlue},              // "DX011" of the add-on library
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.letter) + c.number);
    model::fnSetSetting(model::Setting::BackCard, 3, c.number);
    useSize(c.letter);
    EXPECT_EQ(table::CardBackImage().width(), c.width);
    EXPECT_EQ(table::CardBackImage().height(), c.height);
    EXPECT_EQ(back(2, c.height / 2), rgbOnly(c.left));
    EXPECT_EQ(back(c.width - 3, c.height / 2), rgbOnly(c.right));
  }
  EXPECT_TRUE(notes.entries.empty());
}

TEST_F(CardBacksTest, ExtraLargeBacksWithAWhiteEdgeGetRoundedCorners) {
  model::fnSetSetting(model::Setting::BackCard, 3, "011");
  useSize("X");
  const int w = 102, h = 138;
  // (2, 1), (2, 2), (1, 2) and their images at width - x and height - y are white.
  for (const auto& [x, y] : {std::pair{2, 1}, std::pair{2, 2}, std::pair{1, 2}}) {
    EXPECT_EQ(back(x, y), rgbOnly(kWhite));
    EXPECT_EQ(back(w - x, y), rgbOnly(kWhite));
    EXPECT_EQ(back(x, h - y), rgbOnly(kWhite));
    EXPECT_EQ(back(w - x, h - y), rgbOnly(kWhite));
  }
  EXPECT_EQ(back(5, 5), rgbOnly(kBackBlue));
  // At another size nothing is rounded, whatever the picture.
  useSize("S");
  EXPECT_EQ(back(2, 1), rgbOnly(kBackBlue));
}

TEST_F(CardBacksTest, APlayersOwnBackIsStretchedToTheCardSize) {
  QImage mine(30, 40, QImage::Format_RGB32);
  mine.fill(qRgb(10, 200, 10));
  writeDataBmp("custom decks/mine.bmp", mine);
  setPreference("Customized_Deck", "mine");
  model::fnSetSetting(256, 1, "Y");
  useSize("B");
  EXPECT_EQ(table::CardBackImage().width(), 71);
  EXPECT_EQ(back(35, 48), rgbOnly(qRgb(10, 200, 10)));
  EXPECT_EQ(back(70, 95), rgbOnly(qRgb(10, 200, 10)));

  setPreference("Customized_Deck", "");
  setPreference("Additional_Deck", "D_TEST");
  model::fnSetSetting(256, 1, "N");
  model::fnSetSetting(259, 1, "Y");
  useSize("N");
  EXPECT_EQ(table::CardBackImage().width(), 49);
  EXPECT_EQ(back(24, 33), rgbOnly(qRgb(0, 200, 0)));
  EXPECT_TRUE(notes.entries.empty());
}

TEST_F(CardBacksTest, ABackThatCannotBeLoadedIsReportedAndTheBuiltInBackTakesItsPlace) {
  struct Case {
    const char* name;
    bool customized;
    bool garbage;  // a file that is no picture
    std::string message;
  };
  // Before any deck folder exists, a missing deck is looked for under the one spelling.
  const std::string gone = dataFile("Custom Decks/gone.bmp");
  const std::string broken = dataFile("custom decks/broken.bmp");
  const Case cases[] = {
      {"gone", true, false, "Customized deck image not found: " + gone},
      {"broken", true, true, "Image is not valid: " + broken},
      {"D_MISSING", false, false, "Error loading the Deck: D_MISSING\rPlease install again Kavelund Plus!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    notes.clear();
    writeDataFile("Rnd_read.dat", "1");
    if (c.garbage) {
      QDir().mkpath(QString::fromStdString(dataFile("custom decks")));
      writeDataFile(std::string("custom decks/") + c.name + ".bmp", "BM not really");
    }
    setPreference(c.customized ? "Customized_Deck" : "Additional_Deck", c.name);
    model::fnSetSetting(c.customized ? 256 : 259, 1, "Y");
    model::fnSetSetting(model::Setting::BackCard, 3, "005");
    table::fnLoadCardBack();
    EXPECT_EQ(notes.texts(platform::RecordingNotifier::Kind::Information), std::vector<std::string>{c.message});
    EXPECT_EQ(model::fnGetSetting(256, 1), "N");
    EXPECT_EQ(model::fnGetSetting(259, 1), "N");
    EXPECT_EQ(model::fnGetSetting(model::Setting::BackCard, 3), "011");
    EXPECT_EQ(preference("Customized_Deck"), "");
    EXPECT_EQ(preference("Additional_Deck"), "");
    EXPECT_EQ(back(35, 48), rgbOnly(kBackBlue));
    // Only a missing add-on item makes the random appearance list be rebuilt.
    EXPECT_EQ(platform::fileExists(dataFile("Rnd_read.dat")), c.customized);
  }
}

TEST_F(CardBacksTest, ABackNumberTheLibraryLacksShowsTheBuiltInBack) {
  model::fnSetSetting(model::Setting::BackCard, 3, "027");
  useSize("S");
  EXPECT_EQ(table::CardBackImage().width(), 85);
  EXPECT_EQ(back(40, 50), rgbOnly(kBackBlue));
}

}  // namespace
