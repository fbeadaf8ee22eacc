#include "table/card_sets.h"

#include <gtest/gtest.h>

#include "model/game_model.h"
#include "model/settings_record.h"
#include "platform/core/paths.h"
#include "platform/core/resource_library.h"
#include "support/canvas_fixture.h"
#include "table/background.h"
#include "table/canvas.h"
#include "table/card_drawing.h"
#include "table/card_metrics.h"
#include "table/card_pictures.h"

namespace {

using testsupport::rgbOnly;

constexpr QRgb kJokerMagenta = qRgb(255, 0, 255);
constexpr QRgb kBackBlue = qRgb(0, 0, 160);

class CardSetsTest : public testsupport::CanvasTest {
 protected:
  // The colour in the middle of a card picture.
  static QRgb face(int index) {
    const table::Surface& s = table::CardImage(index);
    return s.isNull() ? 0xDEADBEEF : rgbOnly(s.image().pixel(s.width() / 2, s.height() / 2));
  }
  static QRgb colour(int set, int suit, int rank) { return rgbOnly(cardColour(set, suit, rank)); }
  // Every face shows the card of the set at the given suit mapping.
  static void expectFaces(int set, const int (&suitSource)[4]) {
    for (int suit = 0; suit < 4; ++suit)
      for (int rank = 1; rank <= 13; ++rank)
        ASSERT_EQ(face(suit * 13 + rank - 1), colour(set, suitSource[suit], rank)) << "suit " << suit << " rank " << rank;
  }
  static void expectSize(int width, int height) {
    EXPECT_EQ(table::CardWidth(), width);
    EXPECT_EQ(table::CardHeight(), height);
    EXPECT_EQ(table::CardImage(0).width(), width);
    EXPECT_EQ(table::CardImage(51).height(), height);
  }
  static std::string setting(int position, int width) { return model::fnGetSetting(position, width); }

  // A customized set chosen as the preferences would have it.
  void chooseCustomSet(const std::string& name) {
    setPreference("Customized_Cards_Set", name);
    model::fnSetSetting(257, 1, "Y");
  }
  void chooseAddOnSet(const std::string& key) {
    setPreference("Additional_Cards_Set", key);
    model::fnSetSetting(258, 1, "Y");
  }
  // The built-in set at size B, with the preferences saying so.
  void expectBuiltInSetRestored() {
    EXPECT_EQ(setting(257, 1), "N");
    EXPECT_EQ(setting(258, 1), "N");
    EXPECT_EQ(setting(128, 1), "B");
    EXPECT_EQ(setting(24, 3), "001");
    EXPECT_EQ(preference("Customized_Cards_Set"), "");
    EXPECT_EQ(preference("Additional_Cards_Set"), "");
    EXPECT_EQ(preference("Card"), "001");
    EXPECT_EQ(preference("Card_Size"), "B");
    expectSize(71, 96);
    expectFaces(1, {0, 1, 2, 3});
  }

