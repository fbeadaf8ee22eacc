#include "records/protected_values.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "model/sectioned_file.h"
#include "records/overall_score.h"
#include "records/record_files.h"
#include "records/single_game_values.h"
#include "support/records_fixture.h"

namespace records {
namespace {

using testsupport::RecordsTest;

class ProtectedValuesTest : public RecordsTest {
 protected:
  std::string plainValue(const std::string& file, const std::string& player, const std::string& key) {
    std::string stored;
    model::fnSectionReadValue(folder_.file(file), player, stored, "", key);
    return fnUnscrambleValue(stored);
  }
  long long best(const std::string& key) {
    long long value = -1;
    fnReadGameValue(plainValue("Stat_glo.dat", "Ann", key), key.starts_with("GS") ? Layout::Score : Layout::Time, "",
                    value);
    return value;
  }
  long long total(const std::string& key) {
    long long value = -1;
    fnReadTotal(plainValue("Stat_glo.dat", "Ann", key), key == "T01" ? Layout::TotalScore : Layout::TotalTime, value);
    return value;
  }
  int corruptCopies() const {
    return static_cast<int>(
        QDir(QString::fromStdString(folder_.path())).entryList({"*.corrupt-*"}, QDir::Files).size());
  }
};

TEST(ProtectedValueTest, ValuesWithZeroFillersHaveKnownBytes) {
  setFillerSource([] { return 0; });
  EXPECT_EQ(fnProtectGameValue(40, Layout::Score, ""), "0000000400001883");
  EXPECT_EQ(fnScrambleValue(fnProtectGameValue(40, Layout::Score, "")), "dgbf`dgff`dgcnhg");
  EXPECT_EQ(fnProtectGameValue(300, Layout::Time, ""), "0000003000001878");
  EXPECT_EQ(fnProtectGameValue(3, Layout::Score, "GW-0018"), "0000000030004829");
  EXPECT_EQ(fnProtectGameValue(1, Layout::Time, "GL-0018"), "0000000001004785");
  const std::string t01 = fnProtectTotal(40, Layout::TotalScore);
  const std::string t02 = fnProtectTotal(300, Layout::TotalTime);
  EXPECT_EQ(t01, "0000000000000000000000400000");
  EXPECT_EQ(t02, "0000000000000000000300000000");
  EXPECT_EQ(fnTotalsCheck(t01, t02), "160000048844");
  setFillerSource(nullptr);
}

TEST(ProtectedValueTest, RandomFillersDifferButEveryWriteVerifies) {
  std::string first;
  bool differed = false;
  for (int i = 0; i < 20; ++i) {
    const std::string plain = fnProtectGameValue(123456, Layout::Time, "GL-0042");
    long long value = 0;
    ASSERT_TRUE(fnReadGameValue(fnUnscrambleValue(fnScrambleValue(plain)), Layout::Time, "GL-0042", value));
    EXPECT_EQ(value, 123456);
    if (first.empty()) first = plain;
    differed = differed || plain != first;
    const std::string t01 = fnProtectTotal(987654321, Layout::TotalScore);
    const std::string t02 = fnProtectTotal(55, Layout::TotalTime);
    EXPECT_TRUE(fnTotalsCheckFits(fnTotalsCheck(t01, t02), t01, t02));
    ASSERT_TRUE(fnReadTotal(t01, Layout::TotalScore, value));
    EXPECT_EQ(value, 987654321);
  }
  EXPECT_TRUE(differed);
}

TEST(ProtectedValueTest, EditsAreCaughtAndZerosPassUnverified) {
  setFillerSource([] { return 0; });
  long long value = 0;
  std::string plain = fnProtectGameValue(40, Layout::Score, "");
  plain[2] = '5';  // a digit of the value changed by hand
  EXPECT_FALSE(fnReadGameValue(plain, Layout::Score, "", value));
  EXPECT_FALSE(fnReadGameValue("00000x0400001883", Layout::Score, "", value));
  EXPECT_FALSE(fnReadGameValue("000000040", Layout::Score, "", value));  // cut short
  EXPECT_TRUE(fnReadGameValue(fnAbsentValue(false), Layout::Score, "", value));
  EXPECT_EQ(value, 0);
  EXPECT_TRUE(fnTotalsCheckFits(fnAbsentValue(true), fnAbsentValue(false), fnAbsentValue(false)));
  setFillerSource(nullptr);
}

TEST_F(ProtectedValuesTest, OnlyABetterResultChangesTheBestScore) {
  struct Step {
    int score, seconds;
    long long gs, gt, t01, t02;
  };
  const Step steps[] = {
      {40, 300, 40, 300, 40, 300},  // first result
      {40, 250, 40, 250, 40, 250},  // same score, less time
      {40, 400, 40, 250, 40, 250},  // more time: nothing
      {35, 10, 40, 250, 40, 250},   // lower: nothing
      {0, 1, 40, 250, 40, 250},     // a zero score never counts
  };
  for (const Step& s : steps) {
    fnUpdateOverallScore(18, "Ann", s.score, s.seconds, false);
    EXPECT_EQ(best("GS-0018"), s.gs) << s.score << "/" << s.seconds;
    EXPECT_EQ(best("GT-0018"), s.gt) << s.score << "/" << s.seconds;
    EXPECT_EQ(total("T01"), s.t01);
    EXPECT_EQ(total("T02"), s.t02);
  }
  fnUpdateOverallScore(20, "Ann", 60, 100, false);
  EXPECT_EQ(total("T01"), 100);
  EXPECT_TRUE(fnUpdateOverallScore(18, "Ann", 0, 0, true));
  EXPECT_EQ(total("T01"), 60);
  EXPECT_EQ(total("T02"), 100);
  EXPECT_EQ(best("GS-0018"), 0);
  // Customized games and negative scores stay out.
  EXPECT_FALSE(fnUpdateOverallScore(8001, "Ann", 90, 1, false));
  EXPECT_FALSE(fnUpdateOverallScore(20, "Ann", -5, 1, false));
  EXPECT_TRUE(notifier_.entries.empty());
}

TEST_F(ProtectedValuesTest, ADamagedValueMovesTheFileAsideOnceAndStartsAgain) {
  fnUpdateOverallScore(18, "Ann", 40, 300, false);
  std::string stored;
  model::fnSectionReadValue(folder_.file("Stat_glo.dat"), "Ann", stored, "", "GS-0018");
  std::string plain = fnUnscrambleValue(stored);
  plain[5] = plain[5] == '1' ? '2' : '1';
  ASSERT_TRUE(model::fnSectionWriteValue(folder_.file("Stat_glo.dat"), "Ann", "GS-0018", fnScrambleValue(plain)));
  const std::string damaged = read("Stat_glo.dat");
  // The file is set aside before the game is added: the values start again from zero with it.
  EXPECT_TRUE(fnUpdateOverallScore(18, "Ann", 50, 300, false));
  EXPECT_EQ(notifier_.texts(platform::RecordingNotifier::Kind::Information).size(), 1u);
  EXPECT_TRUE(notifier_.saw("Overall Score Values are incorrect or corrupted"));
  ASSERT_EQ(corruptCopies(), 1);
  const QString copy = QDir(QString::fromStdString(folder_.path())).entryList({"Stat_glo.dat.corrupt-*"})[0];
  EXPECT_EQ(read(copy.toStdString()), damaged);  // nothing is lost
  EXPECT_TRUE(notifier_.saw("set aside, unchanged, as:\r" + folder_.file(copy.toStdString())));
  EXPECT_EQ(total("T01"), 50);
  EXPECT_TRUE(fnUpdateOverallScore(18, "Ann", 60, 300, false));
  EXPECT_EQ(total("T01"), 60);
  EXPECT_EQ(corruptCopies(), 1);
}

TEST_F(ProtectedValuesTest, AnUnreadableFileIsNeverTakenForADamagedOne) {
  fnUpdateOverallScore(18, "Ann", 40, 300, false);
  fnUpdateSingleGameValues(18, "Ann", "01", true, false);
  for (const char* name : {"Stat_glo.dat", "Stat_uni.dat"})
    QFile::setPermissions(QString::fromStdString(folder_.file(name)), QFile::WriteOwner);
  if (QFile(QString::fromStdString(folder_.file("Stat_glo.dat"))).open(QIODevice::ReadOnly))
    GTEST_SKIP() << "running as root: every file stays readable";
  EXPECT_FALSE(fnUpdateOverallScore(18, "Ann", 50, 300, false));
  EXPECT_FALSE(fnUpdateSingleGameValues(18, "Ann", "01", true, false));
  SingleGameValues values;
  EXPECT_TRUE(fnReadSingleGameValues(18, "Ann", values));
  for (const char* name : {"Stat_glo.dat", "Stat_uni.dat"})
    QFile::setPermissions(QString::fromStdString(folder_.file(name)), QFile::ReadOwner | QFile::WriteOwner);
  EXPECT_EQ(corruptCopies(), 0);
  EXPECT_FALSE(notifier_.saw("corrupted"));
  EXPECT_TRUE(notifier_.saw("Cannot open file"));
  EXPECT_EQ(best("GS-0018"), 40);
}

TEST_F(ProtectedValuesTest, AFolderInPlaceOfTheFileIsReportedNotTakenForDamage) {
  for (const char* name : {"Stat_glo.dat", "Stat_uni.dat"})
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder_.file(name))));
  EXPECT_FALSE(fnUpdateOverallScore(18, "Ann", 50, 300, false));
  EXPECT_FALSE(fnUpdateSingleGameValues(18, "Ann", "01", true, false));
  std::vector<OverallEntry> list;
  fnReadOverallScores(list);
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(corruptCopies(), 0);
  EXPECT_FALSE(notifier_.saw("corrupted"));
  EXPECT_TRUE(notifier_.saw("Write error on file"));
  EXPECT_TRUE(QFileInfo(QString::fromStdString(folder_.file("Stat_glo.dat"))).isDir());
}

