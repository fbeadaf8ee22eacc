#include "records/statistics.h"

#include <gtest/gtest.h>

#include <QDir>

#include "records/hi_scores.h"
#include "records/record_files.h"
#include "records/single_game_values.h"
#include "support/file_size_limit.h"
#include "support/records_fixture.h"

namespace records {
namespace {

using testsupport::RecordsTest;

StatisticsRecord played(std::string_view results) {
  StatisticsRecord r;
  for (const char c : results) fnAddResult(r, c == 'W', 10);
  return r;
}

TEST(StatisticsRecordTest, StreaksFollowTheResults) {
  struct Case {
    const char* results;
    int won, lost, best, longest, currentWin, currentLoss;
  };
  const Case cases[] = {
      {"WWLW", 3, 1, 2, 1, 1, 0},
      {"WWWWWL", 5, 1, 5, 1, 0, 1},
      {"LLWLLL", 1, 5, 1, 3, 0, 3},
      {"", 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const StatisticsRecord r = played(c.results);
    EXPECT_EQ(r.won, c.won) << c.results;
    EXPECT_EQ(r.lost, c.lost) << c.results;
    EXPECT_EQ(r.bestWinStreak, c.best) << c.results;
    EXPECT_EQ(r.longestLossStreak, c.longest) << c.results;
    EXPECT_EQ(r.currentWinStreak, c.currentWin) << c.results;
    EXPECT_EQ(r.currentLossStreak, c.currentLoss) << c.results;
  }
}

TEST(StatisticsRecordTest, FormatAndParseKeepTheColumns) {
  StatisticsRecord r = played("WWLW");
  r.totalScore = -42;
  const std::string text = fnFormatStatisticsRecord(r);
  EXPECT_EQ(text, "000003 000001 000002 000001 000001 000000 -00000000042 000000000000");
  EXPECT_EQ(text.size(), 67u);
  const StatisticsRecord back = fnParseStatisticsRecord(text);
  EXPECT_EQ(back.won, 3);
  EXPECT_EQ(back.totalScore, -42);
  EXPECT_EQ(fnFormatStatisticsRecord({}), kDefaultStatisticsRecord);
}

TEST(StatisticsRecordTest, AParseStopsAtTheFirstFieldThatIsNoNumber) {
  const StatisticsRecord r = fnParseStatisticsRecord("000004 0000x1 000002 000001");
  EXPECT_EQ(r.won, 4);
  EXPECT_EQ(r.lost, 0);
  EXPECT_EQ(r.bestWinStreak, 0);  // after the damaged field everything stays 0
  // Short, empty and overlong texts never read past their end.
  EXPECT_EQ(fnParseStatisticsRecord("00").won, 0);
  EXPECT_EQ(fnParseStatisticsRecord("").won, 0);
  EXPECT_EQ(fnParseStatisticsRecord("000007").won, 7);
}

TEST(StatisticsRecordTest, HugeTotalsStayInsideTheirField) {
  StatisticsRecord r;
  r.totalScore = 999999999990LL;
  fnAddResult(r, true, 100000);
  EXPECT_EQ(r.totalScore, 999999999999LL);
  EXPECT_EQ(fnFormatStatisticsRecord(r).substr(42, 12), "999999999999");
}

TEST_F(RecordsTest, TheLogLineHasEveryColumnInPlace) {
  FinishedGame g = game(18, "Ann", true, -15, 83);
  g.gameName = "Klondike";
  g.gameNumber = "4711";
  const std::string line = fnGameLogLine(g);
  ASSERT_EQ(line.size(), 148u);
  const auto col = [&](int first, int last) {
    return line.substr(static_cast<size_t>(first - 1), static_cast<size_t>(last - first + 1));
  };
  EXPECT_EQ(col(1, 8), "20040305");
  EXPECT_EQ(col(10, 17), "14:30:07");
  EXPECT_EQ(col(19, 24), "000083");
  EXPECT_EQ(col(26, 29), "0018");
  EXPECT_EQ(col(31, 80), "Klondike" + std::string(42, ' '));
  EXPECT_EQ(col(82, 111), "Ann" + std::string(27, ' '));
  EXPECT_EQ(col(113, 117), "Won  ");
  EXPECT_EQ(col(118, 119), "01");
  EXPECT_EQ(col(121, 126), "-15   ");
  EXPECT_EQ(col(128, 142), "4711           ");
  EXPECT_EQ(col(144, 147), "1600");
  for (const int blank : {9, 18, 25, 30, 81, 112, 120, 127, 143, 148})
    EXPECT_EQ(line[static_cast<size_t>(blank - 1)], ' ') << blank;
  g.won = false;
  EXPECT_EQ(fnGameLogLine(g).substr(112, 5), "Lost ");
}

TEST(ProgressionBytesTest, GameAndDateBytes) {
  EXPECT_EQ(fnProgressionGameBytes("0018"), std::string({33, 51}));
  EXPECT_EQ(fnProgressionDateBytes(true, "0403"), std::string({37, 103}));
  EXPECT_EQ(fnProgressionDateBytes(false, "0403"), std::string({37, 53}));
  for (const char* bad : {"18", "00x8", "", "00018"}) EXPECT_EQ(fnProgressionGameBytes(bad), "") << bad;
  for (const char* bad : {"0400", "0413", "04", "ab03"}) EXPECT_EQ(fnProgressionDateBytes(true, bad), "") << bad;
}

TEST_F(RecordsTest, AWonGameLeavesItsThreeTraces) {
  const FinishedGame g = game(18, "Ann", true, 40, 300);
  ASSERT_TRUE(fnAppendGameLog(g));
  ASSERT_TRUE(fnAppendProgression(g));
  ASSERT_TRUE(fnRecordGameResult(g));
  EXPECT_EQ(read("Stat_log.dat"), fnGameLogLine(g) + "\r\n");
  EXPECT_EQ(read("Stat_prg_Ann.dat"), std::string({33, 51, 37, 103}));
  EXPECT_EQ(read("Stat.dat"),
            "[Version]\r\nVersion=0300\r\n\r\n[0018]\r\nAnn=000001 000000 000001 000000 000001 000000 "
            "000000000040 000000000000\r\n");
  EXPECT_EQ(model::fnGetSetting(model::Setting::GamesWon, 4), "0001");
  EXPECT_EQ(model::fnGetSetting(model::Setting::GamesLost, 4), "0000");
  const GameStatistics s = fnReadGameStatistics(18, "Ann");
  EXPECT_EQ(s.record.won, 1);
  EXPECT_EQ(s.currentPlayWon, 1);
  EXPECT_EQ(fnReadGameStatistics(18, "Anna").currentPlayWon, 0);  // exact comparison
}

TEST_F(RecordsTest, ASecondRecordChangesOnlyItsOwnBytes) {
  fnRecordGameResult(game(18, "Ann", true, 5, 10));
  fnRecordGameResult(game(20, "Bob", false, 0, 10));
  const std::string before = read("Stat.dat");
  fnRecordGameResult(game(18, "Ann", false, 7, 10));
  const std::string after = read("Stat.dat");
  ASSERT_EQ(before.size(), after.size());
  size_t differing = 0;
  for (size_t i = 0; i < before.size(); ++i) differing += before[i] != after[i];
  EXPECT_GT(differing, 0u);
  EXPECT_EQ(before.substr(before.find("[0020]")), after.substr(after.find("[0020]")));
}

TEST_F(RecordsTest, StatisticsOffOrAGameNotToRecordChangesNoFile) {
  for (const auto& [disabled, due] : {std::pair{1, 1}, std::pair{0, 0}}) {
    model::MainGame().slot(model::Slot::StatisticsDisabled) = static_cast<int16_t>(disabled);
    model::MainGame().slot(model::Slot::StatisticsDue) = static_cast<int16_t>(due);
    const FinishedGame g = game(18, "Ann", true, 40, 300);
    EXPECT_FALSE(fnAppendGameLog(g));
    EXPECT_FALSE(fnAppendProgression(g));
    EXPECT_FALSE(fnRecordGameResult(g));
    EXPECT_FALSE(exists("Stat_log.dat"));
    EXPECT_FALSE(exists("Stat.dat"));
    EXPECT_FALSE(exists("Stat_prg_Ann.dat"));
  }
}

// A progression file cut inside a record is set aside before the next game and made again from the
// log, which holds the same games; the next game is appended to that.
TEST_F(RecordsTest, AProgressionFileCutInsideARecordIsMadeAgainBeforeTheNextGame) {
  fnAppendGameLog(game(18, "Ann", true, 0, 1));
  folder_.write("Stat_prg_Ann.dat", std::string({33, 51, 37, 103, 33, 51}));
  fnAppendProgression(game(18, "Ann", false, 0, 1));
  EXPECT_EQ(read("Stat_prg_Ann.dat"), std::string({33, 51, 37, 103, 33, 51, 37, 53}));
  ASSERT_EQ(notifier_.entries.size(), 1u);
  EXPECT_NE(notifier_.entries[0].text.find("The progression file is damaged:"), std::string::npos);
  EXPECT_EQ(QDir(QString::fromStdString(folder_.path())).entryList({"Stat_prg_Ann.dat.corrupt-*"}).size(), 1);
}

TEST_F(RecordsTest, AMissingProgressionFileIsRebuiltFromTheLogOfItsPlayer) {
  const FinishedGame games[] = {game(18, "Ann", true, 1, 1), game(18, "Anna", false, 1, 1),
                                game(7, "Ann", false, 1, 1, QDateTime(QDate(2005, 11, 2), QTime(1, 2, 3)))};
  std::string appended;
  for (const FinishedGame& g : games) {
    fnAppendGameLog(g);
    fnAppendProgression(g);
  }
  appended = read("Stat_prg_Ann.dat");
  ASSERT_EQ(appended.size(), 8u);
  QFile::remove(QString::fromStdString(folder_.file("Stat_prg_Ann.dat")));
  fnEnsureStatisticsFiles();
  EXPECT_EQ(read("Stat_prg_Ann.dat"), appended);
  EXPECT_EQ(fnEstimateLogLines(), 3);
  // A log with lines too short or with a bad id is damaged: it is set aside before a rebuild could
  // read it, and the progression file stays as it is.
  folder_.write("Stat_log.dat", read("Stat_log.dat") + "short line\r\n" +
                                    std::string(fnGameLogLine(games[0])).replace(25, 4, "00x8") + "\r\n");
  EXPECT_FALSE(fnRebuildProgression("Ann"));
  EXPECT_EQ(read("Stat_prg_Ann.dat"), appended);
  EXPECT_FALSE(exists("Stat_log.dat"));
  EXPECT_EQ(fnEstimateLogLines(), 0);
}

TEST_F(RecordsTest, PlayedStateFollowsTheRecords) {
  EXPECT_EQ(fnGamePlayedState(18), 0);
  fnRecordGameResult(game(18, "Ann", false, 0, 1));
  fnRecordGameResult(game(18, "Ann", false, 0, 1));
  EXPECT_EQ(fnGamePlayedState(18), 2);
  fnRecordGameResult(game(18, "Ann", true, 0, 1));
  EXPECT_EQ(fnGamePlayedState(18), 1);
}

TEST_F(RecordsTest, TheMissingFilesAreCreatedWithTheirHeadersAndExistingOnesKept) {
  folder_.write("STAT.DAT", "[Version]\r\nVersion=0300\r\n\r\n[0001]\r\nZed=x\r\n");
  ASSERT_TRUE(fnEnsureStatisticsFiles());
  EXPECT_EQ(read("STAT.DAT"), "[Version]\r\nVersion=0300\r\n\r\n[0001]\r\nZed=x\r\n");
  EXPECT_FALSE(exists("Stat.dat"));  // the file that differs only in case is the one used
  EXPECT_EQ(read("Stat_scr.dat"), "[Version]\r\nVersion=0300\r\n");
  EXPECT_EQ(read("Series_scr.dat"), "[Version]\r\nVersion=0300\r\n");
  EXPECT_EQ(read("Stat_glo.dat"), "[Version]\r\nVOvS=0300\r\n");
  EXPECT_TRUE(exists("Stat_prg_Ann.dat"));
}

TEST_F(RecordsTest, PlayerNamesAreCheckedBeforeTheyBecomeKeysOrFileNames) {
  for (const char* good : {"Ann", "Anna Maria", "x(1)", "\xC5sa"}) EXPECT_TRUE(fnIsValidPlayerName(good)) << good;
  for (const char* bad : {"", " Ann", "a/b", "..\\x", "x[0018]", "a=b", "VERSION", "tab\there",
                          "a name that is longer than thirty bytes"})
    EXPECT_FALSE(fnIsValidPlayerName(bad)) << bad;
  const FinishedGame g = game(18, "../evil", true, 1, 1);
  EXPECT_FALSE(fnAppendProgression(g));
  EXPECT_FALSE(fnRecordGameResult(g));
  EXPECT_TRUE(notifier_.saw("cannot be used in the record files"));
  EXPECT_FALSE(exists("Stat_prg_../evil.dat"));
}

TEST_F(RecordsTest, AFailedWriteKeepsEveryOldFileAndSaysSo) {
  const FinishedGame first = game(18, "Ann", true, 40, 300);
  fnEnsureStatisticsFiles();
  fnAppendGameLog(first);
  fnAppendProgression(first);
  fnRecordGameResult(first);
  fnUpdateSingleGameValues(18, "Ann", "01", true, false);
  HiScoreResult entry;
  entry.id = 18;
  entry.player = "Ann";
  entry.score = 50;
  entry.when = when();
  entry.won = true;
  ASSERT_EQ(fnEnterHiScore(entry), 1);
  const char* const files[] = {"Stat.dat",     "Stat_log.dat", "Stat_prg_Ann.dat",
                               "Stat_scr.dat", "Stat_glo.dat", "Stat_uni.dat"};
  std::vector<std::string> before;
  for (const char* name : files) before.push_back(read(name));
  notifier_.clear();
  {
    const testsupport::FileSizeLimit full(6);  // every new file is cut after 6 bytes, as on a full disk
    const FinishedGame second = game(18, "Ann", false, 60, 200);
    EXPECT_FALSE(fnAppendGameLog(second));
    EXPECT_FALSE(fnAppendProgression(second));
    EXPECT_FALSE(fnRecordGameResult(second));
    EXPECT_FALSE(fnUpdateSingleGameValues(18, "Ann", "01", false, false));
    entry.score = 60;
    fnEnterHiScore(entry);
  }
  for (size_t i = 0; i < std::size(files); ++i) EXPECT_EQ(read(files[i]), before[i]) << files[i];
  EXPECT_TRUE(notifier_.saw("Write error on file"));
  EXPECT_TRUE(QDir(QString::fromStdString(folder_.path())).entryList({"*.corrupt-*"}, QDir::Files).isEmpty());
}

}  // namespace
}  // namespace records
