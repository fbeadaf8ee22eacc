// A player's records survive the program being killed at any moment: a child process records
// games in a loop and is killed (SIGKILL) at a random point, 200 times. Every file must still
// parse, and every count must be the games the child finished or one more (the game it was
// recording), never garbage.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <fstream>
#include <random>

#include "model/sectioned_file.h"
#include "model/text_helpers.h"
#include "records/hi_scores.h"
#include "records/protected_values.h"
#include "records/record_files.h"
#include "records/single_game_values.h"
#include "support/records_fixture.h"

namespace records {
namespace {

constexpr int kRounds = 200;
constexpr int kScoreBase = 100;
constexpr int kStepsPerGame = 6;

class RecordsKillTest : public testsupport::RecordsTest {
 protected:
  // Runs in the child: records game after game through the recorders of game over, reporting on
  // the pipe after every recorder, so that the parent can kill it inside any of them.
  [[noreturn]] static void recordUntilKilled(const std::string& folder, int out) {
    model::setDataFolder(folder);
    model::fnSetSetting(model::Setting::UserName, 30, "Kid");
    engine::EngineHost recorders;  // the real recorders are its defaults
    int step = 0;
    const auto report = [&] {
      ++step;
      if (::write(out, &step, sizeof step) != sizeof step) _exit(0);
    };
    for (int k = 1; k < 100000; ++k) {
      const FinishedGame g = game(18, "Kid", k % 3 != 0, kScoreBase + k, k, when());
      engine::GameResult r;
      r.won = g.won;
      r.seconds = g.seconds;
      r.end = g.end;
      r.gameId = g.gameId;
      r.player = g.player;
      r.scoringCode = g.scoringCode;
      r.score = g.score;
      r.gameNumber = g.gameNumber;
      recorders.ensureStatisticsFiles();
      report();
      recorders.appendGameLog(r);
      report();
      recorders.appendProgression(r);
      report();
      recorders.recordGameResult(r);
      report();
      recorders.updateSingleGameValues(r);
      report();
      recorders.enterHiScore(r);
      report();
    }
    _exit(0);
  }

  // The counts every file holds, as the parent reads them back without writing.
  void expectCounts(const std::string& folder, int done) {
    SCOPED_TRACE("games finished before the kill: " + std::to_string(done));
    const auto inRange = [&](long long count) { return count == done || count == done + 1; };
    const auto bytesOf = [&](const char* name) {
      std::optional<std::string> bytes = readRecordFile(folder + name);
      return bytes ? *bytes : std::string("unreadable");
    };
    // Statistics.
    std::string value;
    const bool hasRecord = model::fnSectionReadValue(folder + "Stat.dat", "0018", value, "", "Kid");
    if (hasRecord) {
      ASSERT_EQ(value.size(), 67u) << value;
      const StatisticsRecord r = fnParseStatisticsRecord(value);
      EXPECT_TRUE(inRange(r.won + r.lost)) << value;
    } else {
      EXPECT_EQ(done, 0);
    }
    // Log: whole lines only.
    const std::string log = bytesOf("Stat_log.dat");
    const std::vector<std::string> lines = splitLines(log);
    for (const std::string& line : lines) EXPECT_EQ(line.size(), 148u);
    EXPECT_TRUE(log.empty() || log.ends_with("\r\n"));
    EXPECT_TRUE(inRange(static_cast<long long>(lines.size())) || (done == 0 && lines.empty()));
    // Progression: whole records only.
    const std::string progression = bytesOf("Stat_prg_Kid.dat");
    EXPECT_EQ(progression.size() % 4, 0u);
    EXPECT_TRUE(inRange(static_cast<long long>(progression.size() / 4)) || (done == 0 && progression.empty()));
    // Single-game values: they verify.
    std::vector<std::string> stored;
    model::fnSectionReadKeys(folder + "Stat_uni.dat", "Kid", {"GW-0018", "GL-0018"}, stored,
                             {fnScrambleValue(fnAbsentValue(false)), fnScrambleValue(fnAbsentValue(false))});
    long long won = 0, lost = 0;
    EXPECT_TRUE(fnReadGameValue(fnUnscrambleValue(model::fnTrimRight(stored[0])), Layout::Score, "GW-0018", won));
    EXPECT_TRUE(fnReadGameValue(fnUnscrambleValue(model::fnTrimRight(stored[1])), Layout::Time, "GL-0018", lost));
    EXPECT_TRUE(inRange(won + lost) || (done == 0 && won + lost == 0));
    // Overall score: the best game score is the newest, and the totals agree with their check.
    model::fnSectionReadKeys(folder + "Stat_glo.dat", "Kid", {"T01", "T02", "T03", "GS-0018"}, stored,
                             std::vector<std::string>(4, ""));
    if (!model::fnTrimRight(stored[3]).empty()) {
      long long best = 0;
      std::vector<std::string> plain;
      for (const std::string& s : stored) plain.push_back(fnUnscrambleValue(model::fnTrimRight(s)));
      EXPECT_TRUE(fnReadGameValue(plain[3], Layout::Score, "", best));
      EXPECT_TRUE(inRange(best - kScoreBase));
      EXPECT_TRUE(fnTotalsCheckFits(plain[2], plain[0], plain[1]));
    }
    // Hi-scores: twenty whole values; the best is the newest game or a placeholder.
    std::vector<std::string> table;
    if (model::fnSectionReadKeys(folder + "Stat_scr.dat", "0018", fnHiScoreKeys("01"), table, {})) {
      for (const std::string& row : table) EXPECT_EQ(row.size(), 85u);
      const int top = std::stoi(table[0].substr(0, 6));
      EXPECT_TRUE(top == 52 || inRange(top - kScoreBase)) << table[0];
    }
    EXPECT_TRUE(QDir(QString::fromStdString(folder)).entryList({"*.corrupt-*"}).isEmpty());
  }
};

TEST_F(RecordsKillTest, EveryFileParsesAndCountsAfterAKillAtARandomMoment) {
  std::mt19937 random(2003);
  for (int round = 0; round < kRounds; ++round) {
    const std::string folder = folder_.path() + "round" + std::to_string(round) + "/";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
    // The files every player starts with, so that the kills land in the recording itself.
    for (const char* name : {"Stat.dat", "Stat_scr.dat", "Series_scr.dat"})
      std::ofstream(folder + name, std::ios::binary) << "[Version]\r\nVersion=0300\r\n";
    std::ofstream(folder + "Stat_glo.dat", std::ios::binary) << "[Version]\r\nVOvS=0300\r\n";
    std::ofstream(folder + "Stat_prg_Kid.dat", std::ios::binary);
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeEnds[0]);
      recordUntilKilled(folder, pipeEnds[1]);
    }
    close(pipeEnds[1]);
    // Kill the child just after one of its first eight recorder steps (game 1 and the start of
    // game 2), or a moment later inside the next one.
    const int wanted = static_cast<int>(random() % kStepsPerGame + random() % 3);
    int step = 0, reported = 0;
    while (step < wanted && ::read(pipeEnds[0], &reported, sizeof reported) == sizeof reported) step = reported;
    if (random() % 2 == 0) usleep(static_cast<useconds_t>(random() % 2000));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    while (::read(pipeEnds[0], &reported, sizeof reported) == sizeof reported) step = reported;
    close(pipeEnds[0]);
    const int done = step / kStepsPerGame;
    expectCounts(folder, done);
    if (HasFailure()) break;
    QDir(QString::fromStdString(folder)).removeRecursively();
  }
}

}  // namespace
}  // namespace records