TEST_F(ProtectedValuesTest, SingleGameValuesCountRandomDealsOnly) {
  fnUpdateSingleGameValues(18, "Ann", "01", true, false);
  fnUpdateSingleGameValues(18, "Ann", "01", true, false);
  fnUpdateSingleGameValues(18, "Ann", "01", false, false);
  model::MainGame().slot(model::Slot::SingleValuesDue) = 0;  // a deal whose number was chosen
  EXPECT_FALSE(fnUpdateSingleGameValues(18, "Ann", "01", true, false));
  SingleGameValues values;
  ASSERT_TRUE(fnReadSingleGameValues(18, "Ann", values));
  EXPECT_EQ(values.won, 2);
  EXPECT_EQ(values.lost, 1);
  EXPECT_EQ(values.plainWon, fnProtectGameValue(2, Layout::Score, "GW-0018"));
  EXPECT_EQ(read("Stat_uni.dat").substr(0, 7), "\r\n[Ann]");
  EXPECT_TRUE(fnUpdateSingleGameValues(18, "Ann", "01", false, true));  // clearing needs no random deal
  ASSERT_TRUE(fnReadSingleGameValues(18, "Ann", values));
  EXPECT_EQ(values.won + values.lost, 0);
  // A damaged count resets the file, kept aside.
  std::string stored;
  model::fnSectionReadValue(folder_.file("Stat_uni.dat"), "Ann", stored, "", "GW-0018");
  std::string plain = fnUnscrambleValue(stored);
  plain[2] = '7';
  model::fnSectionWriteValue(folder_.file("Stat_uni.dat"), "Ann", "GW-0018", fnScrambleValue(plain));
  EXPECT_FALSE(fnReadSingleGameValues(18, "Ann", values));
  EXPECT_TRUE(notifier_.saw("Internet Single Game Values are incorrect or corrupted"));
  EXPECT_EQ(corruptCopies(), 1);
  EXPECT_EQ(read("Stat_uni.dat"), "");
}

