#include "engine/suggest_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/demo.h"
#include "engine/fill_tableaus.h"
#include "support/autoplay_fixture.h"

namespace engine {
namespace {

// Cards: hearts 1-13, diamonds 14-26, clubs 27-39, spades 40-52; a negative code is face down.
constexpr int kAceHearts = 1, kTwoHearts = 2, kFiveHearts = 5, kQueenHearts = 12, kAceDiamonds = 14,
              kTwoDiamonds = 15, kJackDiamonds = 24, kJackClubs = 37, kAceSpades = 40, kKingSpades = 52;

class SuggestSearchTest : public testsupport::AutoplayTableTest {
 protected:
  void SetUp() override {
    AutoplayTableTest::SetUp();
    setRule(model::Rule::ReserveCount, 0);
    setRule(11, 1);  // the stock turns onto the waste
    setRule(24, 1);  // one card a turn
    // Autoplay is off: the search alone finds the moves.
    window_.autoplay = false;
  }
  // Two moves: the jack of clubs onto the queen of hearts, the queen of hearts onto the king.
  static void twoMoves() {
    setTableau(0, {-kFiveHearts, kJackClubs});
    setTableau(1, {kQueenHearts});
    setTableau(2, {kJackDiamonds});
    setTableau(3, {kKingSpades});
  }
  static std::string shown() { return fnShownStepText(lastShownStep()); }
  std::vector<std::string> messages() const {
    std::vector<std::string> texts;
    for (const auto& entry : notifier_.entries) texts.push_back(entry.text);
    return texts;
  }
};

TEST_F(SuggestSearchTest, TwoRequestsShowTwoDifferentMovesAndLeaveTheTable) {
  twoMoves();
  const model::StringList before = snapshot();
  ASSERT_TRUE(fnSuggestMove(false));
  EXPECT_EQ(shown(), "card 037 Fila01 > Fila02");
  EXPECT_EQ(snapshot(), before);
  ASSERT_TRUE(fnSuggestMove(false));
  EXPECT_EQ(shown(), "card 012 Fila02 > Fila04");
  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(window_.arrows.size(), 2u);
  EXPECT_EQ(model::MainGame().slot(model::Slot::DemoMode), Demo::SuggestionShown);
  EXPECT_EQ(model::MainGame().slot(model::Slot::SuggestedMoveMade), 1);

  // Nothing else is worth showing: the player is told, the memory empties, and the next request
  // starts again with the first move.
  EXPECT_FALSE(fnSuggestMove(false));
  EXPECT_EQ(messages(), std::vector<std::string>{std::string(kNoOtherMovesText)});
  EXPECT_TRUE(TriedMoves().empty());
  ASSERT_TRUE(fnSuggestMove(false));
  EXPECT_EQ(shown(), "card 037 Fila01 > Fila02");
  EXPECT_EQ(snapshot(), before);
}

TEST_F(SuggestSearchTest, StopEndsTheSuggestionAndWipesTheArrow) {
  twoMoves();
  ASSERT_TRUE(fnSuggestMove(false));
  const size_t calls = window_.calls.size();
  fnStopDemo(false);
  EXPECT_EQ(model::MainGame().slot(model::Slot::DemoMode), Demo::Off);
  // Unforced, a running demo goes on.
  model::MainGame().slot(model::Slot::DemoMode) = Demo::Runs;
  fnStopDemo(false);
  EXPECT_EQ(model::MainGame().slot(model::Slot::DemoMode), Demo::Runs);
  fnStopDemo(true);
  EXPECT_EQ(model::MainGame().slot(model::Slot::DemoMode), Demo::Off);
  EXPECT_GE(window_.calls.size(), calls);
}

TEST_F(SuggestSearchTest, NoSuggestionWithoutAGameOrWhileACardIsDragged) {
  twoMoves();
  model::MainGame().slot(model::Slot::DraggedCard) = kJackClubs;
  EXPECT_FALSE(fnSuggestMove(false));
  model::MainGame().slot(model::Slot::DraggedCard) = 0;
  model::fnSetFlag(model::Flag::GameInProgress, 0);
  EXPECT_FALSE(fnSuggestMove(false));
  EXPECT_TRUE(messages().empty());
}

TEST_F(SuggestSearchTest, TheStockComesLast) {
  setTableau(0, {kKingSpades});
  setStock({-kFiveHearts});
  const model::StringList before = snapshot();
  ASSERT_TRUE(fnSuggestMove(false));
  EXPECT_EQ(shown(), "stock");
  EXPECT_EQ(snapshot(), before);
  ASSERT_EQ(window_.arrows.size(), 1u);
  EXPECT_EQ(window_.arrows[0].fromY, window_.arrows[0].toY);
}

TEST_F(SuggestSearchTest, DemoPlaysASmallDealToTheWinTheSameWayTwice) {
  auto deal = [] {
    setTableau(0, {kTwoHearts, kAceHearts});
    setTableau(1, {kAceDiamonds});
    setTableau(2, {kAceSpades});
    setStock({-kTwoDiamonds});
  };
  deal();
  const DemoRun first = fnRunDemo({100, true});
  EXPECT_EQ(first.end, DemoEnd::GameOver);
  EXPECT_EQ(window_.gamesOver, 1);
  EXPECT_EQ(foundationCards(0), (std::vector<int>{kAceHearts, kTwoHearts}));
  EXPECT_EQ(foundationCards(1), (std::vector<int>{kAceDiamonds, kTwoDiamonds}));
  EXPECT_EQ(model::MainGame().slot(model::Slot::DemoMode), Demo::Off);
  // Each step is announced and followed by its half second.
  EXPECT_EQ(window_.descriptions.size(), static_cast<size_t>(first.steps));
  ASSERT_FALSE(first.transcript.empty());
  EXPECT_EQ(first.transcript.front(), "0001 card 001 Fila01 > Dest01 | moves 1");

  TearDown();
  SetUp();
  deal();
  const DemoRun second = fnRunDemo({100, true});
  EXPECT_EQ(second.transcript, first.transcript);
}

TEST_F(SuggestSearchTest, DemoEndsWhenNothingIsLeftToDo) {
  setTableau(0, {kKingSpades});
  setTableau(1, {kJackDiamonds});
  const DemoRun run = fnRunDemo({100, true});
  EXPECT_EQ(run.end, DemoEnd::NoMove);
  EXPECT_EQ(run.steps, 0);
  EXPECT_EQ(window_.descriptions.back(), kDemoEndText);
}

TEST_F(SuggestSearchTest, DemoOfAHoleFillingGameWithAnEmptyStockEnds) {
  // Fill kind 16 with a hole left and nothing to fill it from is no move; the demo must not
  // take it for one step after step.
  setRule(FillRule::FillKind, 16);
  setTableau(0, {kKingSpades, 0});
  setTableau(1, {kJackDiamonds});
  const DemoRun run = fnRunDemo({50, true});
  EXPECT_EQ(run.end, DemoEnd::NoMove);
}

TEST_F(SuggestSearchTest, DemoFillsAGapBeforeSendingTheWasteCardHome) {
  // A player's move fills an empty pile from the waste at once, before Autoplay sends anything
  // home; the demo fills first too, so that its transcript replays as a player's moves.
  setRule(FillRule::FillKind, 2);
  setTableau(0, {});
  setTableau(1, {kKingSpades});
  setWaste({kAceHearts});
  const DemoRun run = fnRunDemo({2, false});
  ASSERT_EQ(run.transcript.size(), 2u);
  EXPECT_EQ(run.transcript[0].substr(0, 10), "0001 fill ");
  EXPECT_EQ(run.transcript[1].substr(0, 30), "0002 card 001 Fila01 > Dest01 ");
  EXPECT_EQ(foundationCards(0), std::vector<int>{kAceHearts});
}

TEST_F(SuggestSearchTest, DemoStopsAtItsCapAndOnARepeatedState) {
  // An endless stock: the waste turns back over and over without a card moving elsewhere.
  setRule(16, -1);
  setTableau(0, {kKingSpades});
  setStock({-kFiveHearts, -kJackClubs});
  const DemoRun capped = fnRunDemo({3, false});
  EXPECT_EQ(capped.end, DemoEnd::StepCap);
  EXPECT_EQ(capped.steps, 3);

  TearDown();
  SetUp();
  setRule(16, -1);
  setTableau(0, {kKingSpades});
  setStock({-kFiveHearts, -kJackClubs});
  const DemoRun looped = fnRunDemo({100, true});
  EXPECT_EQ(looped.end, DemoEnd::Repetition);
  EXPECT_LT(looped.steps, 10);
}

TEST_F(SuggestSearchTest, DemoNeverGivesBackAPositionItHasShown) {
  // A queen that may wander over eight kings: more round trips than the thirty tried moves can
  // remember. The demo takes it round once and then has nothing new left to show.
  setRule(model::Rule::TableauCount, 8);
  const int kings[] = {kKingSpades, 13, 26, 39, 65, 78, 91, 104};
  for (int i = 0; i < 8; ++i) {
    model::TableauX()[static_cast<size_t>(i)] = static_cast<int16_t>(10 + 80 * i);
    model::TableauY()[static_cast<size_t>(i)] = static_cast<int16_t>(kTableauY);
    setRule(215 + i, 2);  // down regardless of suit
    setRule(175 + i, 0);
    setTableau(i, {kings[i]});
  }
  setTableau(0, {kKingSpades, kQueenHearts});
  const DemoRun run = fnRunDemo({200, true});
  EXPECT_NE(run.end, DemoEnd::StepCap);
  EXPECT_LE(run.steps, 8);
  EXPECT_EQ(window_.descriptions.back(), kDemoEndText);
}

}  // namespace
}  // namespace engine
