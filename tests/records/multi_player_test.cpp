// The multi-player counters and the players list in the preferences file.
#include <gtest/gtest.h>

#include "engine/life_cycle.h"
#include "model/data_folder.h"
#include "records/maintenance.h"
#include "records/multi_player.h"
#include "support/records_fixture.h"

namespace {

class MultiPlayerTest : public testsupport::RecordsTest {
 protected:
  void SetUp() override {
    RecordsTest::SetUp();
    platform::ProfileFile ini = model::PreferencesFile();
    ini.writeString(engine::kMultiPlayerSection, "Player_1", "Ann");
    ini.writeString(engine::kMultiPlayerSection, "Player_2", "Bob");
    ini.writeString(engine::kMultiPlayerSection, "Player_3", "");
  }
};

TEST_F(MultiPlayerTest, ResultsAddToTheirPlayersCountersAndMissingCountersReadZero) {
  records::MultiPlayerResult bob;
  ASSERT_TRUE(records::fnReadMultiPlayerResult("Bob", bob));
  EXPECT_EQ(bob.played, 0);
  EXPECT_EQ(bob.timeText, "00:00:00");

  records::fnAddMultiPlayerResult("Ann", true, 120, 65);
  records::fnAddMultiPlayerResult("Ann", false, -30, 3600);
  records::fnAddMultiPlayerResult("Bob", false, 5, 10);
  records::fnAddMultiPlayerResult("Cid", true, 99, 1);  // not in the mode: nothing

  records::MultiPlayerResult ann;
  ASSERT_TRUE(records::fnReadMultiPlayerResult("Ann", ann));
  EXPECT_EQ(ann.played, 2);
  EXPECT_EQ(ann.won, 1);
  EXPECT_EQ(ann.score, 90);
  EXPECT_EQ(ann.seconds, 3665);
  ASSERT_TRUE(records::fnReadMultiPlayerResult("Bob", bob));
  EXPECT_EQ(bob.played, 1);
  EXPECT_EQ(bob.won, 0);

  records::fnResetMultiPlayerCounters();
  ASSERT_TRUE(records::fnReadMultiPlayerResult("Ann", ann));
  EXPECT_EQ(ann.played, 0);
  EXPECT_EQ(ann.score, 0);
}

TEST_F(MultiPlayerTest, APlayerNotInTheModeIsReported) {
  records::MultiPlayerResult result;
  EXPECT_FALSE(records::fnReadMultiPlayerResult("Cid", result));
  EXPECT_FALSE(records::fnReadMultiPlayerResult("", result));
  EXPECT_EQ(notifier_.texts(platform::RecordingNotifier::Kind::Information),
            (std::vector<std::string>{"RMPS - Player not found", "RMPS - Player not found"}));
}

TEST_F(MultiPlayerTest, DamagedCountersReadZero) {
  model::PreferencesFile().writeString(engine::kMultiPlayerSection, "Stat_Played_1", "x7");
  records::fnAddMultiPlayerResult("Ann", false, 1, 1);
  records::MultiPlayerResult ann;
  ASSERT_TRUE(records::fnReadMultiPlayerResult("Ann", ann));
  EXPECT_EQ(ann.played, 1);
}

TEST_F(MultiPlayerTest, SavedPlayersAreSortedThenEmpty) {
  ASSERT_TRUE(records::fnSaveUsers({"Zoe", "Ann", "Bob"}));
  const platform::ProfileFile ini = model::PreferencesFile();
  EXPECT_EQ(ini.readString("Users", "User001", "?"), "Ann");
  EXPECT_EQ(ini.readString("Users", "User003", "?"), "Zoe");
  EXPECT_EQ(ini.readString("Users", "User004", "?"), "");
  EXPECT_EQ(ini.readString("Users", "User020", "?"), "");
  EXPECT_EQ(records::fnReadPlayers(), (std::vector<std::string>{"Ann", "Bob", "Zoe"}));
}

}  // namespace
