#include "engine/score.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/undo.h"
#include "model/cards.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

// Thirteen cards of one suit, Ace first (suit 0 hearts .. 3 spades).
std::string suit(int s) {
  std::string out;
  for (int r = 1; r <= 13; ++r) out += model::fnCardText(13 * s + r) + "1";
  return out;
}
using testsupport::card;
using testsupport::down;
using testsupport::up;

class ScoreTest : public testsupport::EngineTest {
 protected:
  void SetUp() override { startTable(4, 4, 1); }
};

TEST_F(ScoreTest, StandardScoreByDeck) {
  struct Case {
    const char* name;
    int deck, shortDeck, bonus, jokers;
    const char* scoring;
    std::function<void()> lay;
    int expected;
  };
  const std::vector<Case> cases = {
      {"one deck, nothing home", 52, 0, 0, 0, "01", [] {}, -52},
      {"five a foundation card", 52, 0, 0, 0, "01", [] { setPile("Dest01", up({1, 2, 3})); }, -37},
      {"second waste counts", 52, 0, 0, 0, "01", [] { setPile("Mazzo_Waste", up({5, 6})); }, -42},
      {"waste and tableau do not", 52, 0, 0, 0, "01",
       [] {
         setPile("Mazzo_Vis", up({5}));
         setPile("Fila01", up({6}));
       },
       -52},
      {"short deck of 32", 52, 1, 0, 0, "01", [] {}, -32},
      {"short two decks", 104, 1, 0, 0, "01", [] {}, -64},
      {"no kings either", 52, 2, 0, 0, "01", [] {}, -28},
      {"bonus cards", 52, 0, 3, 0, "01", [] {}, -37},
      {"jokers cost five each", 52, 0, 0, 2, "01", [] {}, -62},
      {"finished game", 52, 0, 0, 0, "01",
       [] {
         for (int s = 0; s < 4; ++s) setPile("Dest0" + std::to_string(s + 1), suit(s));
       },
       208},
      {"other scoring codes score nothing", 52, 0, 0, 0, "02", [] { setPile("Dest01", up({1})); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model::PileLists().makeEmptyLines();
    setRule(386, c.deck);
    setRule(49, c.shortDeck);
    setRule(48, c.bonus);
    setRule(389, c.jokers);
    model::fnSetSetting(model::Setting::ScoringCode, 2, c.scoring);
    c.lay();
    EXPECT_EQ(fnStandardScore(), c.expected);
  }
}

TEST_F(ScoreTest, FamilyScoresOnSmallTables) {
  struct Case {
    int family;
    std::function<void()> lay;
    int expected;
  };
  const std::vector<Case> cases = {
      {34, [] { setPile("Fila01", up({1})), setPile("Fila02", up({card(2, 'D')})), setPile("Fila03", up({card(3, 'C')})); },
       -52 + 20},
      {35, [] { setPile("Mazzo_Waste", up({1, 2, 3})); }, -52 + 30},
      {41, [] { setPile("Dest01", up({1})), setPile("Dest03", up({2})); }, -52 + 40},
      {42, [] { setPile("Fila01", up({12, 13, 14, 3})); }, -52 + 15},  // Q, K and an Ace run on; the 3 does not
      {43, [] { setPile("Fila02", up({9, 8, 7, 6, 5, 4, 3, 2, 1})); }, -52 + 225},
      {44, [] { setPile("Fila01", up({13})), setPile("Fila02", up({26})), setPile("Fila03", up({39})), setPile("Fila04", up({52})); },
       -52},
      {47, [] { setPile("Mazzo_Waste", up({1, 2})), setPile("Fila01", up({3})); }, -42},
      {47, [] { setPile("Mazzo_Waste", up({1, 2})); }, 4 * 52},  // a cleared tableau: every card counted home
      {48, [] { setPile("Dest02", up({1, 2})); }, -42},
      {55, [] { setPile("Fila01", up({1, 2})), setPile("Fila04", up({3})); }, -37},
      {62, [] { setPile("Appogg01", up({1})), setPile("Dest01", up({2, 3})); }, -37},
      {65, [] { setPile("Fila01", up({1})), setPile("Dest01", up({2})); }, -42},
      {73, [] { setPile("Fila01", up({13, 12, 11})), setPile("Fila02", up({26})) , setPile("Fila03", down({39})); }, -52 + 20},
      {91, [] { setPile("Dest02", up({1, 2, 3})); }, -37},
      {96, [] { setPile("Fila01", up({1, 2, 3, 5})); }, -52 + 3 + 5 + 3},
      {98, [] { setPile("Fila01", up({1, 40, 2, 41})); }, -52 + 40},
      {98, [] { setPile("Fila01", up({1, 40, 41, 2})); }, -52 + 20},
      {76, [] { setPile("Dest01", up({1})); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.family);
    model::PileLists().makeEmptyLines();
    setRule(54, c.family);
    c.lay();
    int score = 0;
    ASSERT_TRUE(fnComputeScore(score));
    EXPECT_EQ(score, c.expected);
  }
}

TEST_F(ScoreTest, TheChessBoardFamilyPaysForEveryMove) {
  setRule(54, 98);
  setPile("Fila01", up({1, 40}));
  model::fnSetGameInteger(model::Integer::MovesMade, 3);
  int score = 0;
  ASSERT_TRUE(fnComputeScore(score));
  EXPECT_EQ(score, -52 + 20 - 15);
}

TEST_F(ScoreTest, ColumnSumsScoreOnlyOnceTheDealIsDrawn) {
  setRule(54, 74);
  // Column 1 adds up to 30 (K, Q, 4, A); column 2 has a hole.
  setPile("Fila01", up({13, 1}));
  setPile("Fila02", up({12, 0}));
  setPile("Fila03", up({4, 2}));
  setPile("Fila04", up({1, 3}));
  int score = 0;
  ASSERT_TRUE(fnComputeScore(score));
  EXPECT_EQ(score, 0);
  slot(model::Slot::TableShown) = 1;
  ASSERT_TRUE(fnComputeScore(score));
  EXPECT_EQ(score, 20 - 52 + 20);
  fnUpdateScore();
  EXPECT_EQ(host_.scoreText, "-12");
}

TEST_F(ScoreTest, BaccaratHandsAreReadFromTheStoredStates) {
  setRule(54, 64);
  // Two hands laid one move apart: 7 + 1 (worth 8), then 9 (worth 9).
  setPile("Mazzo_Waste", up({7, 1}));
  fnPushUndoState(true, true);
  setPile("Mazzo_Waste", up({7, 1, 9}));
  int score = 0;
  ASSERT_TRUE(fnComputeScore(score));
  EXPECT_EQ(score, -52 + 8 + 9);
}

TEST_F(ScoreTest, KingDownRunsWinAndScore) {
  setRule(54, 79);
  setPile("Fila03", up({13, card(12, 'C'), card(11, 'H')}));
  setPile("Fila04", up({card(13, 'S')}));
  int score = 0;
  EXPECT_TRUE(fnKingDownRunsResult(score));
  EXPECT_EQ(score, -52 + 20);
  setPile("Fila04", up({card(13, 'S'), card(12, 'C')}));  // two black cards in a row
  EXPECT_FALSE(fnKingDownRunsResult(score));
  EXPECT_EQ(score, -52 + 20);
  setPile("Fila04", up({card(13, 'S')}));
  setPile("Fila01", up({1}));
  EXPECT_FALSE(fnKingDownRunsResult(score));
  // A card on the waste is not in a run either.
  setPile("Fila01", "");
  setPile("Mazzo_Vis", up({1}));
  EXPECT_FALSE(fnKingDownRunsResult(score));
  setPile("Mazzo_Vis", "");
  EXPECT_TRUE(fnKingDownRunsResult(score));
}

TEST_F(ScoreTest, UpdateShowsStoresAndTellsTheSeries) {
  setPile("Dest01", up({1, 2}));
  fnUpdateScore();
  EXPECT_EQ(host_.scoreText, "-42");
  EXPECT_EQ(fnCurrentScore(), -42);
  EXPECT_EQ(model::fnGetSetting(model::Setting::Score, 6), "-42");
}

TEST_F(ScoreTest, DealtFoundationCardsAddTheirPoints) {
  model::fnSetSetting(model::Setting::Score, 6, "-52");
  fnAddScorePoints(2);
  EXPECT_EQ(fnCurrentScore(), -42);
  EXPECT_EQ(host_.scoreText, "-42");
  for (const int family : {9, 59, 76, 77}) {
    setRule(54, family);
    fnAddScorePoints(1);
    EXPECT_EQ(fnCurrentScore(), -42) << family;
  }
  setRule(54, 0);
  model::fnSetSetting(model::Setting::ScoringCode, 2, "02");
  fnAddScorePoints(3);
  EXPECT_EQ(fnCurrentScore(), -42);
}

TEST_F(ScoreTest, TheFourthKingInItsPileLosesTheRotatingClock) {
  setRule(54, 40);
  setRule(383, 13);
  setRule(52, 260);
  setPile("Fila13", up({13, 26, 39}) + down({52}));
  fnUpdateScore();
  EXPECT_TRUE(model::fnGetFlag(model::Flag::GameInProgress)) << "three kings face up are not yet a loss";
  EXPECT_TRUE(host_.calls.empty());
  setPile("Fila13", up({13, 26, 39, 52}));
  fnUpdateScore();
  EXPECT_TRUE(session_.notifier().saw("The game is lost."));
  EXPECT_FALSE(model::fnGetFlag(model::Flag::GameInProgress));
  EXPECT_TRUE(host_.saw("appendGameLog lost"));
  // Nothing to end a second time.
  host_.calls.clear();
  fnUpdateScore();
  EXPECT_FALSE(host_.saw("appendGameLog lost"));
}

}  // namespace
}  // namespace engine
