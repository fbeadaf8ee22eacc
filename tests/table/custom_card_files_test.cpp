#include "table/custom_card_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QRandomGenerator>

#include "model/data_folder.h"
#include "model/cards.h"
#include "model/game_model.h"
#include "model/pictures.h"
#include "model/settings_record.h"
#include "platform/core/paths.h"
#include "support/canvas_fixture.h"
#include "table/card_backs.h"
#include "table/card_drawing.h"
#include "table/card_metrics.h"
#include "table/card_pictures.h"
#include "table/card_sets.h"

namespace {

using testsupport::rgbOnly;

// A picture of seeded noise: any change of a single pixel shows.
QImage noise(int width, int height, quint32 seed) {
  QRandomGenerator random(seed);
  QImage picture(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) picture.setPixel(x, y, 0xFF000000u | (random.generate() & 0xFFFFFFu));
  return picture;
}

class CustomCardFilesTest : public testsupport::CanvasTest {
 protected:
  static bool samePixels(const QImage& a, const QImage& b) {
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
  }
  // The card number whose picture is face `index`.
  static int cardWithFace(int index) {
    for (int card = 1; card < 400; ++card)
      if (model::fnCardImageIndex(card) == index) return card;
    return -1;
  }
};

TEST_F(CustomCardFilesTest, ACardSetRoundTripKeepsEveryPictureAtEverySize) {
  struct Size {
    char letter;
    int width, height;
  };
  for (const Size size : {Size{'N', 49, 66}, Size{'M', 59, 80}, Size{'B', 71, 96}, Size{'S', 85, 115}, Size{'X', 102, 138}}) {
    SCOPED_TRACE(size.letter);
    table::CardFaces faces;
    for (int index = 0; index < table::kCardSetFaces; ++index)
      faces[size_t(index)] = noise(size.width, size.height, quint32(index + 100 * size.letter));
    const QImage set = table::fnComposeCardSet(faces, size.width, size.height);
    ASSERT_EQ(set.size(), QSize(5 * size.width, 12 * size.height));
    // The two cells after the king of each suit stay grey.
    for (int suit = 0; suit < 4; ++suit)
      for (int column : {3, 4})
        EXPECT_EQ(rgbOnly(set.pixel(column * size.width + 1, (suit * 3 + 2) * size.height + 1)), 0xC0C0C0u);

    const std::string name = std::string("Set ") + size.letter;
    std::string error;
    ASSERT_TRUE(table::fnSaveCustomCardSet(name, set, error)) << error;
    QImage loaded;
    ASSERT_TRUE(model::fnLoadBmpFile(loaded, table::fnCustomCardSetFile(name)));
    EXPECT_TRUE(samePixels(loaded, set));

    // The card-set reader cuts exactly the faces saved.
    setPreference("Customized_Cards_Set", name);
    model::fnSetSetting(257, 1, "Y");
    table::fnApplyCardSetSize();
    EXPECT_EQ(model::fnGetSetting(128, 1), std::string(1, size.letter));
    for (int index = 0; index < table::kCardSetFaces; ++index)
      ASSERT_TRUE(samePixels(table::CardImage(index).image(), faces[size_t(index)])) << "face " << index;
    table::CardFaces split;
    ASSERT_TRUE(table::fnSplitCardSet(loaded, split));
    for (int index = 0; index < table::kCardSetFaces; ++index) EXPECT_TRUE(samePixels(split[size_t(index)], faces[size_t(index)]));
  }
  EXPECT_TRUE(notes.entries.empty());
}

TEST_F(CustomCardFilesTest, SavedSetAndBackAreDrawnOnTheTable) {
  table::CardFaces faces;
  for (int index = 0; index < table::kCardSetFaces; ++index) faces[size_t(index)] = noise(71, 96, quint32(index));
  std::string error;
  ASSERT_TRUE(table::fnSaveCustomCardSet("Mine", table::fnComposeCardSet(faces, 71, 96), error)) << error;
  const QImage back = noise(71, 96, 999);
  ASSERT_TRUE(table::fnSaveCustomDeck("My Deck 1", back, error)) << error;
  EXPECT_TRUE(samePixels(table::fnLoadCustomDeck("My Deck 1"), back));

  setPreference("Customized_Cards_Set", "Mine");
  setPreference("Customized_Deck", "My Deck 1");
  model::fnSetSetting(257, 1, "Y");
  model::fnSetSetting(256, 1, "Y");
  table::fnApplyCardSetSize();
  EXPECT_TRUE(samePixels(table::CardBackImage().image(), back));

  const int card = cardWithFace(12);  // the king of hearts
  ASSERT_GT(card, 0);
  table::fnDrawCard(card, 100, 50, 0, 0, table::TableBitmap(), false);
  table::fnDrawCardBack(200, 50, 96, table::TableBitmap(), false);
  const QImage& tableImage = table::TableBitmap().image();
  // Inside the rounded corners every pixel is the saved one.
  for (int y = 4; y < 92; ++y)
    for (int x = 4; x < 67; ++x) {
      ASSERT_EQ(rgbOnly(tableImage.pixel(100 + x, 50 + y)), rgbOnly(faces[12].pixel(x, y))) << x << "," << y;
      ASSERT_EQ(rgbOnly(tableImage.pixel(200 + x, 50 + y)), rgbOnly(back.pixel(x, y))) << x << "," << y;
    }
}

TEST_F(CustomCardFilesTest, BadPicturesNamesAndFoldersWriteNothing) {
  const QImage goodSet(355, 1152, QImage::Format_RGB32);
  const QImage goodBack(71, 96, QImage::Format_RGB32);
  struct Case {
    const char* name;
    bool deck;
    QImage picture;
    const char* message;
  };
  const Case cases[] = {
      {"Wide", false, QImage(356, 1152, QImage::Format_RGB32), "not of a card-set size (356 x 1152)"},
      {"Null", false, QImage(), "not of a card-set size (0 x 0)"},
      {"Square", true, QImage(96, 96, QImage::Format_RGB32), "not of a card size (96 x 96)"},
      {"", true, goodBack, "The name is empty."},
      {"a/b", false, goodSet, "cannot hold"},
      {"x:y", true, goodBack, "cannot hold"},
      {"dots..", true, goodBack, "cannot end"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    const bool saved = c.deck ? table::fnSaveCustomDeck(c.name, c.picture, error)
                              : table::fnSaveCustomCardSet(c.name, c.picture, error);
    EXPECT_FALSE(saved);
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
  EXPECT_TRUE(QDir(QString::fromStdString(dataFolder())).entryList({"custom*", "Custom*"}).isEmpty());

  // A folder that cannot be made (a file stands in its place), and a data folder that cannot be
  // written: a clear error, and the old file of the name stays as it was.
  writeDataFile("Custom Decks", "not a folder");
  std::string error;
  EXPECT_FALSE(table::fnSaveCustomDeck("Blue", goodBack, error));
  EXPECT_NE(error.find("Unable to create the folder"), std::string::npos) << error;
  writeDataFile("outside", "a file");
  model::setDataFolder(dataFile("outside") + "/inner/");
  error.clear();
  EXPECT_FALSE(table::fnSaveCustomCardSet("Red", goodSet, error));
  EXPECT_NE(error.find("Unable to create the folder"), std::string::npos) << error;
}

TEST_F(CustomCardFilesTest, FaceBordersFollowTheSizeAndTheCard) {
  struct Case {
    char letter;
    int index, width, height;
  };
  for (const Case c : {Case{'B', 50, 13, 12}, Case{'B', 14, 13, 7}, Case{'B', 1, 14, 8}, Case{'B', 27, 14, 8},
                       Case{'X', 12, 19, 17}, Case{'X', 9, 19, 12}, Case{'S', 0, 16, 10}, Case{'M', 37, 8, 7},
                       Case{'N', 39, 8, 4}, Case{'N', 51, 6, 4}}) {
    int width = 0, height = 0;
    table::fnFaceBorderDefaults(c.letter, c.index, width, height);
    EXPECT_EQ(std::pair(width, height), std::pair(c.width, c.height)) << c.letter << " " << c.index;
  }
}

TEST_F(CustomCardFilesTest, TheEditedCardTakesThePictureInsideTheBorder) {
  const QImage picture = noise(300, 200, 7);
  const QImage border = noise(71, 96, 8);
  const QColor corner(1, 2, 3);
  const QImage card = table::fnMakeEditedCard(picture, QPoint(40, 30), QSize(71, 96), 5, 6, border, corner);
  ASSERT_EQ(card.size(), QSize(71, 96));
  EXPECT_EQ(rgbOnly(card.pixel(5, 6)), rgbOnly(picture.pixel(45, 36)));
  EXPECT_EQ(rgbOnly(card.pixel(65, 89)), rgbOnly(picture.pixel(105, 119)));
  EXPECT_EQ(rgbOnly(card.pixel(4, 40)), rgbOnly(border.pixel(4, 40)));
  EXPECT_EQ(rgbOnly(card.pixel(66, 90)), rgbOnly(border.pixel(66, 90)));
  for (const QPoint at : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(70, 95), QPoint(69, 95), QPoint(70, 94)})
    EXPECT_EQ(rgbOnly(card.pixel(at)), rgbOnly(corner.rgb())) << at.x() << "," << at.y();
  // Without a border the whole card is the picture; a card narrower than 50 keeps the corners'
  // neighbours.
  const QImage plain = table::fnMakeEditedCard(picture, QPoint(0, 0), QSize(49, 66), 0, 0, border, corner);
  EXPECT_EQ(rgbOnly(plain.pixel(1, 0)), rgbOnly(picture.pixel(1, 0)));
  EXPECT_EQ(rgbOnly(plain.pixel(20, 20)), rgbOnly(picture.pixel(20, 20)));
}

}  // namespace
