#include "records/maintenance.h"

#include <gtest/gtest.h>

#include <QDir>
#include <filesystem>
#include <map>
#include <tuple>

#include "model/sectioned_file.h"
#include "model/text_helpers.h"
#include "platform/core/profile_file.h"
#include "records/hi_scores.h"
#include "records/record_files.h"
#include "records/single_game_values.h"
#include "support/records_fixture.h"

namespace records {
namespace {

// Fixture folders: Ann, Anna and Bob play games 18, 20 and 30.
class MaintenanceTest : public testsupport::RecordsTest {
 protected:
  void playAll(const std::string& ann = "Ann") {
    int minute = 0;
    for (const auto& [player, id, won, score] :
         std::vector<std::tuple<std::string, int, bool, int>>{{ann, 18, true, 40},
                                                              {"Anna", 18, false, 12},
                                                              {"Bob", 20, true, 33},
                                                              {ann, 20, false, 8},
                                                              {"Anna", 30, true, 51},
                                                              {ann, 18, true, 45},
                                                              {"Bob", 18, false, 3}})
      recordChain(game(id, player, won, score, 100 + score, when(5, 10, ++minute)));
    model::fnSetSetting(model::Setting::UserName, 30, "Ann");
  }
  void removeAll() {
    for (const QString& name : QDir(QString::fromStdString(folder_.path())).entryList(QDir::Files))
      std::filesystem::remove(folder_.file(name.toStdString()));
  }
  std::map<std::string, std::string> snapshot() const {
    std::map<std::string, std::string> files;
    for (const QString& name : QDir(QString::fromStdString(folder_.path())).entryList(QDir::Files))
      files[name.toStdString()] = read(name.toStdString());
    return files;
  }
  std::string recordOf(const std::string& section, const std::string& player) {
    std::string value;
    model::fnSectionReadValue(folder_.file("Stat.dat"), section, value, "(none)", player);
    return value;
  }
  int logLinesOf(const std::string& player) {
    int n = 0;
    for (const std::string& line : splitLines(read("Stat_log.dat")))
      n += model::fnTrimRight(line.substr(81, 30)) == player;
    return n;
  }
  int wonOf(int id, const std::string& player) {
    SingleGameValues v;
    fnReadSingleGameValues(id, player, v);
    return v.won + v.lost;
  }
};

TEST_F(MaintenanceTest, RenamingGivesTheFilesTheNewNameWhereTheOldOneStood) {
  playAll("Cid");
  const auto expected = snapshot();
  removeAll();
  playAll("Ann");
  int progressCalls = 0;
  ASSERT_TRUE(fnRenamePlayerInStatistics("Ann", "Cid", [&](int) { ++progressCalls; }));
  EXPECT_GT(progressCalls, 0);
  const auto renamed = snapshot();
  ASSERT_EQ(renamed.size(), expected.size());
  for (const auto& [name, bytes] : expected) EXPECT_EQ(renamed.at(name), bytes) << name;  // Anna untouched too
}

TEST_F(MaintenanceTest, ARenameNeverMergesIntoOrOverwritesAnotherPlayersRecords) {
  playAll();
  folder_.write("Stat_prg_Zed.dat", "old!");
  const auto before = snapshot();
  EXPECT_FALSE(fnRenamePlayerInStatistics("Ann", "Bob"));  // Bob has records
  EXPECT_FALSE(fnRenamePlayerInStatistics("Ann", "Zed"));  // a stale progression file of Zed
  EXPECT_FALSE(fnRenamePlayerInStatistics("Ann", "x]y"));  // not a name the files can hold
  EXPECT_EQ(snapshot(), before);
  EXPECT_TRUE(notifier_.saw("already has records"));
}

TEST_F(MaintenanceTest, ClearingTouchesExactlyTheChosenGamesAndPlayers) {
  struct Case {
    const char* name;
    const char* game;
    const char* player;
    bool allPlayers, allGames;
  };
  const Case cases[] = {
      {"one game, one player", "0018", "Ann", false, false},
      {"all games, one player", "", "Ann", false, true},
      {"one game, all players", "0018", "", true, false},
  };
  const std::string zero(kDefaultStatisticsRecord);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    removeAll();
    playAll();
    const std::string annBytes = read("Stat_prg_Ann.dat"), bobBefore = recordOf("0020", "Bob");
    const std::string annaBefore = recordOf("0018", "Anna"), ann20Before = recordOf("0020", "Ann");
    ASSERT_TRUE(fnClearStatistics(c.game, c.player, c.allPlayers, c.allGames));
    EXPECT_EQ(recordOf("0018", "Ann"), zero);
    EXPECT_EQ(recordOf("0018", "Anna"), c.allPlayers ? zero : annaBefore);
    EXPECT_EQ(recordOf("0020", "Ann"), c.allGames ? zero : ann20Before);
    EXPECT_EQ(recordOf("0030", "Ann"), c.allGames ? zero : "(none)");  // a key added where the player had none
    EXPECT_EQ(recordOf("0020", "Bob"), bobBefore);
    EXPECT_EQ(wonOf(18, "Ann"), 0);
    EXPECT_EQ(wonOf(18, "Anna"), c.allPlayers ? 0 : 1);
    EXPECT_EQ(wonOf(20, "Ann"), c.allGames ? 0 : 1);
    EXPECT_EQ(logLinesOf("Anna"), c.allPlayers ? 1 : 2);
    EXPECT_EQ(logLinesOf("Ann"), c.allGames ? 0 : 1);
    EXPECT_EQ(logLinesOf("Bob"), c.allPlayers ? 1 : 2);
    EXPECT_EQ(read("Stat_prg_Ann.dat"), annBytes);  // progression files are kept
  }
}

TEST_F(MaintenanceTest, ClearingEverythingLeavesFreshFiles) {
  playAll();
  platform::ProfileFile(folder_.file("Cfg.dat")).writeString("Users", "User001", "Ann");
  platform::ProfileFile(folder_.file("Cfg.dat")).writeString("Users", "User002", "Anna");
  model::fnSetSetting(model::Setting::GamesWon, 4, "0003");
  fnClearAllValues();
  EXPECT_EQ(read("Stat.dat"), "[Version]\r\nVersion=0300\r\n");
  EXPECT_FALSE(exists("Stat_log.dat"));
  EXPECT_FALSE(exists("Stat_uni.dat"));
  EXPECT_EQ(read("Stat_scr.dat"), "[Version]\r\nVersion=0300\r\n\r\n[Clear scores]\r\nCleared=Y\r\n");
  EXPECT_EQ(read("Series_scr.dat"), "[Version]\r\nVersion=0300\r\n\r\n[Clear scores]\r\nCleared=Y\r\n");
  EXPECT_FALSE(exists("Stat_glo.dat"));
  EXPECT_FALSE(exists("Stat_prg_Anna.dat"));
  EXPECT_EQ(model::fnGetSetting(model::Setting::GamesWon, 4), "0000");
  EXPECT_EQ(fnReadPlayers(), (std::vector<std::string>{"Ann", "Anna"}));
}

TEST_F(MaintenanceTest, TrimmingTheLogKeepsTheNewestLinesAndEveryProgressionFile) {
  std::string log;
  for (int i = 1; i <= 150; ++i) {
    FinishedGame g = game(18, "Ann", i % 2 == 0, i, i);
    g.gameNumber = std::to_string(i);
    log += fnGameLogLine(g) + "\r\n";
  }
  folder_.write("Stat_log.dat", log);
  folder_.write("Stat_prg_Ann.dat", "abcd");
  EXPECT_EQ(fnEstimateLogLines(), 150);
  EXPECT_FALSE(fnTrimGameLog(150));
  EXPECT_FALSE(fnTrimGameLog(0));
  ASSERT_TRUE(fnTrimGameLog(100));
  const std::vector<std::string> lines = splitLines(read("Stat_log.dat"));
  ASSERT_EQ(lines.size(), 100u);
  EXPECT_EQ(model::fnTrimRight(lines.front().substr(127, 15)), "51");
  EXPECT_EQ(model::fnTrimRight(lines.back().substr(127, 15)), "150");
  EXPECT_EQ(read("Stat_prg_Ann.dat"), "abcd");
  ASSERT_TRUE(fnClearGameLog());
  EXPECT_FALSE(exists("Stat_log.dat"));
  EXPECT_EQ(read("Stat_prg_Ann.dat"), "abcd");
}

}  // namespace
}  // namespace records
