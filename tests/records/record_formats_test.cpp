#include "records/record_formats.h"

#include <gtest/gtest.h>

#include <QDir>

#include "records/hi_scores.h"
#include "records/overall_score.h"
#include "records/protected_values.h"
#include "records/record_files.h"
#include "records/series.h"
#include "records/single_game_values.h"
#include "support/records_fixture.h"

namespace records {
namespace {

using testsupport::RecordsTest;

std::string withLf(std::string text) {
  for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) text.erase(at, 1);
  return text;
}

// Every other line end without its CR.
std::string mixed(std::string text) {
  bool odd = false;
  for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 1))
    if ((odd = !odd)) text.erase(at, 1);
  return text;
}

std::string utf16(std::string_view text) {
  std::string out;
  for (const char c : text) out += std::string{c, '\0'};
  return out;
}

const std::string kRecord = "000003 000001 000002 000001 000001 000000 -00000000042 000000000000";
const std::string kStatistics = "[Version]\r\nVersion=0300\r\n[0018]\r\nAnn=" + kRecord + "\r\nBob=" + kRecord +
                                "\r\n\r\n[8001]\r\nAnn=" + kRecord + "\r\n";

struct Case {
  const char* name;
  RecordKind kind;
  std::string bytes;
  const char* fault;  // a piece of the fault; "" for a sound file
};

void expectCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string fault = fnRecordFileFault(c.kind, c.bytes);
    if (*c.fault == '\0') {
      EXPECT_EQ(fault, "");
    } else {
      EXPECT_NE(fault.find(c.fault), std::string::npos) << "got: " << fault;
    }
  }
}

TEST(RecordFormatsTest, TheFileKindFollowsTheNameInAnyCase) {
  EXPECT_EQ(fnRecordKindOf("STAT.DAT"), RecordKind::Statistics);
  EXPECT_EQ(fnRecordKindOf("stat_log.dat"), RecordKind::GameLog);
  EXPECT_EQ(fnRecordKindOf("Stat_prg_Ann Lee.dat"), RecordKind::Progression);
  EXPECT_EQ(fnRecordKindOf("Series_scr.dat"), RecordKind::HiScores);
  EXPECT_EQ(fnRecordKindOf("Series_e01.dat"), RecordKind::CurrentSeries);
  for (const char* other : {"Stat.dat.corrupt-20040305143007", "Stat_prg_.dat", "Stat_e01.dat", "Cfg.dat", "Stat_jrn.dat"})
    EXPECT_FALSE(fnRecordKindOf(other)) << other;
}

// Statistics: sections of four-digit ids, one 67-character record of eight number fields per player.
TEST(RecordFormatsTest, StatisticsRecordsKeepTheirWidthAndNumbers) {
  const std::string cut = "[Version]\r\nVersion=0300\r\n[0018]\r\nPlayer 1=000000 000247 000000 000247 000000 0";
  expectCases({
      {"as written", RecordKind::Statistics, kStatistics, ""},
      {"LF line ends", RecordKind::Statistics, withLf(kStatistics), ""},
      {"mixed line ends", RecordKind::Statistics, mixed(kStatistics), ""},
      {"a section given twice", RecordKind::Statistics, kStatistics + kStatistics, ""},
      {"a field too wide for its digits", RecordKind::Statistics,
       "[0018]\r\nAnn=****** 000001 000002 000001 000001 000000 000000000042 000000000000", ""},
      {"empty", RecordKind::Statistics, "", "it is empty"},
      {"only blank lines", RecordKind::Statistics, "\r\n\r\n", "it holds no section"},
      {"cut inside a record", RecordKind::Statistics, cut, "line 4: the record of \"Player 1\" is 36 characters long, not 67"},
      {"zeros inside", RecordKind::Statistics, kStatistics.substr(0, 40) + std::string(30, '\0') + kStatistics.substr(70),
       "line 4: holds control characters"},
      {"UTF-16", RecordKind::Statistics, utf16(kStatistics), "line 1: holds control characters"},
      {"a letter in a count", RecordKind::Statistics,
       "[0018]\r\nAnn=000003 0000x1 000002 000001 000001 000000 000000000042 000000000000\r\n",
       "field 2 of the record of \"Ann\" is not a number"},
      {"a section that is no game", RecordKind::Statistics, "[Version]\r\n[Games]\r\n", "[Games] is not a four-digit game id"},
      {"a record before any section", RecordKind::Statistics, "Ann=" + kRecord + "\r\n", "comes before the first section"},
      {"a line that is neither", RecordKind::Statistics, "[0018]\r\nAnn " + kRecord + "\r\n", "neither a section header"},
      {"a header cut short", RecordKind::Statistics, "[Version]\r\nVersion=0300\r\n[00", "line 3: is not a whole section header"},
  });
}