  const int ownSuits[4] = {0, 1, 2, 3};
};

TEST_F(CardSetsTest, TheBuiltInSetIsCutFromTheLibraryAtEverySize) {
  struct Case {
    const char* letter;
    const char* set;
    int width, height, fixtureSet;
  };
  for (const Case c : {Case{"B", "001", 71, 96, 1}, Case{"N", "001", 49, 66, 1}, Case{"M", "003", 59, 80, 3},
                       Case{"S", "001", 85, 115, 1}, Case{"X", "001", 102, 138, 1}}) {
    SCOPED_TRACE(c.letter);
    model::fnSetSetting(128, 1, c.letter);
    model::fnSetSetting(24, 3, c.set);
    table::fnApplyCardSetSize();
    expectSize(c.width, c.height);
    expectFaces(c.fixtureSet, ownSuits);
    EXPECT_EQ(face(table::kJokerImage), rgbOnly(kJokerMagenta));
    EXPECT_EQ(table::CardBackImage().width(), c.width);
    EXPECT_EQ(table::cardPictures().emptyJqkPicture.width(), c.width);
    EXPECT_EQ(table::cardPictures().shadowStrips[0].height(), c.height + 2);
    EXPECT_EQ(table::cardPictures().pileEdgeStrips[1].width(), c.width + 11);
    EXPECT_EQ(table::cardPictures().dragImageRect, QRect(0, 0, c.width, c.height));
    EXPECT_EQ(table::DragImage().image(), table::CardImage(0).image());
  }
  EXPECT_TRUE(notes.entries.empty());
}

TEST_F(CardSetsTest, TheRuleTableCanFeedSeveralSuitsFromOnePicture) {
  model::RuleTable()[50] = 1;
  table::fnApplyCardSetSize();
  expectFaces(1, {3, 3, 3, 3});
  model::RuleTable()[50] = 2;
  table::fnLoadCardImages(true);
  expectFaces(1, {0, 0, 3, 3});
}

// The same look loaded again keeps the pictures already decoded, but a picture drawn on since, a
// new suit layout or another library is loaded afresh.
TEST_F(CardSetsTest, TheSameLookLoadedAgainKeepsItsPicturesUnlessTheyChanged) {
  table::fnApplyCardSetSize();
  const qint64 kept = table::CardImage(5).image().cacheKey();
  table::fnApplyCardSetSize();
  EXPECT_EQ(table::CardImage(5).image().cacheKey(), kept);

  table::CardImage(5).fillRect(QRect(0, 0, 71, 96), kJokerMagenta);
  table::fnApplyCardSetSize();
  expectFaces(1, ownSuits);

  model::RuleTable()[50] = 1;
  table::fnLoadCardImages(true);
  expectFaces(1, {3, 3, 3, 3});

  const qint64 loaded = table::CardImage(5).image().cacheKey();
  platform::setPictureLibrary(platform::ResourceLibrary::open(programFile("SOL.RGF")));
  table::fnLoadCardImages(true);
  EXPECT_NE(table::CardImage(5).image().cacheKey(), loaded);
  expectFaces(1, {3, 3, 3, 3});
}

// The library's faces are cut when a card is first drawn; until then the set's load decodes none.
TEST_F(CardSetsTest, TheLibrarysFacesAreCutAtTheirFirstUse) {
  table::fnApplyCardSetSize();
  for (int index = 0; index < 52; ++index) EXPECT_TRUE(table::cardPictures().cardImages[size_t(index)].isNull()) << index;
  EXPECT_FALSE(table::cardPictures().cardImages[table::kJokerImage].isNull());

  table::fnDrawCard(2, 10, 10, 4, 0, table::WindowSurface(), false);  // not card 0, whose corners it would draw on
  EXPECT_FALSE(table::cardPictures().cardImages[51].isNull());
  EXPECT_EQ(table::cardPictures().dragImage.image(), table::cardPictures().cardImages[0].image());
  expectFaces(1, ownSuits);

  // A size change before any card was drawn cuts the faces of the new size.
  model::fnSetSetting(128, 1, "N");
  table::fnApplyCardSetSize();
  model::fnSetSetting(128, 1, "S");
  table::fnApplyCardSetSize();
  expectSize(85, 115);
  expectFaces(1, ownSuits);
  EXPECT_EQ(table::DragImage().width(), 85);
}

// A suit picture the library holds but cannot decode is found only when the faces are cut; it
// falls back to set 001 there, as it does when the library lacks it.
TEST_F(CardSetsTest, ASuitPictureThatDoesNotDecodeFallsBackToSet001WhenTheFacesAreCut) {
  model::fnSetSetting(24, 3, "005");
  table::fnApplyCardSetSize();
  for (int rank = 1; rank <= 13; ++rank) {
    EXPECT_EQ(face(rank - 1), colour(1, 0, rank)) << rank;
    for (int suit = 1; suit < 4; ++suit) EXPECT_EQ(face(suit * 13 + rank - 1), colour(5, suit, rank)) << rank;
  }
  EXPECT_TRUE(notes.entries.empty());
}

TEST_F(CardSetsTest, ASetNumberTheLibraryLacksFallsBackToSet001) {
  model::fnSetSetting(24, 3, "007");
  table::fnApplyCardSetSize();
  expectFaces(1, ownSuits);
  EXPECT_TRUE(notes.entries.empty());
}

TEST_F(CardSetsTest, ACustomizedSetIsCheckedByItsPictureSize) {
  struct Case {
    const char* name;
    int width, height;  // of the picture; 0: no file; -1: a file that is no picture
    const char* message;  // empty: accepted
    int cardWidth, cardHeight;
  };
  const Case cases[] = {
      {"normal", 355, 1152, "", 71, 96},
      {"small", 245, 792, "", 49, 66},
      {"medium", 295, 960, "", 59, 80},
      {"large", 425, 1380, "", 85, 115},
      {"huge", 510, 1656, "", 102, 138},
      {"wide", 356, 1152, "The format of the Customized card set image is not valid.\r", 71, 96},
      {"gone", 0, 0, "Customized cards set image not found: ", 71, 96},
      {"garbage", -1, 0, "Image is not valid: ", 71, 96},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    notes.clear();
    model::fnSetSetting(128, 1, "B");
    setPreference("Card_Size", "S");
    std::string path = dataFile(std::string("custom card sets/") + c.name + ".crs");
    if (c.width > 0)
      writeDataBmp(std::string("custom card sets/") + c.name + ".crs",
                   cardSetPicture(c.width / 5, c.height / 12, 9).copy(0, 0, c.width, c.height));
    if (c.width < 0) writeDataFile(std::string("custom card sets/") + c.name + ".crs", "not a picture");
    chooseCustomSet(c.name);
    table::fnApplyCardSetSize();
    if (std::string(c.message).empty()) {
      EXPECT_TRUE(notes.entries.empty());
      EXPECT_EQ(setting(257, 1), "Y");
      expectSize(c.cardWidth, c.cardHeight);
      expectFaces(9, ownSuits);
    } else {
      ASSERT_EQ(notes.texts(platform::RecordingNotifier::Kind::Information),
                std::vector<std::string>{std::string(c.message) + path});
      expectBuiltInSetRestored();
    }
  }
}

TEST_F(CardSetsTest, TheRuleTableMapsTheSuitsOfACustomizedSetToo) {
  writeDataBmp("custom card sets/mine.crs", cardSetPicture(71, 96, 9));
  chooseCustomSet("mine");
  model::RuleTable()[50] = 2;
  table::fnApplyCardSetSize();
  expectFaces(9, {0, 0, 3, 3});
  model::RuleTable()[50] = 1;
  table::fnLoadCardImages(true);
  expectFaces(9, {3, 3, 3, 3});
}

TEST_F(CardSetsTest, AnAddOnSetLoadsFromThePackageAndAMissingOneFallsBackToTheBuiltInSet) {
  chooseAddOnSet("B_TEST_SET");
  table::fnApplyCardSetSize();
  expectFaces(9, ownSuits);
  EXPECT_TRUE(notes.entries.empty());

  // A set the package lacks, found when the size is fixed.
  writeDataFile("Rnd_read.dat", "1");
  chooseAddOnSet("B_MISSING");
  table::fnApplyCardSetSize();
  EXPECT_EQ(notes.texts(platform::RecordingNotifier::Kind::Information),
            std::vector<std::string>{"Error loading the Card Set: B_MISSING\rPlease install again Kavelund Plus!"});
  EXPECT_FALSE(platform::fileExists(dataFile("Rnd_read.dat")));
  expectBuiltInSetRestored();
}

TEST_F(CardSetsTest, AnAddOnSetThatFailsWhenOnlyTheFacesAreLoadedGivesTheBuiltInSetNotBlankCards) {
  // Chosen at size B without a new size check: the faces-only load finds it missing.
  writeDataFile("Rnd_read.dat", "1");
  model::fnSetSetting(128, 1, "N");
  removeProgramFile("plus/c01.rgf");
  chooseAddOnSet("B_TEST_SET");
  table::fnLoadCardImages(true);
  EXPECT_EQ(notes.texts(platform::RecordingNotifier::Kind::Information),
            std::vector<std::string>{"Error loading the Card Set: B_TEST_SET\rPlease install again Kavelund Plus!"});
  EXPECT_FALSE(platform::fileExists(dataFile("Rnd_read.dat")));
  expectBuiltInSetRestored();
}

TEST_F(CardSetsTest, AnAddOnPictureOfNoCardSetSizeIsRefusedLikeAMissingOne) {
  chooseAddOnSet("B_BROKEN");
  table::fnApplyCardSetSize();
  EXPECT_TRUE(notes.saw("Error loading the Card Set: B_BROKEN"));
  expectBuiltInSetRestored();
}

TEST_F(CardSetsTest, AnOldCustomizedSetNowInTheAddOnPackageIsMovedThere) {
  chooseCustomSet("Children's Card Set");
  table::fnApplyCardSetSize();
  EXPECT_TRUE(notes.entries.empty());
  EXPECT_EQ(setting(257, 1), "N");
  EXPECT_EQ(setting(258, 1), "Y");
  EXPECT_EQ(preference("Customized_Cards_Set"), "");
  EXPECT_EQ(preference("Additional_Cards_Set"), "B_CHILDREN");
  expectSize(49, 66);
  expectFaces(9, ownSuits);
}

TEST_F(CardSetsTest, AnOldSetNameThePackageDoesNotListIsAMissingFile) {
  chooseCustomSet("Small (16 colors)");
  table::fnApplyCardSetSize();
  EXPECT_EQ(notes.texts(platform::RecordingNotifier::Kind::Information),
            std::vector<std::string>{"Customized cards set image not found: " +
                                     dataFile("Custom Card Sets/Small (16 colors).crs")});
  expectBuiltInSetRestored();
}

TEST_F(CardSetsTest, AnOldSetNameWithItsOwnFileStaysTheCustomizedSet) {
  writeDataBmp("custom card sets/Children's Card Set.crs", cardSetPicture(71, 96, 9));
  chooseCustomSet("Children's Card Set");
  table::fnApplyCardSetSize();
  EXPECT_EQ(setting(257, 1), "Y");
  expectSize(71, 96);
}

TEST_F(CardSetsTest, ExtraLargeCardsWithoutTheAddOnLibraryShowOneBoxAndReturnToSizeB) {
  removeProgramFile("plus/soladd.rgf");
  model::fnSetSetting(128, 1, "X");
  setPreference("Card_Size", "X");
  table::fnApplyCardSetSize();
  const std::string path = platform::joinPath(programFolder(), "plus/soladd.rgf");
  EXPECT_EQ(notes.texts(platform::RecordingNotifier::Kind::Information),
            std::vector<std::string>{"Can't find/load " + path});
  EXPECT_EQ(setting(128, 1), "B");
  EXPECT_EQ(preference("Card_Size"), "B");
  expectSize(71, 96);
  expectFaces(1, ownSuits);
  EXPECT_EQ(table::CardBackImage().width(), 71);
  EXPECT_EQ(table::cardPictures().emptyJqkPicture.width(), 71);
  EXPECT_EQ(table::DragImage().width(), 71);
}

TEST_F(CardSetsTest, ExtraLargeCardsTakeTheirExtrasFromTheAddOnLibrary) {
  model::fnSetSetting(128, 1, "X");
  table::fnApplyCardSetSize();
  EXPECT_TRUE(notes.entries.empty());
  expectSize(102, 138);
  EXPECT_EQ(face(table::kJokerImage), rgbOnly(kJokerMagenta));
  EXPECT_EQ(table::CardBackImage().width(), 102);
  EXPECT_EQ(rgbOnly(table::CardBackImage().image().pixel(50, 50)), rgbOnly(kBackBlue));
  EXPECT_EQ(table::cardPictures().shadowStrips[0].height(), 140);
}

TEST_F(CardSetsTest, AnInvalidChoiceOnANarrowScreenFallsBackToMediumCardsOfSet003) {
  host.screenW = 640;
  chooseCustomSet("gone");
  table::fnApplyCardSetSize();
  EXPECT_EQ(setting(128, 1), "M");
  EXPECT_EQ(setting(24, 3), "003");
  EXPECT_EQ(preference("Card"), "003");
  EXPECT_EQ(preference("Card_Size"), "M");
  expectSize(59, 80);
  expectFaces(3, ownSuits);
}

TEST_F(CardSetsTest, TheResetTakesSet003OnScreensOf256ColoursOrFewer) {
  host.colours = 256;
  model::fnSetSetting(256, 1, "Y");
  setPreference("Customized_Deck", "old back");
  table::fnResetCardSet();
  EXPECT_EQ(setting(24, 3), "003");
  EXPECT_EQ(preference("Card"), "003");
  EXPECT_EQ(setting(256, 1), "N");
  EXPECT_EQ(preference("Customized_Deck"), "");
  expectFaces(3, ownSuits);
}

TEST_F(CardSetsTest, SizeLettersFollowThePictureSizeAndTheCardSizeTable) {
  EXPECT_EQ(table::cardSetLetterOfSize(355, 1152), 'B');
  EXPECT_EQ(table::cardSetLetterOfSize(510, 1656), 'X');
  EXPECT_EQ(table::cardSetLetterOfSize(356, 1152), ' ');
  EXPECT_EQ(table::cardSetLetterOfSize(125, 384), ' ');  // the preview size has no card sets
  int w = 0, h = 0;
  table::fnCardSizeOfLetter('S', w, h);
  EXPECT_EQ(std::pair(w, h), std::pair(85, 115));
  table::fnCardSizeOfLetter('L', w, h);
  EXPECT_EQ(std::pair(w, h), std::pair(71, 96));
  // The preview size is known to the size change itself.
  model::fnSetSetting(128, 1, "L");
  table::fnApplyCardSetSize();
  EXPECT_EQ(table::CardWidth(), 25);
  EXPECT_EQ(table::CardHeight(), 32);
  EXPECT_EQ(model::fnGetSetting(128, 1), "L");
  EXPECT_TRUE(notes.entries.empty());
}

TEST_F(CardSetsTest, TheDefaultSetCheckNeedsCB004H) {
  model::fnSetSetting(24, 3, "003");
  table::fnCheckDefaultCardSet();
  EXPECT_EQ(setting(24, 3), "003");
  platform::setPictureLibrary(nullptr);
  table::fnCheckDefaultCardSet();
  EXPECT_EQ(setting(24, 3), "001");
}

TEST_F(CardSetsTest, NothingIsLoadedBeforeTheCardRecordsExist) {
  model::CardRecordList().clear();
  table::fnLoadCardImages(false);
  EXPECT_TRUE(table::CardImage(0).isNull());
  EXPECT_TRUE(table::CardBackImage().isNull());
}

TEST_F(CardSetsTest, WithoutAPictureLibraryOnlyTheSizeChanges) {
  platform::setPictureLibrary(nullptr);
  removeProgramFile("plus/soladd.rgf");
  model::fnSetSetting(128, 1, "X");
  table::fnApplyCardSetSize();
  EXPECT_EQ(table::CardWidth(), 102);
  EXPECT_EQ(model::fnGetSetting(128, 1), "X");
  EXPECT_TRUE(table::CardImage(0).isNull());
  EXPECT_TRUE(notes.entries.empty());
}

TEST_F(CardSetsTest, DrawnCardsAreWrittenForALookByEye) {
  model::RuleTable()[3] = 1;
  for (const char* letter : {"N", "B", "X"}) {
    model::fnSetSetting(128, 1, letter);
    table::fnApplyCardSetSize();
    table::TableBitmap().resize(8 * (table::CardWidth() + 10) + 20, table::CardHeight() + 60, qRgb(0, 128, 0));
    table::BackgroundBitmap().assign(table::TableBitmap().image());
    int x = 10;
    for (int card : {1, 14, 27, 40, 13, 209}) {
      table::fnDrawCard(card, x, 10, 5, 0, table::TableBitmap(), true);
      table::fnDrawCard(card + (card < 200 ? 1 : 0), x, 30, 4, 0, table::TableBitmap(), false);
      x += table::CardWidth() + 10;
    }
    table::fnDrawCardBack(x, 10, table::CardHeight(), table::TableBitmap(), false);
    // The corners of a card on the background are the background's.
    EXPECT_EQ(rgbOnly(table::TableBitmap().image().pixel(10, 29 + table::CardHeight())), rgbOnly(qRgb(0, 128, 0)));
    savePicture(table::TableBitmap().image(), std::string("canvas_cards_") + letter);
  }
  EXPECT_TRUE(notes.entries.empty());
}

}  // namespace

