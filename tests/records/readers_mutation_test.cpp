// Every reader of the record files meets damaged files: bytes flipped, files cut, brackets, line
// breaks and blanks inserted. Nothing may crash or read past a line's end (the sanitizers watch),
// a damaged protected file is moved aside rather than lost, and the next game still records.
#include <gtest/gtest.h>

#include <QDir>
#include <fstream>
#include <random>
#include <sstream>

#include "model/sectioned_file.h"
#include "records/hi_scores.h"
#include "records/maintenance.h"
#include "records/overall_score.h"
#include "records/record_files.h"
#include "records/single_game_values.h"
#include "records/statistics.h"
#include "support/records_fixture.h"

namespace records {
namespace {

constexpr int kRounds = 80;
const char* const kFiles[] = {"Stat.dat",     "Stat_log.dat", "Stat_prg_Ann.dat", "Stat_scr.dat",
                              "Stat_glo.dat", "Stat_uni.dat", "Series_scr.dat"};

std::string golden(const std::string& name) {
  std::ifstream in(std::string(KAVELUND_TEST_SOURCE_DIR) + "/tests/records/golden/" + name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string mutated(std::string bytes, std::mt19937& random) {
  static const std::string kInserts[] = {"[", "]", "\r\n", "\n", "=", " ", "[0018]\r\n", "\x80", std::string(1, '\0')};
  const int edits = 1 + static_cast<int>(random() % 4);
  for (int e = 0; e < edits; ++e) {
    const size_t at = bytes.empty() ? 0 : random() % bytes.size();
    switch (random() % 4) {
      case 0:
        if (!bytes.empty()) bytes[at] = static_cast<char>(random() % 256);
        break;
      case 1:
        bytes.resize(at);
        break;
      case 2:
        bytes.insert(at, kInserts[random() % std::size(kInserts)]);
        break;
      default:
        if (!bytes.empty()) bytes.erase(at, 1 + random() % 8);
        break;
    }
  }
  return bytes;
}

class ReadersMutationTest : public testsupport::RecordsTest {};

TEST_F(ReadersMutationTest, DamagedFilesAreReadSafelyAndTheNextGameStillRecords) {
  model::MainGame().GameCatalogue = {"    018   Game 18", "    020   Game 20", "    030   Game 30"};
  std::mt19937 random(1603);
  for (int round = 0; round < kRounds; ++round) {
    for (const QString& name : QDir(QString::fromStdString(folder_.path())).entryList(QDir::Files))
      QFile::remove(QString::fromStdString(folder_.file(name.toStdString())));
    for (const char* name : kFiles) folder_.write(name, golden(name));
    const char* victim = kFiles[random() % std::size(kFiles)];
    folder_.write(victim, mutated(golden(victim), random));
    SCOPED_TRACE(std::string(victim) + " in round " + std::to_string(round));

    fnReadGameStatistics(18, "Ann");
    fnGamePlayedState(30);
    fnEstimateLogLines();
    HiScoreTable table;
    fnReadHiScores(true, 18, "01", table);
    for (const std::string& row : table) EXPECT_EQ(row.size(), 85u);
    std::vector<OverallEntry> overall;
    fnReadOverallScores(overall);
    SingleGameValues values;
    fnReadSingleGameValues(20, "Bob", values);
    fnRebuildProgression("Bob");

    recordChain(game(18, "Ann", true, 45, 99));
    EXPECT_EQ(fnReadGameStatistics(18, "Ann").record.won >= 1, true);
    std::string record;
    model::fnSectionReadValue(folder_.file("Stat.dat"), "0018", record, "", "Ann");
    EXPECT_EQ(record.size(), 67u);
    EXPECT_EQ(read("Stat_prg_Ann.dat").size() % 4, 0u);
    if (HasFailure()) break;
  }
}

}  // namespace
}  // namespace records
