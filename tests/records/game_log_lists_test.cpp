// The game log read back for the game-number window: the newest games, the deals nobody has won,
// and a typed number made a deal number.
#include <gtest/gtest.h>

#include "records/game_log_lists.h"
#include "records/statistics.h"
#include "support/records_fixture.h"

namespace {

class GameLogListsTest : public testsupport::RecordsTest {
 protected:
  // A log line as the recorder writes it.
  void log(const std::string& game, const std::string& player, bool won, const std::string& number, const QDateTime& end) {
    records::FinishedGame g = RecordsTest::game(18, player, won, 10, 60, end);
    g.gameName = game;
    g.gameNumber = number;
    ASSERT_TRUE(records::fnAppendGameLog(g));
  }
};

TEST_F(GameLogListsTest, NewestEntriesComeFirstAndStopAtTheLimit) {
  for (int k = 0; k < 150; ++k) log("Klondike", "Ann", k % 3 == 0, model::fnZeroPad(k + 1, 13), when(1).addSecs(k * 60));
  const std::vector<records::LogEntry> entries = records::fnNewestLogEntries(100);
  ASSERT_EQ(entries.size(), 100u);
  EXPECT_EQ(entries.front().gameNumber, "0000000000150");
  EXPECT_EQ(entries.back().gameNumber, "0000000000051");
  EXPECT_EQ(entries.front().gameName, "Klondike");
  EXPECT_EQ(entries.front().player, "Ann");
  EXPECT_EQ(entries.front().date, "20040301");
  EXPECT_FALSE(entries.front().won);  // game 150: 149 % 3 != 0
  EXPECT_TRUE(entries[2].won);        // game 148: 147 % 3 == 0
}

TEST_F(GameLogListsTest, AMissingLogListsNothing) {
  EXPECT_TRUE(records::fnNewestLogEntries(100).empty());
  EXPECT_TRUE(records::fnLostDeals("Klondike").empty());
}

TEST_F(GameLogListsTest, LostDealsLeaveOutDealsAnyoneWonAndListEachDealOnce) {
  log("Klondike", "Ann", false, "0000000000001", when(1));
  log("Klondike", "Bob", true, "0000000000001", when(2));   // won by another player: not lost
  log("Klondike", "Ann", false, "0000000000002", when(3));
  log("Klondike", "Bob", false, "0000000000002", when(4));  // lost twice: listed once
  log("Klondike", "Ann", false, "0000000000003", when(5));
  log("Spider", "Ann", false, "0000000000004", when(6));    // another game
  const std::vector<records::LogEntry> lost = records::fnLostDeals("Klondike   ");
  ASSERT_EQ(lost.size(), 2u);
  EXPECT_EQ(lost[0].gameNumber, "0000000000003");  // newest first
  EXPECT_EQ(lost[1].gameNumber, "0000000000002");
  EXPECT_EQ(lost[1].player, "Ann");  // the first entry by player
  EXPECT_FALSE(lost[0].won);
}

TEST(TypedGameNumber, IsMadeAThirteenDigitNumber) {
  struct Case {
    const char* typed;
    const char* number;
    const char* message;
  };
  const Case cases[] = {
      {"42", "0000000000042", ""},
      {"  42", "0000000000042", ""},
      {"1234567890123", "1234567890123", ""},
      {"4a", "", "Numbers only are required."},
      {"-5", "", "Numbers only are required."},
      {"000", "", ""},  // nothing to play
      {"", "", ""},
  };
  for (const Case& c : cases) {
    std::string message;
    EXPECT_EQ(records::fnNormalizeGameNumber(c.typed, message), c.number) << c.typed;
    EXPECT_EQ(message, c.message) << c.typed;
  }
}

}  // namespace
