#include "table/addon_catalogue.h"

#include <gtest/gtest.h>

#include "support/canvas_fixture.h"

namespace {

class AddOnCatalogueTest : public testsupport::CanvasTest {
 protected:
  AddOnCatalogueTest() {
    // Keys that begin alike and titles that end alike, the longer ones first.
    writeProgramFile("plus/b01.dat",
                     "[Nature]\r\nB012=Dark Autumn\r\nB01=Autumn\r\n[Other]\r\nB02=Sea=Shore\r\nno item here\r\n");
  }
  static std::string name(std::string_view title, std::string_view kind) {
    std::string key = "stale";
    table::fnAddOnEntryName(title, kind, key);
    return key;
  }
  static std::string value(std::string_view key, std::string_view kind) {
    std::string title = "stale";
    table::fnAddOnEntryValue(key, kind, title);
    return title;
  }
};

TEST_F(AddOnCatalogueTest, ItemsAreFoundByTheirWholeTitleOrKey) {
  EXPECT_EQ(name("Autumn", "backgrounds"), "B01");
  EXPECT_EQ(name("Dark Autumn", "Backgrounds"), "B012");
  EXPECT_EQ(name("Sea=Shore", "backgrounds"), "B02");  // the first "=" splits
  EXPECT_EQ(name("utumn", "backgrounds"), "");
  EXPECT_EQ(value("B01", "BACKGROUNDS"), "Autumn");
  EXPECT_EQ(value("B012", "backgrounds"), "Dark Autumn");
  EXPECT_EQ(value("B0", "backgrounds"), "");
  EXPECT_EQ(name("Test back", "decks"), "D_TEST");
  EXPECT_EQ(value("B_CHILDREN", "cards"), "Children's Card Set");
  EXPECT_TRUE(notes.entries.empty());
}

TEST_F(AddOnCatalogueTest, AnUnknownKindOrAMissingListGivesNothing) {
  EXPECT_EQ(name("Autumn", "sounds"), "");
  EXPECT_EQ(notes.texts(platform::RecordingNotifier::Kind::Information), std::vector<std::string>{"File not found:"});
  notes.clear();
  removeProgramFile("plus/b01.dat");
  EXPECT_EQ(value("B01", "backgrounds"), "");
  EXPECT_TRUE(notes.entries.empty());
}

TEST_F(AddOnCatalogueTest, ACaptionBecomesCodeAndTitle) {
  struct Case {
    const char* caption;
    const char* key;
  };
  for (const Case c : {Case{"Autumn (B012)", "B012Autumn"}, Case{"Autumn (B012)  ", "B012Autumn"},
                       Case{"Small (16 colors) (C003)", "C003Small (16 colors)"}, Case{"", ""}}) {
    std::string key;
    table::fnAddOnKeyFromCaption(c.caption, key);
    EXPECT_EQ(key, c.key) << c.caption;
  }
}

}  // namespace
