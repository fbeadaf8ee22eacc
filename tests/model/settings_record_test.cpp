#include "model/settings_record.h"

#include <gtest/gtest.h>

#include <cstring>

#include "model/game_model.h"
#include "platform/core/profile_file.h"
#include "support/model_fixture.h"
#include "support/temp_folder.h"

namespace {

using namespace model;
using SettingsRecordTest = testsupport::ModelTest;

TEST_F(SettingsRecordTest, ResetGivesTheFileNameAndBlanks) {
  fnSetSetting(77, 30, "Anna");
  fnSetSetting(701, 200, "bookmark.dat");
  fnResetSettings(false);
  EXPECT_EQ(fnGetSetting(77, 30), "Anna");
  fnResetSettings(true);
  EXPECT_EQ(fnGetSetting(1, 20), "Cfg.dat");
  EXPECT_EQ(fnGetSetting(77, 30), "");
  EXPECT_EQ(fnGetSetting(701, 200), "");
  for (const std::string& text : SettingsRecord().strings) EXPECT_EQ(text.size(), 250u);
}

TEST_F(SettingsRecordTest, ValuesAreTrimmedPaddedAndCut) {
  fnSetSetting(77, 30, "  Player 1");
  EXPECT_EQ(SettingsRecord().strings[0].substr(76, 30), "Player 1" + std::string(22, ' '));
  EXPECT_EQ(fnGetSetting(77, 30), "Player 1");

  fnSetSetting(239, 1, "Y");
  const std::string sixty(60, 'x');
  fnSetSetting(189, 50, sixty);
  EXPECT_EQ(fnGetSetting(189, 50), sixty.substr(0, 50));
  EXPECT_EQ(fnGetSetting(239, 1), "Y");

  fnSetSetting(189, 50, "Spider");  // a shorter value blanks the rest of the field
  EXPECT_EQ(fnGetSetting(189, 50), "Spider");
  fnSetSetting(62, 4, "");
  EXPECT_EQ(fnGetSetting(62, 4), "");

  std::string value = "untouched";
  fnGetSetting(66, 1, value);
  EXPECT_EQ(value, "");
}

TEST_F(SettingsRecordTest, PositionsLandInTheirString) {
  fnSetSetting(1, 1, "A");
  fnSetSetting(251, 1, "Y");
  fnSetSetting(249, 1, "Z");
  EXPECT_EQ(SettingsRecord().strings[1][0], 'Y');
  EXPECT_EQ(SettingsRecord().strings[0][248], 'Z');
  EXPECT_EQ(fnGetSetting(1, 1), "A");
  EXPECT_EQ(fnGetSetting(251, 1), "Y");

  fnSetSetting(701, 200, "saved/bm1.dat");
  EXPECT_EQ(SettingsRecord().strings[2].size(), 400u);
  EXPECT_EQ(fnGetSetting(701, 200), "saved/bm1.dat");

  // Positions between and beyond the strings address nothing.
  const auto before = SettingsRecord().strings;
  for (int position : {0, -5, 250, 500, 1000, 5000}) {
    fnSetSetting(position, 1, "Q");
    std::string value = "kept";
    fnGetSetting(position, 1, value);
    EXPECT_EQ(value, "kept") << position;
  }
  EXPECT_EQ(SettingsRecord().strings, before);
}

TEST_F(SettingsRecordTest, CountersAndNumbers) {
  fnSetSetting(112, 4, "0012");
  fnSetSetting(116, 4, "0003");
  fnClearSettingCounters();
  EXPECT_EQ(fnGetSetting(112, 4), "0000");
  EXPECT_EQ(fnGetSetting(116, 4), "0000");
  fnSetSetting(62, 4, "-001");
  EXPECT_EQ(fnGetSettingInteger(62, 4), -1);
  fnSetSetting(62, 4, "abc");
  EXPECT_EQ(fnGetSettingInteger(62, 4, 18), 18);
  fnSetSetting(141, 1, "Y");
  EXPECT_TRUE(fnSettingIsYes(141));
  EXPECT_FALSE(fnSettingIsYes(142));
}

TEST_F(SettingsRecordTest, RunCountComesFromThePreferencesFile) {
  testsupport::TempFolder folder;
  EXPECT_EQ(fnReadRunCount(folder.path()), 0);
  folder.write("Cfg.dat", "[Parameters]\r\nRun_Exe=7\r\n");
  EXPECT_EQ(fnReadRunCount(folder.path()), 7);
}

TEST_F(SettingsRecordTest, LoadingFromThePreferencesFile) {
  testsupport::TempFolder folder;
  const std::string path = folder.write(
      "Cfg.dat",
      "[Preference]\r\nBack_Card=0\r\nCard=5\r\nBackground_Col=0\r\nBackground_bmp=\r\nGame=-1\r\n"
      "Cards_Animate=N\r\nCustomized_Deck=mine.bmp\r\nUserDefault=  Anna\r\nLanguage=$10\r\n");
  platform::ProfileFile preferences(path);
  const std::pair<int, const char*> loaded[] = {
      {21, "001"}, {24, "001"},  {28, "-2147483633"}, {43, "0"}, {47, "32768"}, {62, "-001"},
      {67, "N"},   {178, "N"},   {256, "Y"},          {257, "N"}, {77, "Anna"}, {189, "Spider"},
      {68, "16"},  {172, "10"},  {137, "0"},
  };
  for (const auto& [position, value] : loaded) {
    const SettingPosition* entry = findSettingPosition(position);
    ASSERT_TRUE(fnLoadSetting(preferences, position)) << position;
    EXPECT_EQ(fnGetSetting(position, entry->width), value) << position;
  }
  EXPECT_EQ(preferences.readString("Preference", "Card", ""), "1");  // card set 5 is written back as 1
  EXPECT_FALSE(fnLoadSetting(preferences, 112));
  EXPECT_FALSE(fnLoadSetting(preferences, 250));
}

TEST(SettingPositionsTest, EveryPositionHasItsKeyAndDefault) {
  struct Row {
    int position, width;
    const char* key;
    const char* def;
  };
  // nullptr key: set by the program; nullptr default: none given.
  const Row expected[] = {
      {1, 20, nullptr, "Cfg.dat"}, {21, 3, "Back_Card", "11"}, {24, 3, "Card", "1"},
      {27, 1, "Background_def", "N"}, {28, 15, "Background_Col", "-2147483633"},
      {43, 4, "Background_bmp", ""}, {47, 15, "Background_Fixed_Col", "32768"}, {62, 4, "Game", "18"},
      {66, 1, "Show_Time", "Y"}, {67, 1, "Cards_Animate", "Y"}, {68, 6, "Language", "20000"},
      {74, 2, "Speed_Move_Card", "10"}, {77, 30, "UserDefault", ""}, {112, 4, nullptr, "0000"},
      {116, 4, nullptr, "0000"}, {120, 2, nullptr, "01"}, {122, 6, nullptr, nullptr},
      {128, 1, "Card_Size", "B"}, {129, 3, nullptr, nullptr}, {135, 1, "Fade_Background", "Y"},
      {136, 1, "Show_Score", "Y"}, {137, 1, "Undo_Enabled", "0"}, {138, 1, nullptr, nullptr},
      {139, 1, nullptr, nullptr}, {141, 1, "Sounds_Enabled", "Y"}, {142, 1, "Sounds_About", "Y"},
      {143, 1, "Sounds_Autoplay", "Y"}, {144, 1, "Sounds_GameWon", "Y"}, {145, 1, "Sounds_NewGame", "N"},
      {146, 1, "Sounds_Redo", "Y"}, {147, 1, "Sounds_Restart", "Y"}, {149, 1, "Sounds_Shuffle", "Y"},
      {151, 1, "Sounds_Undo", "Y"}, {152, 1, "Random_Background", "N"}, {153, 15, nullptr, nullptr},
      {171, 1, "Sounds_HiScores", "Y"}, {172, 2, "Cursor", "10"}, {174, 1, "Sounds_NewHiScores", "Y"},
      {175, 1, "Sounds_Pairing", "Y"}, {176, 1, "Sounds_Stock", "Y"}, {177, 1, "Sounds_Tableau", "Y"},
      {178, 1, "Cards_Shadowed", nullptr}, {179, 1, "Piles_TT", "N"}, {180, 1, "Sounds_FaceUp", "Y"},
      {181, 1, "Sounds_CardDown", "Y"}, {182, 1, "Sounds_CardUp", "Y"}, {183, 1, "Sounds_Redeal", "Y"},
      {184, 1, "Sounds_Foundation", "Y"}, {185, 1, "ConfirmQuitGame", "N"},
      {186, 1, "ConfirmEnterHiScores", "Y"}, {187, 1, "Random_Card", "N"}, {188, 1, "Random_Deck", "N"},
      {189, 50, "Game_name", "Spider"}, {239, 1, "Automatic_FaceUp", "Y"}, {240, 1, nullptr, nullptr},
      {241, 1, "Deal_Animation", "Y"}, {242, 1, "Redeal_Animation", "Y"}, {243, 1, "VertScrollBar", "Y"},
      {244, 1, "Show_ToolTips", "Y"}, {245, 1, "ShowPilesSize", "N"}, {246, 1, "Customized_Background", ""},
      {247, 1, "RightClick_To_Foundations", "Y"}, {248, 1, "RightClick_To_Tableaus", "Y"},
      {249, 1, "DoubleClick_To_Foundations", "Y"}, {251, 1, "DoubleClick_To_Tableaus", "N"},
      {252, 1, "Sounds_Redeal_Without_Animation", "Y"}, {253, 1, "Show_Main_Popup_Menu", "Y"},
      {255, 1, "Show_Partial_Hidden_Card", "Y"}, {256, 1, "Customized_Deck", ""},
      {257, 1, "Customized_Cards_Set", ""}, {258, 1, "Additional_Cards_Set", ""},
      {259, 1, "Additional_Deck", ""}, {260, 1, "Additional_Background", ""}, {261, 1, nullptr, nullptr},
      {262, 1, nullptr, nullptr}, {701, 200, nullptr, nullptr},
  };
  const auto same = [](const char* a, const char* b) {
    return (a == nullptr || b == nullptr) ? a == b : std::strcmp(a, b) == 0;
  };
  ASSERT_EQ(settingPositions().size(), std::size(expected));
  int previousEnd = 0;
  for (const Row& row : expected) {
    SCOPED_TRACE(row.position);
    const SettingPosition* entry = findSettingPosition(row.position);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->width, row.width);
    EXPECT_TRUE(same(entry->key, row.key));
    EXPECT_TRUE(same(entry->defaultValue, row.def));
    if (entry->key != nullptr) {
      EXPECT_STREQ(entry->section, "Preference");
    }
    // No field spills into the next one, and none straddles two strings.
    EXPECT_GE(row.position, previousEnd);
    const auto stringOf = [](int p) { return p < 250 ? 0 : p < 500 ? 1 : 2; };
    EXPECT_EQ(stringOf(row.position), stringOf(row.position + row.width - 1));
    previousEnd = row.position + row.width;
  }
  EXPECT_EQ(findSettingPosition(250), nullptr);
}

}  // namespace