// The log: one 148-character line per game, its fields where the writer puts them.
TEST_F(RecordsTest, GameLogLinesAreWholeGames) {
  FinishedGame g = game(18, "Ann", false, -104, 83);
  const std::string line = fnGameLogLine(g);
  g.won = true;
  g.gameName = "Kl\xf6ndike";  // Latin-1 names are text too
  const std::string log = line + "\r\n" + fnGameLogLine(g) + "\r\n";
  std::string wrongResult = line;
  wrongResult.replace(112, 5, "Draw ");
  std::string wrongDate = line;
  wrongDate.replace(4, 2, "13");
  expectCases({
      {"as written", RecordKind::GameLog, log, ""},
      {"no games yet", RecordKind::GameLog, "", ""},
      {"LF line ends", RecordKind::GameLog, withLf(log), ""},
      {"the last line without its end", RecordKind::GameLog, log.substr(0, log.size() - 2), ""},
      {"cut inside a line", RecordKind::GameLog, log.substr(0, 220), "line 2: the line is 70 characters long, not 148"},
      {"a line of zeros", RecordKind::GameLog, log + std::string(148, '\0'), "line 3: holds control characters"},
      {"UTF-16", RecordKind::GameLog, utf16(log), "holds control characters"},
      {"a result that is neither", RecordKind::GameLog, wrongResult, "the result is not Won or Lost"},
      {"a month 13", RecordKind::GameLog, wrongDate, "the date and time are not a date and time"},
  });
}

// Progression: four bytes a game, each in the range of a game id, a year and a month.
TEST(RecordFormatsTest, ProgressionRecordsAreGameYearAndMonth) {
  const std::string won = fnProgressionGameBytes("0018") + fnProgressionDateBytes(true, "0403");
  const std::string lost = fnProgressionGameBytes("8001") + fnProgressionDateBytes(false, "0412");
  expectCases({
      {"two games", RecordKind::Progression, won + lost, ""},
      {"no games yet", RecordKind::Progression, "", ""},
      {"cut inside a game", RecordKind::Progression, won + lost.substr(0, 3), "its size (7 bytes)"},
      {"zeros", RecordKind::Progression, won + std::string(4, '\0'), "game 2 is not a game id, year and month"},
      {"a month out of range", RecordKind::Progression, won + lost.substr(0, 3) + "\x71", "game 2"},
  });
}

// Hi-scores: 85-character places, twenty of them for every scoring code a table holds.
TEST_F(RecordsTest, HiScoreTablesHoldTwentyWholePlaces) {
  HiScoreResult r;
  r.id = 18;
  r.player = "Ann";
  r.score = 60;
  r.seconds = 300;
  r.when = when();
  r.won = true;
  r.gameNumber = "4711";
  ASSERT_GE(fnEnterHiScore(r), 0);
  const std::string table = read("Stat_scr.dat");
  std::string letters = table;
  letters.replace(letters.find("01-03=") + 6, 6, "abcdef");
  std::string missing = table;
  missing.erase(missing.find("01-07="), 93);
  expectCases({
      {"as written", RecordKind::HiScores, table, ""},
      {"LF line ends", RecordKind::HiScores, withLf(table), ""},
      {"a table given twice", RecordKind::HiScores, table + table, ""},
      {"cleared", RecordKind::HiScores, "[Version]\r\nVersion=0300\r\n\r\n[Clear scores]\r\nCleared=Y\r\n", ""},
      {"empty", RecordKind::HiScores, "", "it is empty"},
      {"a score of letters", RecordKind::HiScores, letters, "the score of the place 01-03 is not a number"},
      {"a place missing", RecordKind::HiScores, missing, "the table [0018] lacks its place 01-07"},
      {"cut inside a place", RecordKind::HiScores, table.substr(0, table.size() - 50), "characters long, not 85"},
      {"a place that is no place", RecordKind::HiScores, "[0018]\r\n01-21=" + fnBlankHiScore() + "\r\n",
       "\"01-21\" is not a hi-score place"},
  });
}

