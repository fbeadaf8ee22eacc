#include "rules/won_tests.h"

#include <gtest/gtest.h>

#include "model/cards.h"
#include "rules/table_builder.h"
#include "support/recording_family_host.h"

namespace {

using rulestest::RulesTest;

class RecordingSink : public rules::MessageSink {
 public:
  std::vector<std::string> shown;
  std::vector<std::string> captions;  // "" for the standard caption
  void show(std::string_view text) override {
    shown.emplace_back(text);
    captions.emplace_back();
  }
  void showTitled(std::string_view caption, std::string_view text) override {
    shown.emplace_back(text);
    captions.emplace_back(caption);
  }
};

class WonTestsTest : public RulesTest {
 protected:
  rules::RuleContext ctx;
  RecordingSink sink;
  testsupport::RecordingFamilyHost host;
};

TEST_F(WonTestsTest, DefaultWonTestLooksAtThePilesInPlayOnly) {
  table.piles(4, 7, 2);
  EXPECT_TRUE(rules::fnDefaultGameWon(ctx));
  table.setup("F0=AH 2H; X=5C; T7=KS; R2=QS");  // foundations, second waste, piles out of play
  EXPECT_TRUE(rules::fnDefaultGameWon(ctx));
  for (const char* layout : {"S=AH", "W=AH", "T6=AH", "R1=AH", "T0=--"}) {
    model::resetGameModel();
    table.piles(4, 7, 2).setup(layout);
    EXPECT_FALSE(rules::fnDefaultGameWon(ctx)) << layout;
  }
}

TEST_F(WonTestsTest, PyramidFamiliesCountAPileOfHolesAsEmpty) {
  table.piles(4, 7, 2).setup("T3=-- -- --");
  for (int family : {0, 1, 4, 5, 9, 67, 83, 87}) {
    table.rule(54, family);
    EXPECT_EQ(rules::fnDefaultGameWon(ctx), family == 4 || family >= 67) << family;
  }
  table.rule(54, 4).setup("T3=-- 5C --");
  EXPECT_FALSE(rules::fnDefaultGameWon(ctx));
}

TEST_F(WonTestsTest, NinetyOneNeedsEveryPileAndTheExactSum) {
  table.piles(0, 8, 0);
  // Seven Kings make 91 already; the eighth pile must hold a card and add nothing... so it fails.
  table.setup("T0=KH; T1=KD; T2=KC; T3=KS; T4=KH2; T5=KD2; T6=KC2");
  EXPECT_FALSE(rules::fnTopRanksSumIs91(ctx)) << "an empty pile in play";
  table.piles(0, 7, 0);
  EXPECT_TRUE(rules::fnTopRanksSumIs91(ctx));
  // An empty pile before piles whose tops would complete 91 is not won.
  table.piles(0, 8, 0).setup("T0=; T7=KS2");
  EXPECT_FALSE(rules::fnTopRanksSumIs91(ctx));
  // Nor are tops that make 91 before an empty pile, with cards after it: every top counts.
  table.piles(0, 9, 0).setup("T0=KH; T7=; T8=2S");
  EXPECT_FALSE(rules::fnTopRanksSumIs91(ctx));
  // Top cards count, not the cards under them.
  table.piles(0, 7, 0).setup("T0=KH; T3=2S KS");
  EXPECT_TRUE(rules::fnTopRanksSumIs91(ctx));
  table.setup("T3=KS 2S");
  EXPECT_FALSE(rules::fnTopRanksSumIs91(ctx));
  table.piles(0, 0, 0);
  EXPECT_FALSE(rules::fnTopRanksSumIs91(ctx));
}

TEST_F(WonTestsTest, NinetyOneIsAnnouncedOncePerGameAndOnlyToASink) {
  table.piles(0, 7, 0).setup("T0=KH; T1=KD; T2=KC; T3=KS; T4=KH2; T5=KD2; T6=KC2");
  rules::resetNinetyOneNotice();
  EXPECT_TRUE(rules::fnTopRanksSumIs91Announced(ctx, host));  // no sink: a loop asks, nothing shown
  EXPECT_TRUE(host.calls.empty());
  ctx.messages = &sink;
  EXPECT_TRUE(rules::fnTopRanksSumIs91Announced(ctx, host));  // the won test
  EXPECT_TRUE(rules::fnTopRanksSumIs91Announced(ctx, host));  // the score update
  EXPECT_EQ(sink.shown, (std::vector<std::string>{"Your sequence is equal to 91.\rThe game is won."}));
  EXPECT_EQ(sink.captions, (std::vector<std::string>{"Game won"}));
  EXPECT_EQ(host.calls, (std::vector<std::string>{"updateMainWindows"}));
  rules::resetNinetyOneNotice();  // a new game
  EXPECT_TRUE(rules::fnTopRanksSumIs91Announced(ctx, host));
  EXPECT_EQ(sink.shown.size(), 2u);
  table.setup("T0=QH");
  EXPECT_FALSE(rules::fnTopRanksSumIs91Announced(ctx, host));
  EXPECT_EQ(sink.shown.size(), 2u);
  rules::resetNinetyOneNotice();
}

TEST_F(WonTestsTest, SuitRunScores) {
  struct Case {
    std::vector<const char*> rows;
    int score;
  };
  const Case cases[] = {
      {{}, -32},
      {{"AH 2H 3H"}, -32 + 10 + 5},
      {{"AH 2H 3H -- 4H"}, -17},                          // a gap ends the run
      {{"AH 2H 3C 4H"}, -22},                             // so does a card of another suit
      {{"AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH"}, -32 + 10 + 5 * 10},  // the Queen closes: no King
      {{"AH 2H", "3H 4H"}, -32 + 10 + 5 * 2},             // a run goes on into the next row
      {{"AS 2S AH 2H 3H"}, -32 + 10 + 10 + 5},            // a new Ace starts a new run
      // The walk goes on over row 0: the run of the last row continues there. The card after
      // an Ace counts 10 wherever the Ace lies, so a run closing the ring scores as any other.
      {{"2H 3H 5C", "9C", "KD AH"}, -32 + 10 + 5},
      {{"3H 4H", "AH 2H"}, -32 + 10 + 5 + 5},             // row 0 continues the last row's run
      // A finished ring whose last place holds an Ace reaches the full score, as one that does not.
      {{"2H 3H 4H 5H 6H 7H 8H 9H TH JH QH", "AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS AH"}, -32 + 2 * 60},
      {{"AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH", "AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS"}, -32 + 2 * 60},
      {{"2H AC 2C", "AH"}, -32 + 10 + 10},                // and the wrapped walk stops at an Ace
  };
  for (const Case& c : cases) {
    model::resetGameModel();
    table.piles(0, static_cast<int>(c.rows.size()), 0);
    for (size_t r = 0; r < c.rows.size(); ++r) table.tableau(static_cast<int>(r), c.rows[r]);
    EXPECT_EQ(rules::fnSuitRunsScore(ctx), c.score) << (c.rows.empty() ? "(empty)" : c.rows[0]);
  }
}

TEST_F(WonTestsTest, SpaceChecksBeforeADeal) {
  ctx.messages = &sink;
  table.piles(0, 4, 0).setup("T0=AH; T1=2H; T2=3H");
  EXPECT_TRUE(rules::fnSpacesFilledBeforeReserveDeal(ctx)) << "the last pile may be empty";
  EXPECT_TRUE(rules::fnAnyTableauEmpty(ctx));
  table.setup("T1=");
  EXPECT_FALSE(rules::fnSpacesFilledBeforeReserveDeal(ctx));
  EXPECT_EQ(sink.shown, (std::vector<std::string>{std::string(rules::kFillReserveSpacesMessage)}));
  table.setup("T1=2H; T3=4H");
  EXPECT_FALSE(rules::fnAnyTableauEmpty(ctx));
}

TEST_F(WonTestsTest, AllTableauFaceUpAndLinesOccupied) {
  table.piles(0, 3, 0).setup("T0=AH 2H; T2=-- 5C");
  EXPECT_TRUE(rules::fnAllTableauFaceUp(ctx));
  model::fnSetFaceFlag(rulestest::card("AH"), "0");
  EXPECT_FALSE(rules::fnAllTableauFaceUp(ctx));
  const model::StringList lines{"001", "", "002"};
  EXPECT_TRUE(rules::fnAllLinesOccupied(lines, 0, 0));
  EXPECT_FALSE(rules::fnAllLinesOccupied(lines, 0, 2));
  EXPECT_TRUE(rules::fnAllLinesOccupied(lines, 2, 1));
  EXPECT_FALSE(rules::fnAllLinesOccupied(lines, 2, 3)) << "a line outside the list";
}

// Family 60: first row tableau 0-12, second row 13-21. Each stored position is one move of the
// recording host; the stock shrinks by one card per deal.
class StalledPositionTest : public WonTestsTest {
 protected:
  void SetUp() override {
    WonTestsTest::SetUp();
    ctx.messages = &sink;
    table.piles(0, 22, 0);
    for (int i = 0; i < 13; ++i) table.tableau(i, "KS");
    table.stock("AH 2H 3H 4H 5H 6H");
  }
  // Stores the table as it is, then deals stock cards to the waste.
  void deal(int cards = 1) {
    host.pushUndoState(true, true);
    std::string& stock = model::PileLists().stock[0];
    const size_t keep = stock.size() - 3 * static_cast<size_t>(cards);
    model::PileLists().stock[1] += stock.substr(keep);
    stock.resize(keep);
  }
  void store() { host.pushUndoState(true, true); }
};

TEST_F(StalledPositionTest, NeverRefusesBeforeThreeStoredPositionsOrWithAFullFirstRow) {
  table.setup("T4=; T13=9C");
  deal();
  deal();
  EXPECT_TRUE(rules::fnCheckStalledPosition(ctx, host)) << "two positions stored";
  deal();
  table.setup("T4=KH");
  EXPECT_TRUE(rules::fnCheckStalledPosition(ctx, host)) << "the first row is full";
  EXPECT_TRUE(sink.shown.empty());
}

TEST_F(StalledPositionTest, RefusesDealingOnWhileTheCardsAtHandCouldFillTheVacancies) {
  table.setup("T4=");  // a vacancy before every deal
  deal();
  deal();
  deal();
  table.setup("T13=9C");  // one card in the second row, one vacancy
  EXPECT_FALSE(rules::fnCheckStalledPosition(ctx, host));
  EXPECT_EQ(sink.shown, (std::vector<std::string>{"Fill all the vacancies in the 2nd row."}));
  // Two vacancies and the three waste cards plus the second row's one: still refused.
  table.setup("T5=");
  EXPECT_FALSE(rules::fnCheckStalledPosition(ctx, host));
}

TEST_F(StalledPositionTest, AllowsTheDealWhenTooFewCardsAreAtHand) {
  for (int i = 0; i < 5; ++i) table.tableau(i, "");  // five vacancies
  deal();
  deal();
  deal();  // three waste cards, an empty second row
  EXPECT_TRUE(rules::fnCheckStalledPosition(ctx, host));
  EXPECT_TRUE(sink.shown.empty());
}

TEST_F(StalledPositionTest, AllowsTheDealWhenTheLastMoveDealtNothing) {
  table.setup("T4=");
  deal();
  deal();
  store();  // a move on the table
  EXPECT_TRUE(rules::fnCheckStalledPosition(ctx, host));
}

TEST_F(StalledPositionTest, CountsTheDealsSinceTheFirstRowWasLastFull) {
  store();
  table.setup("T4=");  // the player empties a first-row pile
  deal();
  store();  // moves that deal nothing do not break the run of deals
  deal();
  EXPECT_FALSE(rules::fnCheckStalledPosition(ctx, host));
}

TEST_F(StalledPositionTest, ADealOfSeveralCardsBreaksTheRun) {
  store();
  table.setup("T4=");
  deal(2);
  deal();
  EXPECT_TRUE(rules::fnCheckStalledPosition(ctx, host));
  EXPECT_TRUE(sink.shown.empty());
}

}  // namespace