TEST_F(ProtectedValuesTest, OverallListIsSortedAndCorrectsOldTotalsOnce) {
  // Without a catalogue no game counts; give the run three catalogue games.
  model::MainGame().GameCatalogue = {"    018   Klondike", "    020   Spider", "    030   Golf"};
  fnUpdateOverallScore(18, "Ann", 400, 100, false);
  fnUpdateOverallScore(18, "Bob", 500, 90, false);
  fnUpdateOverallScore(20, "Cid", 500, 80, false);
  fnUpdateOverallScore(30, "Dan", 0, 80, false);
  // An old file: totals that disagree with the game values and no correction mark.
  const ProtectedTotals wrong = fnProtectOverallTotals(999, 1);
  for (const char* player : {"Ann", "Bob"})
    model::fnSectionWriteKeys(folder_.file("Stat_glo.dat"), player, {"T01", "T02", "T03"},
                              {wrong.t01, wrong.t02, wrong.t03});
  std::string text = read("Stat_glo.dat");
  text.replace(text.find("VOvS=0300"), 9, "VOvS=0200");
  folder_.write("Stat_glo.dat", text);
  std::vector<std::string> prompts;
  setOverallCorrectionPrompt([&](std::string_view player, long long stored, long long sum) {
    prompts.push_back(std::string(player) + " " + std::to_string(stored) + " " + std::to_string(sum));
  });
  std::vector<OverallEntry> list;
  ASSERT_TRUE(fnReadOverallScores(list));
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].player, "Cid");  // 500 in less time
  EXPECT_EQ(list[1].player, "Bob");
  EXPECT_EQ(list[2].player, "Ann");
  EXPECT_EQ(list[2].score, 400);
  EXPECT_EQ(list[1].score, 500);  // recomputed from the game values whatever the stored totals
  EXPECT_EQ(list[0].code.size(), 68u);
  EXPECT_EQ(prompts, std::vector<std::string>{"Ann 999 400"});
  ASSERT_TRUE(fnReadOverallScores(list));
  EXPECT_EQ(prompts.size(), 1u);  // shown once per file, for the first player found
  setOverallCorrectionPrompt(nullptr);
}

}  // namespace
}  // namespace records
