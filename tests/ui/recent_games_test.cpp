#include "ui/choosing/recent_games.h"

#include <gtest/gtest.h>

#include "model/data_folder.h"
#include "model/settings_record.h"
#include "support/model_files_fixture.h"

namespace {

class RecentGamesTest : public testsupport::ModelFilesTest {
 protected:
  void SetUp() override { model::fnSetSetting(model::Setting::PreferencesFileName, 20, "Cfg.dat"); }
  std::vector<std::string> list(const char* section) const {
    std::vector<std::string> values;
    for (int i = 1; i <= ui::kRecentCount; ++i) {
      char key[16];
      std::snprintf(key, sizeof key, "Game%03d", i);
      values.push_back(model::PreferencesFile().readString(section, key, "<none>"));
    }
    return values;
  }
};

TEST_F(RecentGamesTest, ANewGameGoesFirstAndAKnownOneLeavesTheListAsItIs) {
  ui::fnAddLastPlayedGame(18);
  ui::fnAddLastPlayedGame(5);
  std::vector<std::string> expected(ui::kRecentCount, "");
  expected[0] = "0005";
  expected[1] = "0018";
  EXPECT_EQ(list("Last Played Games"), expected);
  ui::fnAddLastPlayedGame(18);
  EXPECT_EQ(list("Last Played Games"), expected);
  // A full list drops its oldest game.
  for (int id = 100; id < 100 + ui::kRecentCount; ++id) ui::fnAddLastPlayedGame(id);
  const std::vector<std::string> full = list("Last Played Games");
  EXPECT_EQ(full.front(), "0119");
  EXPECT_EQ(full.back(), "0100");
}

TEST_F(RecentGamesTest, ARecentNumberMovesToTheFront) {
  for (const char* number : {"0000000000001", "0000000000002", "0000000000003", "0000000000002"})
    ui::fnAddRecentGameNumber(number);
  const std::vector<std::string> numbers = list("Game_Numbers");
  EXPECT_EQ(numbers[0], "0000000000002");
  EXPECT_EQ(numbers[1], "0000000000003");
  EXPECT_EQ(numbers[2], "0000000000001");
  EXPECT_EQ(numbers[3], "");
}

}  // namespace