// The protected files: every value unscrambles to its digits and passes its check.
TEST_F(RecordsTest, ProtectedValuesFailTheCheckOfTheirFile) {
  ASSERT_TRUE(fnUpdateOverallScore(18, "Ann", 40, 300, false));
  ASSERT_TRUE(fnUpdateOverallScore(5, "Ann", 20, 100, false));
  ASSERT_TRUE(fnUpdateSingleGameValues(18, "Ann", "01", true, false));
  const std::string overall = read("Stat_glo.dat"), single = read("Stat_uni.dat");
  // One digit of a value changed, as a hand edit of the plain value would.
  const auto changed = [](std::string text, const std::string& key) {
    const size_t from = text.find(key + "=") + key.size() + 1, to = text.find("\r\n", from);
    std::string plain = fnUnscrambleValue(text.substr(from, to - from));
    plain[2] = plain[2] == '9' ? '0' : static_cast<char>(plain[2] + 1);
    return text.replace(from, to - from, fnScrambleValue(plain));
  };
  std::string noCheck = overall;
  noCheck.erase(noCheck.find("T03="), noCheck.find("\r\n", noCheck.find("T03=")) + 2 - noCheck.find("T03="));
  expectCases({
      {"overall as written", RecordKind::OverallScore, overall, ""},
      {"overall given twice", RecordKind::OverallScore, overall + overall, ""},
      {"a best score changed", RecordKind::OverallScore, changed(overall, "GS-0018"), "GS-0018 of \"Ann\" fails its check"},
      {"a total changed", RecordKind::OverallScore, changed(overall, "T01"), "the totals of \"Ann\" fail their check"},
      {"the totals' check missing", RecordKind::OverallScore, noCheck, "the totals of \"Ann\" are incomplete"},
      {"an unknown key", RecordKind::OverallScore, overall + "[Bob]\r\nXX=1\r\n", "\"XX\" is not a key"},
      {"overall empty", RecordKind::OverallScore, "", "it is empty"},
      {"single values as written", RecordKind::SingleGameValues, single, ""},
      {"single values not yet written", RecordKind::SingleGameValues, "", ""},
      {"a count changed", RecordKind::SingleGameValues, changed(single, "GW-0018"), "GW-0018 of \"Ann\" fails its check"},
      {"a count cut", RecordKind::SingleGameValues, single.substr(0, single.size() - 8), "fails its check"},
  });
}

// The series files: records of ten lines in "Series.dat", the rows of the series in play.
TEST_F(RecordsTest, SeriesFilesKeepTheirRecordsAndRows) {
  ASSERT_TRUE(fnSaveUserSeries(5000, "Evening", {0, 18, 8001}));
  ASSERT_TRUE(fnSaveUserSeries(5001, "Morning", {2}));
  const std::string user = read("Series.dat");
  const std::string current =
      "[Series]\r\nNumber=6\r\nPlayer=Ann\r\nNumGames=003\r\nPlayed=002\r\n\r\n[Games]\r\n001=001\r\n002=028\r\n"
      "003=030\r\n\r\n[Scores]\r\n001=000083 Won  01 " + std::string("52    ") + "  N\r\n002=\r\n003=\r\n";
  std::string badRow = current;
  badRow.replace(badRow.find("000083"), 6, "0000x3");
  expectCases({
      {"user series as written", RecordKind::UserSeries, user, ""},
      {"user series with LF", RecordKind::UserSeries, withLf(user), ""},
      {"user series empty", RecordKind::UserSeries, "", "it is empty"},
      {"a game id cut", RecordKind::UserSeries, std::string(user).replace(user.find("000000188001"), 12, "00000018800"),
       "line 4: is not a list of four-digit game ids"},
      {"the last record cut short", RecordKind::UserSeries, user.substr(0, user.size() - 6), "cut short (7 of its 10 lines)"},
      {"no header", RecordKind::UserSeries, user.substr(10), "is not the header [R-0530]"},
      {"the series in play", RecordKind::CurrentSeries, current, ""},
      {"the series in play with LF", RecordKind::CurrentSeries, withLf(current), ""},
      {"a result row damaged", RecordKind::CurrentSeries, badRow, "line 13: is not a game result"},
      {"rows missing", RecordKind::CurrentSeries, current.substr(0, current.find("003=030")), "[Games] holds 2 games, not 3"},
      {"UTF-16", RecordKind::CurrentSeries, utf16(current), "holds control characters"},
  });
}

// Whatever the recorders write passes the check: games won and lost, negative scores, customized
// games, players with blanks and Latin-1 letters in their names, the series files.
TEST_F(RecordsTest, EveryFileTheRecordersWriteIsSound) {
  int k = 0;
  for (const char* player : {"Ann", "Ann Lee"})
    for (const int id : {18, 0, 8001})
      for (const int score : {-104, 0, 52}) {
        ++k;
        recordChain(game(id, player, k % 3 == 0, score + k, 60 * k, when(1 + k % 28, k % 24, k % 60)));
      }
  ASSERT_GE(fnStartSeries(6, false), 0);
  ASSERT_TRUE(fnSaveUserSeries(5000, "Evening", {0, 18}));
  int checked = 0;
  for (const QString& name : QDir(QString::fromStdString(folder_.path())).entryList(QDir::Files)) {
    const std::optional<RecordKind> kind = fnRecordKindOf(name.toStdString());
    if (!kind) continue;
    ++checked;
    EXPECT_EQ(fnRecordFileFault(*kind, read(name.toStdString())), "") << name.toStdString();
  }
  EXPECT_EQ(checked, 10);  // statistics, log, two progressions, two hi-score files, overall, single values, two series
  EXPECT_TRUE(notifier_.entries.empty());
}

}  // namespace
}  // namespace records
