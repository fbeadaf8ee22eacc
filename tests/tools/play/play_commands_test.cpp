#include "tools/play/play_commands.h"

#include <gtest/gtest.h>

#include <QFile>
#include <sstream>

#include "engine/deal.h"
#include "support/model_files_fixture.h"
#include "support/play_run.h"
#include "support/staged_games_fixture.h"

namespace tools::play {
namespace {

using testsupport::lines;
using testsupport::play;
using testsupport::PlayRun;

// A catalogue of one Klondike-like game (id 0) and a game whose deck size has no order (id 1).
class PlayCommandsTest : public testsupport::ModelFilesTest {
 protected:
  void SetUp() override {
    GamesDat data;
    CatalogueGame klondike;
    klondike.type = 11;
    klondike.id = 0;
    klondike.name = "Seven Piles";
    klondike.rules[engine::DealRule::DeckCards] = 52;
    klondike.rules[engine::DealRule::FoundationCount] = 4;
    klondike.rules[engine::DealRule::TableauCount] = 7;
    klondike.rules[engine::DealRule::StockCards] = 24;
    klondike.rules[engine::DealRule::StockFaceDown] = 1;
    for (int k = 0; k < 7; ++k) {
      klondike.rules[static_cast<size_t>(engine::DealRule::TableauCards + k)] = k + 1;
      klondike.rules[static_cast<size_t>(engine::DealRule::TableauFaceUp + k)] = 1;
    }
    CatalogueGame odd = klondike;
    odd.id = 1;
    odd.name = "Sixty Cards";
    odd.rules[engine::DealRule::DeckCards] = 60;
    data.games = {klondike, odd};
    installGamesDat(data);
  }
};

TEST_F(PlayCommandsTest, DealPrintsTheSnapshotTheSameEveryRun) {
  const PlayRun first = play({"deal", "--game", "0", "--number", "1234567890123"});
  ASSERT_EQ(first.code, kOk) << first.err;
  EXPECT_EQ(first.err, "");
  const std::vector<std::string> table = lines(first.out);
  ASSERT_EQ(table.size(), 75u);
  // The deck of 1234567890123 starts with the stock's 24 cards, face down; pile 1 (line 20) takes
  // the 25th, 021, face up.
  EXPECT_EQ(table[0].substr(0, 12), "005001400280");
  EXPECT_EQ(table[0].size(), 96u);
  EXPECT_EQ(table[19], "0211");
  EXPECT_EQ(table[20], "01100521");
  EXPECT_EQ(play({"deal", "--game", "0", "--number", "1234567890123"}).out, first.out);
  // By name, and with a short number read with leading zeros.
  EXPECT_EQ(play({"deal", "--game", "seven piles", "--number", "1234567890123"}).out, first.out);
  EXPECT_EQ(play({"deal", "--number", "42", "--game", "0"}).out,
            play({"deal", "--game", "0", "--number", "0000000000042"}).out);
}

TEST_F(PlayCommandsTest, DeckPrintsTheOrderFrontFirst) {
  const PlayRun run = play({"deck", "--number", "42", "--cards", "52"});
  ASSERT_EQ(run.code, kOk) << run.err;
  const std::vector<std::string> order = lines(run.out);
  ASSERT_EQ(order.size(), 52u);
  EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 4),
            (std::vector<std::string>{"019", "037", "036", "027"}));
  EXPECT_EQ(lines(play({"deck", "--number", "1234567890123", "--cards", "52", "--jokers", "2"}).out)[12], "209");
  EXPECT_EQ(lines(play({"deck", "--number", "1234567890123", "--cards", "52", "--short", "2"}).out).size(), 28u);
  EXPECT_EQ(lines(play({"deck", "--number", "1234567890123", "--cards", "208"}).out).size(), 208u);
}

