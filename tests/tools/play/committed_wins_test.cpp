// Every game of the program's catalogue is won: the winning line committed for it in wins/ (found
// by kavelund-play solve) is replayed through kavelund-play play, which must report "won: yes".
// A game without a line fails, unless it is on the one list below of games that wait for the work
// that makes them winnable.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <map>
#include <string>

#include "support/play_run.h"
#include "support/staged_games_fixture.h"

namespace tools::play {
namespace {

using testsupport::lines;
using testsupport::play;

struct Waiting {
  int issue;
  const char* why;
};

// The games without a winning line yet, and the issue that gives them one. A game leaves the list
// when its line is committed.
const std::map<int, Waiting>& waitingGames() {
  static const std::map<int, Waiting> games = {
  };
  return games;
}

// The definition file names of the catalogue ("002-freecell"), by id.
std::map<int, std::string> catalogue() {
  std::map<int, std::string> games;
  const QDir folder(QString(KAVELUND_TEST_SOURCE_DIR) + "/data/games");
  for (const QString& file : folder.entryList({"*.game"}, QDir::Files, QDir::Name)) {
    bool ok = false;
    const int id = file.section('-', 0, 0).toInt(&ok);
    if (ok) games[id] = file.chopped(5).toStdString();
  }
  return games;
}

// A committed line: "number <digits>", then one move a line; "#" starts a comment line.
struct WinningLine {
  std::string number;
  std::string moves;  // joined with ";"
};
bool readLine(const std::string& path, WinningLine& line) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
  for (const std::string& text : lines(file.readAll().toStdString())) {
    if (text.empty() || text[0] == '#') continue;
    if (text.starts_with("number ")) {
      line.number = text.substr(7);
    } else {
      line.moves += (line.moves.empty() ? "" : ";") + text;
    }
  }
  return !line.number.empty() && !line.moves.empty();
}

class CommittedWinTest : public testsupport::StagedGamesTest, public ::testing::WithParamInterface<int> {};

TEST_P(CommittedWinTest, TheCommittedLineWinsThroughThePlayTool) {
  const int id = GetParam();
  const std::string name = catalogue().at(id);
  const std::string path = std::string(KAVELUND_TEST_SOURCE_DIR) + "/tests/tools/play/wins/" + name + ".win";
  const auto waiting = waitingGames().find(id);
  WinningLine line;
  if (!readLine(path, line)) {
    ASSERT_TRUE(waiting != waitingGames().end()) << name << " has no winning line in " << path
                                             << " and is not on the list of games waiting to be winnable";
    GTEST_SKIP() << name << " waits for issue " << waiting->second.issue << ": " << waiting->second.why;
  }
  EXPECT_TRUE(waiting == waitingGames().end()) << name << " has a winning line: take it off the waiting list";
  const testsupport::PlayRun run = play({"play", "--game", std::to_string(id), "--number", line.number, "--moves", line.moves});
  ASSERT_EQ(run.code, kOk) << run.err;
  const std::vector<std::string> out = lines(run.out);
  ASSERT_GE(out.size(), 2u);
  EXPECT_EQ(out[0], "in progress: no") << name;
  EXPECT_EQ(out[1], "won: yes") << name;
}

std::vector<int> catalogueIds() {
  std::vector<int> ids;
  for (const auto& [id, name] : catalogue()) ids.push_back(id);
  return ids;
}

INSTANTIATE_TEST_SUITE_P(CatalogueWins, CommittedWinTest, ::testing::ValuesIn(catalogueIds()));

// The waiting list names only catalogue games.
TEST(CommittedWinListTest, WaitingGamesAreCatalogueGames) {
  const std::map<int, std::string> games = catalogue();
  for (const auto& [id, waiting] : waitingGames()) EXPECT_TRUE(games.contains(id)) << id;
}

}  // namespace
}  // namespace tools::play
