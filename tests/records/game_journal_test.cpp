#include "records/game_journal.h"

#include <gtest/gtest.h>

#include <functional>

#include "model/sectioned_file.h"
#include "records/hi_scores.h"
#include "records/protected_values.h"
#include "records/record_checks.h"
#include "records/record_files.h"
#include "records/single_game_values.h"
#include "support/records_fixture.h"

namespace records {
namespace {

class GameJournalTest : public testsupport::RecordsTest {
 protected:
  // Two games already recorded, so that every file exists and holds something.
  void SetUp() override {
    RecordsTest::SetUp();
    recordChain(game(18, "Ann", true, 30, 100, when(1)));
    recordChain(game(18, "Ann", false, 10, 200, when(2)));
  }

  // What the files say of Ann's games of 18, read without writing.
  struct Counts {
    size_t log = 0, progression = 0;
    int statistics = 0;
    long long single = 0;
    int entries = 0;  // hi-score places holding the game with this score
    long long best = 0;
    bool operator==(const Counts&) const = default;
  };
  Counts counts(int score) const {
    Counts c;
    c.log = splitLines(read("Stat_log.dat")).size();
    c.progression = read("Stat_prg_Ann.dat").size() / 4;
    std::string value;
    model::fnSectionReadValue(folder_.file("Stat.dat"), "0018", value, kDefaultStatisticsRecord, "Ann");
    const StatisticsRecord r = fnParseStatisticsRecord(value);
    c.statistics = r.won + r.lost;
    SingleGameValues single;
    fnReadSingleGameValues(18, "Ann", single);
    c.single = single.won + single.lost;
    std::vector<std::string> table;
    model::fnSectionReadKeys(folder_.file("Stat_scr.dat"), "0018", fnHiScoreKeys("01"), table, {});
    for (const std::string& row : table) c.entries += row.starts_with(model::fnZeroPad(score, 6)) ? 1 : 0;
    std::vector<std::string> best;
    model::fnSectionReadKeys(folder_.file("Stat_glo.dat"), "Ann", {"GS-0018"}, best, {""});
    fnReadGameValue(fnUnscrambleValue(model::fnTrimRight(best[0])), Layout::Score, "", c.best);
    return c;
  }

