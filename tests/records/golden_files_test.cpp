// The record formats as exact bytes: a fixed sequence of won and lost games of two players in
// three games, with filler digits 0 and a fixed clock, must give the committed files byte for
// byte. KAVELUND_UPDATE_GOLDEN=1 writes the files anew (look at the differences before committing).
#include <gtest/gtest.h>

#include <QDir>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/records_fixture.h"

namespace records {
namespace {

const char* const kGoldenFiles[] = {"Stat.dat",     "Stat_log.dat",   "Stat_prg_Ann.dat", "Stat_prg_Bob.dat",
                                    "Stat_scr.dat", "Series_scr.dat", "Stat_glo.dat",     "Stat_uni.dat"};

std::string goldenPath(const std::string& name) {
  return std::string(KAVELUND_TEST_SOURCE_DIR) + "/tests/records/golden/" + name;
}

TEST(GoldenFilesTest, TheCommittedFilesAreTheOnesCompared) {
  for (const char* name : kGoldenFiles) EXPECT_TRUE(QFile::exists(QString::fromStdString(goldenPath(name)))) << name;
}

class RecordFormatTest : public testsupport::RecordsTest {};

TEST_F(RecordFormatTest, AFixedSequenceOfGamesGivesTheGoldenBytes) {
  struct Played {
    const char* player;
    int id;
    bool won;
    int score, seconds;
  };
  const Played games[] = {
      {"Ann", 18, true, 40, 300}, {"Ann", 18, false, 12, 410}, {"Bob", 18, true, 51, 200}, {"Bob", 20, false, 0, 35},
      {"Ann", 20, true, 60, 95},  {"Ann", 30, false, 7, 600},  {"Bob", 30, true, 52, 123}, {"Ann", 18, true, 40, 250},
  };
  int minute = 0;
  for (const Played& p : games) {
    FinishedGame g = game(p.id, p.player, p.won, p.score, p.seconds, when(5 + minute / 4, 20, minute));
    ++minute;
    g.gameNumber = std::to_string(1000 + minute);
    recordChain(g);
  }
  const bool update = std::getenv("KAVELUND_UPDATE_GOLDEN") != nullptr;
  for (const char* name : kGoldenFiles) {
    const std::string bytes = read(name);
    if (update) {
      std::ofstream(goldenPath(name), std::ios::binary) << bytes;
      continue;
    }
    std::ifstream in(goldenPath(name), std::ios::binary);
    std::ostringstream golden;
    golden << in.rdbuf();
    EXPECT_EQ(bytes, golden.str()) << name;
  }
  // Nothing else is written.
  EXPECT_EQ(QDir(QString::fromStdString(folder_.path())).entryList(QDir::Files).size(), std::size(kGoldenFiles));
}

}  // namespace
}  // namespace records