namespace {

// The libraries the build makes for the program: every size loads without a box, every face has
// ink, and a sheet of cards at each size is written for a look by eye.
class ShippedLibraryTest : public testsupport::CanvasTest {};

TEST_F(ShippedLibraryTest, EverySizeLoadsItsCardsBackAndExtras) {
  const std::string stage = std::string(KAVELUND_TEST_BUILD_DIR) + "/stage/";
  if (!platform::fileExists(stage + "SOL.RGF")) GTEST_SKIP() << "no built picture library";
  platform::setFolderRootsForTesting({stage, root.file("config"), root.file("xdg"), root.file("docs"), root.file("tmp")});
  platform::clearResidentLibraries();
  platform::setPictureLibrary(platform::ResourceLibrary::open(stage + "SOL.RGF"));
  for (const char* letter : {"N", "M", "B", "S", "X"}) {
    SCOPED_TRACE(letter);
    model::fnSetSetting(128, 1, letter);
    model::fnSetSetting(24, 3, "001");
    model::fnSetSetting(21, 3, std::string(letter) == "B" ? "005" : "011");
    table::fnApplyCardSetSize();
    EXPECT_TRUE(notes.entries.empty());
    EXPECT_EQ(model::fnGetSetting(128, 1), letter);
    const int w = table::CardWidth(), h = table::CardHeight();
    for (int i = 0; i <= table::kJokerImage; ++i) {
      const QImage& card = table::CardImage(i).image();
      ASSERT_EQ(card.size(), QSize(w, h)) << i;
      int ink = 0;
      for (int y = 0; y < h; y += 2)
        for (int x = 0; x < w; x += 2) ink += qGray(card.pixel(x, y)) < 128;
      EXPECT_GT(ink, 3) << "card " << i << " has no ink";
    }
    EXPECT_EQ(table::CardBackImage().image().size(), QSize(w, h));
    EXPECT_FALSE(table::cardPictures().shadowStrips[1].isNull());
    EXPECT_FALSE(table::cardPictures().pileEdgeStrips[0].isNull());
    EXPECT_FALSE(table::cardPictures().emptyJqkPicture.isNull());

    table::TableBitmap().resize(7 * (w + 8) + 8, 2 * h + 60, 0);
    table::fnPaintBackground(table::TableBitmap(), 0, 0, 0, false, "");
    int x = 8;
    for (int card : {1, 18, 35, 52, 11, 209}) {
      table::fnDrawCard(card, x, 8, 5, 0, table::TableBitmap(), true);
      table::fnDrawCard(card + 12 - (card > 200 ? 12 : 0), x, 8 + h / 4, 5, 0, table::TableBitmap(), false);
      x += w + 8;
    }
    table::fnDrawCardBack(x, 8, h, table::TableBitmap(), false);
    table::fnDrawCardBack(x, 8 + h / 4, h, table::TableBitmap(), false);
    savePicture(table::TableBitmap().image(), std::string("canvas_shipped_cards_") + letter);
  }
}

}  // namespace