  static engine::GameResult resultOf(const FinishedGame& g) {
    engine::GameResult r;
    r.won = g.won;
    r.seconds = g.seconds;
    r.end = g.end;
    r.gameId = g.gameId;
    r.player = g.player;
    r.scoringCode = g.scoringCode;
    r.score = g.score;
    r.gameName = g.gameName;
    r.gameNumber = g.gameNumber;
    return r;
  }
};

// The journal's text reads back as written; a text changed anywhere, cut, or empty is no journal.
TEST_F(GameJournalTest, TheJournalReadsBackOnlyWhole) {
  GameJournal journal{game(8001, "Ann Lee", false, -104, 83), {}};
  journal.game.gameName = "Name = with | signs";
  journal.steps = {{RecordStep::GameLog, "Stat_log.dat", "none"}, {RecordStep::OverallScore, "Stat_glo.dat", "12:ab"}};
  const std::string text = fnJournalText(journal);
  GameJournal back;
  ASSERT_TRUE(fnParseJournal(text, back));
  EXPECT_EQ(back.game.gameName, journal.game.gameName);
  EXPECT_EQ(back.game.score, -104);
  EXPECT_EQ(back.game.end, journal.game.end);
  ASSERT_EQ(back.steps.size(), 2u);
  EXPECT_EQ(back.steps[1].step, RecordStep::OverallScore);
  EXPECT_EQ(back.steps[1].fingerprint, "12:ab");
  std::string changed = text;
  changed[changed.find("Score=-104") + 7] = '2';
  for (const std::string& damaged : {changed, text.substr(0, text.size() - 5), std::string()})
    EXPECT_FALSE(fnParseJournal(damaged, back)) << damaged;
}

// A run killed after any step of a game's records: the next start gives every file the game
// exactly once, and a run killed before the journal was written leaves the game in none.
TEST_F(GameJournalTest, AGameInterruptedAfterAnyStepIsCompletedOnce) {
  const FinishedGame g = game(18, "Ann", true, 41, 300, when(3));
  const engine::GameResult r = resultOf(g);
  engine::EngineHost recorders;
  const std::vector<std::function<void()>> steps = {
      [&] { recorders.beginGameRecords(r); },       [&] { recorders.appendGameLog(r); },
      [&] { recorders.appendProgression(r); },      [&] { recorders.recordGameResult(r); },
      [&] { recorders.updateSingleGameValues(r); }, [&] { recorders.enterHiScore(r); },
  };
  const Counts none = counts(41);
  const Counts all{none.log + 1, none.progression + 1, none.statistics + 1, none.single + 1, 1, 41};
  for (size_t done = 0; done <= steps.size(); ++done) {
    SCOPED_TRACE("steps done: " + std::to_string(done));
    // Every round starts from the same two games.
    for (const char* name : {"Stat_log.dat", "Stat_prg_Ann.dat", "Stat.dat", "Stat_uni.dat", "Stat_scr.dat", "Stat_glo.dat"})
      folder_.write(std::string("keep-") + name, read(name));
    for (size_t k = 0; k < done; ++k) steps[k]();
    EXPECT_EQ(fnCompleteGameRecords(), done > 0);
    EXPECT_EQ(counts(41), done == 0 ? none : all);
    EXPECT_FALSE(exists(std::string(kGameJournalFile)));
    EXPECT_EQ(fnCompleteGameRecords(), false) << "a second start finds nothing to do";
    EXPECT_EQ(counts(41), done == 0 ? none : all);
    for (const char* name : {"Stat_log.dat", "Stat_prg_Ann.dat", "Stat.dat", "Stat_uni.dat", "Stat_scr.dat", "Stat_glo.dat"})
      folder_.write(name, read(std::string("keep-") + name));
  }
  EXPECT_TRUE(notifier_.entries.empty());
}

// The journal lists only the files the game goes to: no single-game values for a deal chosen by
// number or a customized game, no overall score for a negative score or a customized game.
TEST_F(GameJournalTest, TheJournalListsTheFilesTheGameGoesTo) {
  struct Case {
    int id, score, singleValuesDue;
    std::vector<RecordStep> steps;
  };
  using enum RecordStep;
  const Case cases[] = {
      {18, 41, 1, {GameLog, Progression, Statistics, SingleGameValues, HiScores, OverallScore}},
      {18, 41, 0, {GameLog, Progression, Statistics, HiScores, OverallScore}},
      {18, -5, 1, {GameLog, Progression, Statistics, SingleGameValues, HiScores}},
      {8001, 41, 1, {GameLog, Progression, Statistics, HiScores}},
  };
  for (const Case& c : cases) {
    model::MainGame().slot(model::Slot::SingleValuesDue) = static_cast<int16_t>(c.singleValuesDue);
    ASSERT_TRUE(fnBeginGameRecords(game(c.id, "Ann", true, c.score, 10)));
    GameJournal journal;
    ASSERT_TRUE(fnParseJournal(read(std::string(kGameJournalFile)), journal));
    std::vector<RecordStep> steps;
    for (const PlannedStep& s : journal.steps) steps.push_back(s.step);
    EXPECT_EQ(steps, c.steps) << c.id << " " << c.score;
    EXPECT_EQ(journal.steps[0].fingerprint, fnFileFingerprint(folder_.file("Stat_log.dat")));
    fnEndGameRecords();
    EXPECT_FALSE(exists(std::string(kGameJournalFile)));
  }
  // Statistics off: nothing to record, no journal.
  model::MainGame().slot(model::Slot::StatisticsDisabled) = 1;
  EXPECT_FALSE(fnBeginGameRecords(game(18, "Ann", true, 41, 10)));
  EXPECT_FALSE(exists(std::string(kGameJournalFile)));
}

// A journal left over when a game begins (a run that never started its records) is completed first,
// so that neither game is lost.
TEST_F(GameJournalTest, ALeftoverJournalIsCompletedBeforeTheNextGame) {
  const Counts start = counts(0);
  ASSERT_TRUE(fnBeginGameRecords(game(18, "Ann", true, 41, 300, when(3))));
  fnAppendGameLog(game(18, "Ann", true, 41, 300, when(3)));
  recordChain(game(18, "Ann", false, 12, 300, when(4)));
  const Counts after = counts(41);
  EXPECT_EQ(after.log, start.log + 2);
  EXPECT_EQ(after.progression, start.progression + 2);
  EXPECT_EQ(after.statistics, start.statistics + 2);
  EXPECT_EQ(after.entries, 1);
}

// A journal that is not whole is set aside, and the player told that the game may be missing.
TEST_F(GameJournalTest, ADamagedJournalIsSetAsideWithAMessage) {
  folder_.write(std::string(kGameJournalFile), "[Game]\r\nResult=Won\r\nSeco");
  const Counts start = counts(0);
  EXPECT_TRUE(fnCompleteGameRecords());
  EXPECT_EQ(counts(0), start);
  ASSERT_EQ(notifier_.entries.size(), 1u);
  const std::string& text = notifier_.entries[0].text;
  EXPECT_NE(text.find(folder_.file("Stat_jrn.dat") + "\rThat game may be missing from some record files."),
            std::string::npos) << text;
  EXPECT_NE(text.find("The record was set aside as:\r" + folder_.file("Stat_jrn.dat.corrupt-")), std::string::npos) << text;
  EXPECT_FALSE(exists("Stat_jrn.dat"));
}

}  // namespace
}  // namespace records
