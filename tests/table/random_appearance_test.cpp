#include "table/random_appearance.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "model/data_folder.h"
#include "model/settings_record.h"
#include "platform/core/paths.h"
#include "platform/core/profile_file.h"
#include "platform/core/random.h"
#include "support/canvas_fixture.h"

namespace {

class RandomAppearanceTest : public testsupport::CanvasTest {
 protected:
  RandomAppearanceTest() {
    writeDataBmp("custom card sets/Big.crs", cardSetPicture(85, 115, 9));
    QImage back(71, 96, QImage::Format_RGB32);
    back.fill(qRgb(10, 200, 30));
    writeDataBmp("custom decks/Mine.bmp", back);
    // The add-on package of the fixture is known: only a missing marker asks for a rewrite.
    model::PreferencesFile().writeString("Parameters", "Plus_Date", "29991231");
  }
  void writeConfig(const std::string& text) {
    writeDataFile("Rnd_cfg.dat", text);
    writeDataFile("Rnd_read.dat", "");
  }
  static std::string setting(int position, int width) { return model::fnGetSetting(position, width); }
  // What the draw chose, kind by kind, as the settings and preferences say.
  std::string background() const {
    if (setting(27, 1) == "Y") return "default";
    if (setting(246, 1) == "Y") return "custom " + preference("Customized_Background");
    if (setting(47, 15) != "0" && !setting(47, 15).empty()) return "colour " + setting(47, 15);
    return "picture " + setting(43, 4);
  }
  std::string back() const {
    return setting(256, 1) == "Y" ? "custom " + preference("Customized_Deck") : "back " + setting(21, 3);
  }
  std::string cards() const {
    return setting(257, 1) == "Y" ? "custom " + preference("Customized_Cards_Set") : "set " + setting(24, 3);
  }
};

TEST_F(RandomAppearanceTest, DrawsOnlyFromTheMarkedItemsOfTheKindsSwitchedOn) {
  const std::string marks =
      "[Backgrounds]\r\nMarble=y 263\r\nGranite=n 262\r\nBlue=y 16711680\r\n"
      "[Decks]\r\nEagle=y 18\r\nSun=n 10\r\nMine=y -102\r\n"
      "[Cards]\r\nClassic large=yS001\r\nClassic=yB002\r\nDefault=yB001\r\nClassic medium=yM003\r\n"
      "Classic small=yN003\r\nBig=yS-102\r\nDropped=nS-102\r\n";
  const std::string allBackgroundsOut = "[Backgrounds]\r\nMarble=n 263\r\nBlue=n 16711680\r\n";
  struct Case {
    const char* name;
    std::string config;
    const char *randomBackground, *randomCard, *randomDeck, *size;
    std::set<std::string> backgrounds, backs, sets;  // an empty set: as it was before the draws
  };
  const Case cases[] = {
      {"backgrounds only", marks, "Y", "N", "N", "B", {"picture 263", "colour 16711680"}, {"back 011"}, {"set 001"}},
      {"every background excluded", allBackgroundsOut, "Y", "N", "N", "B", {"default"}, {"back 011"}, {"set 001"}},
      {"decks only", marks, "N", "N", "Y", "B", {}, {"back 018", "custom Mine"}, {"set 001"}},
      {"cards of size B", marks, "N", "Y", "N", "B", {}, {"back 011"}, {"set 002", "set 001"}},
      {"cards of size M", marks, "N", "Y", "N", "M", {}, {"back 011"}, {"set 003"}},
      {"cards of size S", marks, "N", "Y", "N", "S", {}, {"back 011"}, {"set 001", "custom Big"}},
      {"no lines of the size", "[Cards]\r\nClassic=yB002\r\n", "N", "Y", "N", "X", {}, {"back 011"},
       {"set 001"}},
      {"all three", marks, "Y", "Y", "Y", "B", {"picture 263", "colour 16711680"}, {"back 018", "custom Mine"},
       {"set 002", "set 001"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeConfig(c.config);
    model::fnSetSetting(43, 4, "0");
    model::fnSetSetting(152, 1, c.randomBackground);
    model::fnSetSetting(187, 1, c.randomCard);
    model::fnSetSetting(188, 1, c.randomDeck);
    platform::seedRandom(42);
    const std::string backgroundBefore = background();
    std::set<std::string> backgrounds, backs, sets;
    for (int draw = 0; draw < 40; ++draw) {
      model::fnSetSetting(128, 1, c.size);  // a failed set would change the size: it must not
      table::fnApplyRandomAppearance();
      backgrounds.insert(background());
      backs.insert(back());
      sets.insert(cards());
      EXPECT_EQ(setting(128, 1), c.size) << "the draw never changes the card size";
    }
    EXPECT_EQ(backgrounds, c.backgrounds.empty() ? std::set<std::string>{backgroundBefore} : c.backgrounds);
    EXPECT_EQ(backs, c.backs);
    EXPECT_EQ(sets, c.sets);
    model::fnSetSetting(256, 1, "N");
    model::fnSetSetting(257, 1, "N");
    model::fnSetSetting(21, 3, "011");
    model::fnSetSetting(24, 3, "001");
  }
  EXPECT_TRUE(notes.entries.empty()) << notes.entries.front().text;
}

TEST_F(RandomAppearanceTest, AMissingMarkerRewritesTheFileKeepingTheMarksAndIncludingNewItems) {
  writeDataFile("Rnd_cfg.dat", "[Backgrounds]\r\nMarble=n 263\r\n[Decks]\r\nEagle=n 18\r\n[Other]\r\nkept=1\r\n");
  model::fnSetSetting(152, 1, "N");
  table::fnApplyRandomAppearance();
  EXPECT_TRUE(platform::fileExists(dataFile("Rnd_read.dat")));
  const platform::ProfileFile config(dataFile("Rnd_cfg.dat"));
  EXPECT_EQ(config.readString("Backgrounds", "Marble", ""), "n 263");
  EXPECT_EQ(config.readString("Backgrounds", "Granite", ""), "y 262");
  EXPECT_EQ(config.readString("Backgrounds", "(Custom color)", ""), "y 1");
  EXPECT_EQ(config.readString("Backgrounds", "White", ""), "y 16777215");
  EXPECT_EQ(config.readString("Decks", "Eagle", ""), "n 18");
  EXPECT_EQ(config.readString("Decks", "Mine", ""), "y -102");
  EXPECT_EQ(config.readString("Cards", "Classic", ""), "yB002");
  EXPECT_EQ(config.readString("Cards", "Classic large", ""), "yS001");
  EXPECT_EQ(config.readString("Cards", "Classic 02 (16 colors)", ""), "yB003");
  EXPECT_EQ(config.readString("Cards", "Big", ""), "yS-102") << "a customized set's size comes from its picture";
  EXPECT_EQ(config.readString("Other", "kept", ""), "1");
  EXPECT_EQ(model::fnGetSetting(257, 1), "N") << "the size look-up leaves the switches as they were";

  // With the marker present the file is not rewritten: a later change of the items waits.
  writeDataBmp("custom decks/Later.bmp", QImage(71, 96, QImage::Format_RGB32));
  table::fnApplyRandomAppearance();
  EXPECT_EQ(config.readString("Decks", "Later", "none"), "none");
  ASSERT_TRUE(table::fnSetRandomItemIncluded(table::AppearanceKind::Decks, "Mine", false));
  EXPECT_EQ(config.readString("Decks", "Mine", ""), "n -102");
  EXPECT_FALSE(table::fnRandomItemIncluded(table::AppearanceKind::Decks, "Mine"));
  EXPECT_TRUE(table::fnRandomItemIncluded(table::AppearanceKind::Decks, "Later")) << "no line: included";
}

TEST_F(RandomAppearanceTest, AddOnAndCustomizedItemsSetTheirSwitchesAndKeys) {
  setPreference("Background_Col", "255");
  struct Case {
    const char* line;
    int position;  // the switch or setting the item turns on
    const char* key;
    const char* value;
  };
  const std::string picture = writeDataBmp("pics/pic.bmp", QImage(40, 40, QImage::Format_RGB32));
  const std::string customLine = "pic.bmp (" + dataFolder() + "pics/)=y -102";
  for (const Case& c : {Case{"(Custom color)=y 1", 28, "", "255"}, Case{"Wall=y 1500", 47, "", "1500"},
                        Case{customLine.c_str(), 246, "Customized_Background", picture.c_str()}}) {
    SCOPED_TRACE(c.line);
    writeConfig(std::string("[Backgrounds]\r\n") + c.line + "\r\n");
    model::fnSetSetting(152, 1, "Y");
    table::fnApplyRandomAppearance();
    if (*c.key) {
      EXPECT_EQ(model::fnGetSetting(c.position, 1), "Y");
      EXPECT_EQ(preference(c.key), c.value);
    } else {
      EXPECT_EQ(model::fnGetSettingInteger(c.position, 15, 0), std::stoi(c.value));
      EXPECT_EQ(model::fnGetSetting(27, 1), "N");
    }
  }
  EXPECT_TRUE(notes.entries.empty()) << notes.entries.front().text;
}

}  // namespace