TEST_F(PlayCommandsTest, BadArgumentsAndGamesFailWithAClearMessage) {
  struct Case {
    std::vector<std::string> args;
    int code;
    std::string message;
  };
  const std::vector<Case> cases{
      {{}, kBadUsage, "no command"},
      {{"shuffle"}, kBadUsage, "unknown command shuffle"},
      {{"deal", "--game", "0"}, kBadUsage, "--number is missing"},
      {{"deal", "--number", "1"}, kBadUsage, "--game is missing"},
      {{"deal", "--game", "0", "--number", "12x"}, kBadUsage, "--number takes 1 to 13 digits"},
      {{"deal", "--game", "0", "--number", "12345678901234"}, kBadUsage, "--number takes 1 to 13 digits"},
      {{"deal", "--game", "0", "--number"}, kBadUsage, "--number needs a value"},
      {{"deal", "--game", "0", "--number", "1", "--number", "2"}, kBadUsage, "--number is given twice"},
      {{"deal", "--game", "0", "--number", "1", "--cards", "52"}, kBadUsage, "unknown option --cards"},
      {{"deal", "--game", "7", "--number", "1"}, kFailed, "no game \"7\""},
      {{"deal", "--game", "Nine Piles", "--number", "1"}, kFailed, "no game \"Nine Piles\""},
      {{"deal", "--game", "1", "--number", "1"}, kOk, "Error 01 - fnGameNumberCardsArray"},
      {{"deck", "--number", "1"}, kBadUsage, "--cards is missing"},
      {{"deck", "--number", "1", "--cards", "60"}, kBadUsage, "--cards does not take \"60\""},
      {{"deck", "--number", "1", "--cards", "52", "--jokers", "5"}, kBadUsage, "--jokers does not take \"5\""},
      {{"deck", "--number", "1", "--cards", "52", "--short", "x"}, kBadUsage, "--short does not take \"x\""},
  };
  for (const Case& c : cases) {
    const PlayRun run = play(c.args);
    EXPECT_EQ(run.code, c.code) << c.message;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
  // The game whose deck has no order deals no card.
  const std::vector<std::string> table = lines(play({"deal", "--game", "1", "--number", "1"}).out);
  ASSERT_EQ(table.size(), 75u);
  for (const std::string& line : table) EXPECT_EQ(line, "");
}

TEST_F(PlayCommandsTest, AMissingGameDataFileFails) {
  ASSERT_TRUE(QFile::remove(QString::fromStdString(programFile("GAMES.DAT"))));
  const PlayRun run = play({"deal", "--game", "0", "--number", "1"});
  EXPECT_EQ(run.code, kFailed);
  EXPECT_NE(run.err.find("cannot read the game data file"), std::string::npos) << run.err;
}

// The program's own catalogue: game 0 is Klondike, whose deal 42 has the tops 9S, JS, 3C, 5C, 6S,
// QH and 5S.
using PlayTheCatalogueTest = testsupport::StagedGamesTest;

TEST_F(PlayTheCatalogueTest, PlayPrintsTheStatusAndTheFinalTable) {
  const PlayRun run = play({"play", "--game", "0", "--number", "42", "--moves", "050@Fila02->Fila06; stock"});
  ASSERT_EQ(run.code, kOk) << run.err;
  const std::vector<std::string> out = lines(run.out);
  ASSERT_EQ(out.size(), 6u + 1u + 75u);
  EXPECT_EQ(std::vector<std::string>(out.begin(), out.begin() + 7),
            (std::vector<std::string>{"in progress: yes", "won: no", "moves: 2", "undo steps: 0", "pass: 1",
                                      "score: 0", ""}));
  // Tableau pile 6 (line 25 of the table) ends with the Jack of spades face up; pile 2 has turned
  // its last card up; the waste holds the stock's top card.
  EXPECT_TRUE(out[7 + 24].ends_with("0501")) << out[7 + 24];
  EXPECT_EQ(out[7 + 20], "0101");
  EXPECT_EQ(out[7 + 1].size(), 4u);
  EXPECT_EQ(play({"play", "--game", "0", "--number", "42", "--moves", "050@Fila02->Fila06; stock"}).out, run.out);
}

TEST_F(PlayTheCatalogueTest, MovesListsTheLegalMovesAfterTheMovesGiven) {
  EXPECT_EQ(play({"moves", "--game", "0", "--number", "42"}).out, "050@Fila02->Fila06\nstock\n");
  const PlayRun after = play({"moves", "--game", "Klondike", "--number", "42", "--after", "050->Fila06"});
  ASSERT_EQ(after.code, kOk) << after.err;
  EXPECT_EQ(after.out.find("050@"), std::string::npos) << after.out;
  EXPECT_TRUE(after.out.ends_with("stock\n")) << after.out;
}

TEST_F(PlayTheCatalogueTest, HintPrintsWhatShowALegalMoveShowsAndChangesNothing) {
  struct Case {
    std::vector<std::string> args;
    const char* out;
  };
  const Case cases[] = {
      // Golf: the column top that the press would play to the discard pile (the window's test
      // shows the same move on the same deal).
      {{"hint", "--game", "Golf", "--number", "3121211442272"}, "hint card 037 Fila05 > Mazzo_Waste\n"},
      // Klondike 42: its first move, then the next one.
      {{"hint", "--game", "0", "--number", "42"}, "hint card 050 Fila02 > Fila06\n"},
      {{"hint", "--game", "0", "--number", "42", "--after", "050->Fila06"}, "hint card 048 Fila01 > Fila02\n"},
  };
  for (const Case& c : cases) {
    const PlayRun run = play(c.args);
    ASSERT_EQ(run.code, kOk) << run.err;
    EXPECT_EQ(run.out, c.out);
  }
}

TEST_F(PlayTheCatalogueTest, TheClocksCentreKingGoesUnderAsTheDealIsShown) {
  // Deal 1234567890140 of Clock shows the King of clubs on the centre pile: it goes under its
  // pile and the Ten under it turns up before the player's first move, so that the Ten can go to
  // its hour.
  const PlayRun run = play({"play", "--game", "Clock", "--number", "1234567890140", "--moves", "010@Fila13->Fila10"});
  EXPECT_EQ(run.code, kOk) << run.err;
  const std::vector<std::string> out = lines(run.out);
  ASSERT_GT(out.size(), 7u + 31u);
  EXPECT_EQ(out[7 + 31].substr(0, 4), "0391") << "the King lies under pile 13, face up";
}

TEST_F(PlayTheCatalogueTest, BadMovesGiveAClearErrorAndANonZeroExit) {
  struct Case {
    std::vector<std::string> args;
    int code;
    const char* message;
  };
  const Case cases[] = {
      {{"play", "--game", "0", "--number", "42", "--moves", "stock;050->Nowhere"}, kBadUsage,
       "--moves: move 2: \"050->Nowhere\""},
      {{"play", "--game", "0", "--number", "42", "--moves", "stock;;xyz"}, kBadUsage, "move 2: \"xyz\" is not a move"},
      {{"play", "--game", "0", "--number", "42"}, kBadUsage, "--moves is missing"},
      {{"play", "--game", "0", "--number", "42", "--moves", "050->Fila05"}, kFailed,
       "move 1 \"050->Fila05\" changes nothing here"},
      {{"play", "--game", "0", "--number", "42", "--moves", "stock;050@Fila03->Fila06"}, kFailed,
       "move 2 \"050@Fila03->Fila06\" changes nothing here"},
      {{"moves", "--game", "0", "--number", "42", "--after", "press"}, kBadUsage, "--after: move 1"},
  };
  for (const Case& c : cases) {
    const PlayRun run = play(c.args);
    EXPECT_EQ(run.code, c.code) << c.message;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "") << c.message;
  }
}

}  // namespace
}  // namespace tools::play
