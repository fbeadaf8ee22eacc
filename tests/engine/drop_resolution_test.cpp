#include "engine/drop_resolution.h"

#include <gtest/gtest.h>

#include "engine/drag_state.h"
#include "support/input_table_fixture.h"
#include "table/card_metrics.h"

namespace engine {
namespace {

using testsupport::InputTableTest;
using DropTest = InputTableTest;
using model::PileKind::Foundation;
using model::PileKind::Reserve;
using model::PileKind::Tableau;
using model::PileKind::Waste;

constexpr int kW = table::kDefaultCardWidth, kH = table::kDefaultCardHeight;

std::vector<DropTarget> candidates(int left, int top) {
  std::vector<DropTarget> targets;
  fnDropCandidates(left, top, left + kW, top + kH, targets);
  return targets;
}

TEST_F(DropTest, CandidatesRankByAreaThenKindThenIndex) {
  // Foundation 1 lies at (390, 10) and tableau pile 4 at (280, 150): a card at y 80 reaches 26
  // rows into both, so the areas tie wherever the columns overlap alike.
  model::MainGame().SetFoundationX(1, 280);
  EXPECT_EQ(candidates(280, 80).front(), (DropTarget{Foundation, 1})) << "a tie goes to the foundation";
  // Lower, the tableau pile gets the larger share.
  EXPECT_EQ(candidates(280, 100).front(), (DropTarget{Tableau, 3}));
  // The reserve beats a tableau pile of the same area: a card at x 40 reaches 41 columns into
  // pile 1 (x 10) and into a reserve at x 70.
  model::MainGame().SetReserveX(0, 70);
  model::MainGame().SetReserveY(0, 150);
  const std::vector<DropTarget> tied = candidates(40, 150);
  ASSERT_EQ(tied.size(), 3u);
  EXPECT_EQ(tied[0], (DropTarget{Reserve, 0}));
  EXPECT_EQ(tied[1], (DropTarget{Tableau, 0}));
  EXPECT_EQ(tied[2], (DropTarget{Tableau, 1}));
  // The larger index first among equals.
  model::TableauX()[0] = 100;
  model::TableauY()[0] = 150;
  model::TableauX()[1] = 100;
  EXPECT_EQ(candidates(100, 150).front(), (DropTarget{Tableau, 1}));
}

TEST_F(DropTest, AtMostFourCandidatesAndTheWasteOnlyWhenShown) {
  // Every pile stacked at one place.
  model::TMainGame& game = model::MainGame();
  for (int i = 0; i < 4; ++i) {
    game.SetFoundationX(i, 500);
    game.SetFoundationY(i, 500);
    model::TableauX()[static_cast<size_t>(i)] = 500;
    model::TableauY()[static_cast<size_t>(i)] = 500;
  }
  std::vector<DropTarget> targets;
  ASSERT_TRUE(fnDropCandidates(500, 500, 500 + kW, 500 + kH, targets));
  ASSERT_EQ(targets.size(), 4u);
  for (const DropTarget& t : targets) EXPECT_EQ(t.kind, Foundation);

  EXPECT_TRUE(rankDropCandidates(100, 10, 100 + kW, 10 + kH).front().target.kind == Waste);
  setRule(DropRule::WasteNoDrop, 4);
  for (const DropCandidate& c : rankDropCandidates(100, 10, 100 + kW, 10 + kH)) EXPECT_NE(c.target.kind, Waste);
}

TEST_F(DropTest, ARunOverlappingNothingAsksNoRule) {
  setTableau(0, {52, 12, 51});
  setDragHeight(kH + kUpStep);
  EXPECT_FALSE(fnDropCard(12, 5000, 5000, 5000 + kW, 5000 + kH + kUpStep, DropOptions{}));
  EXPECT_EQ(rules_.questions, 0);
  EXPECT_TRUE(services_.calls.empty());
}

TEST_F(DropTest, ACardDroppedBackOnItsOwnPileIsRefused) {
  rules_.acceptAll = true;
  setTableau(0, {52, 12});
  // The pick-up notes the run's top card; a drop whose target pile ends in that card is its own.
  model::MainGame().slot(model::Slot::LastPickedCard) = 12;
  EXPECT_FALSE(fnCanDropOnTableau(model::PileLists().tableau, 0, 12));
  EXPECT_TRUE(fnCanDropOnTableau(model::PileLists().tableau, 1, 12));
  const int y = tableauTopY(2);
  EXPECT_FALSE(fnDropCard(12, tableauX(0), y, tableauX(0) + kW, y + kH, DropOptions{}, {Tableau, 0}));
  EXPECT_TRUE(services_.calls.empty());
}

TEST_F(DropTest, TheFirstAcceptingCandidateReceivesTheCardThroughTheExecutor) {
  setTableau(0, {40});           // Ace of spades on pile 1
  setTableau(1, {13});           // King of hearts on pile 2
  setFoundation(0, {});
  // Dropped half over foundation 1 and half over... nothing else: the Ace goes home.
  EXPECT_TRUE(fnDropCard(40, foundationX(0), 20, foundationX(0) + kW, 20 + kH, DropOptions{}));
  EXPECT_EQ(services_.calls, (std::vector<std::string>{"move 40 Dest1"}));
  EXPECT_EQ(foundation(0), "040");
  EXPECT_EQ(model::MainGame().slot(model::Slot::StatisticsDue), 1);
  // An automatic drop takes the autoplay word and leaves the game-counts state alone.
  model::MainGame().slot(model::Slot::StatisticsDue) = -1;
  setTableau(2, {41});
  DropOptions automatic;
  automatic.toAutoplay = true;
  EXPECT_TRUE(fnDropCard(41, foundationX(0), 10, foundationX(0) + kW, 10 + kH, automatic, {Foundation, 0}));
  EXPECT_EQ(services_.calls.back(), "move 41 Dest_Autoplay1");
  EXPECT_EQ(model::MainGame().slot(model::Slot::StatisticsDue), -1);
}

TEST_F(DropTest, Family23RedrawsItsCounterAfterADropThatMoved) {
  setRule(54, 23);
  setTableau(0, {40});
  setWaste({5, 6});
  setFoundation(0, {});
  EXPECT_TRUE(fnDropCard(40, foundationX(0), 20, foundationX(0) + kW, 20 + kH, DropOptions{}));
  // No move from the waste yet in this round of twenty: two waste cards left to play.
  EXPECT_EQ(host_.calls.back(), "counter 18/20");
}

TEST_F(DropTest, TheOpeningMoveMustGoFromTheTableauToAFoundation) {
  setRule(DropRule::OpeningMoveRule, 1);
  rules_.acceptAll = true;
  setWaste({1});
  setTableau(0, {2});
  setTableau(1, {3});
  // A waste card may not move at all; a tableau card only home.
  EXPECT_FALSE(fnDropCard(1, foundationX(0), 10, foundationX(0) + kW, 10 + kH, DropOptions{}));
  EXPECT_FALSE(fnDropCard(2, tableauX(1), tableauTopY(1), tableauX(1) + kW, tableauTopY(1) + kH, DropOptions{}));
  EXPECT_TRUE(fnDropCard(2, foundationX(0), 10, foundationX(0) + kW, 10 + kH, DropOptions{}));
  // Once a move is made, everything is open.
  model::MainGame().slot(model::Slot::FillPhase) = 1;
  EXPECT_TRUE(fnDropCard(1, foundationX(1), 10, foundationX(1) + kW, 10 + kH, DropOptions{}));
}

TEST_F(DropTest, TableauBuildingWaitsForAnEmptyStock) {
  setRule(DropRule::TableauBuild, 129);
  setStock({30});
  setTableau(0, {13});
  setTableau(1, {51});
  const int y = tableauTopY(1);
  bool returned = false;
  EXPECT_FALSE(fnDropCard(51, tableauX(0), y, tableauX(0) + kW, y + kH, DropOptions{}, {}, &returned));
  EXPECT_TRUE(returned);
  ASSERT_EQ(notifier_.entries.size(), 1u);
  EXPECT_EQ(notifier_.entries[0].text, kTableauAfterStockMessage);
  EXPECT_EQ(host_.callsStartingWith("redraw Fila2").size(), 1u) << "the card went back once";
  model::PileLists().stock[0].clear();
  EXPECT_TRUE(fnDropCard(51, tableauX(0), y, tableauX(0) + kW, y + kH, DropOptions{}, {}, &returned));
}

TEST_F(DropTest, FoundationDropsTakeSingleCardsUpToTheFullCount) {
  rules_.acceptAll = true;
  EXPECT_TRUE(fnCanDropOnFoundation(model::PileLists().foundations, 0, 1));
  setDragHeight(kH + kUpStep);
  EXPECT_FALSE(fnCanDropOnFoundation(model::PileLists().foundations, 0, 1)) << "a run never goes up";
  setDragHeight(kH);

  auto pileOfCount = [](int n) { return std::string(static_cast<size_t>(3 * n), '0').replace(0, 3, "001"); };
  model::StringList& foundations = model::PileLists().foundations;
  foundations[0] = pileOfCount(13);
  EXPECT_FALSE(fnCanDropOnFoundation(foundations, 0, 2)) << "full at [34] cards";
  // Build code 20 ignores the limit and takes the 52nd card, not the 53rd.
  setRule(DropRule::FoundationBuild, 20);
  foundations[0] = pileOfCount(51);
  EXPECT_TRUE(fnCanDropOnFoundation(foundations, 0, 2));
  foundations[0] = pileOfCount(52);
  EXPECT_FALSE(fnCanDropOnFoundation(foundations, 0, 2));
  // Code 10: a Queen onto the empty foundation only.
  setRule(DropRule::FoundationBuild, 10);
  foundations[0].clear();
  EXPECT_TRUE(fnCanDropOnFoundation(foundations, 0, 12));
  EXPECT_FALSE(fnCanDropOnFoundation(foundations, 0, 11));
  foundations[0] = "012";
  EXPECT_FALSE(fnCanDropOnFoundation(foundations, 0, 25));
}

TEST_F(DropTest, ReserveDropsFollowTheReserveBuildCode) {
  struct Case {
    int code;
    std::vector<int> reserve;
    int card;
    bool single;
    bool expected;
    const char* why;
  };
  const std::vector<Case> cases = {
      {4, {}, 1, true, false, "never"},
      {12, {5, 6}, 7, false, true, "always"},
      {0, {}, 7, true, true, "any other code: one card on an empty reserve"},
      {0, {3}, 7, true, false, "any other code: not on a card"},
      {0, {}, 7, false, false, "any other code: not a run"},
      {88, {}, 11, true, true, "a Jack"},
      {89, {}, 11, true, false, "a Queen only"},
      {90, {}, 13, true, true, "a King"},
      {9, {}, 25, true, true, "a face card"},
      {9, {}, 10, true, false, "not a ten"},
      {107, {}, 1, true, true, "an Ace on the empty reserve"},
      {107, {27}, 1, true, true, "an Ace on a card of the other colour"},
      {107, {14}, 1, true, false, "not on a card of its own colour"},
      {107, {}, 2, true, false, "only Aces"},
      {145, {5}, 6, true, true, "one rank up in suit"},
      {145, {5}, 19, true, false, "not another suit"},
      {145, {}, 9, true, true, "anything on the empty reserve"},
      {8, {}, 13, true, true, "a single King"},
      {8, {}, 12, true, false, "Kings only"},
  };
  for (const Case& c : cases) {
    setRule(DropRule::ReserveBuild + 1, c.code);
    setReserve(1, c.reserve);
    setDragHeight(c.single ? kH : kH + kUpStep);
    EXPECT_EQ(fnCanDropOnPile(c.card, "Appogg02"), c.expected) << c.code << ": " << c.why;
  }
}

TEST_F(DropTest, ReserveCodesThatAskWhereTheCardComesFrom) {
  setRule(DropRule::ReserveBuild, 154);
  setTableau(0, {7});
  setWaste({8});
  EXPECT_FALSE(fnCanDropOnPile(7, "Appogg1")) << "not from the tableau";
  for (const int pass : {1, 2}) {
    model::MainGame().slot(model::Slot::PassNumber) = static_cast<int16_t>(pass);
    EXPECT_TRUE(fnCanDropOnPile(8, "Appogg1")) << pass;
  }
  model::MainGame().slot(model::Slot::PassNumber) = 3;
  EXPECT_FALSE(fnCanDropOnPile(8, "Appogg1")) << "refused from the third pass on";

  setRule(DropRule::ReserveBuild, 85);
  EXPECT_TRUE(fnCanDropOnPile(8, "Appogg1"));
  EXPECT_FALSE(fnCanDropOnPile(7, "Appogg1"));

  // 146: after the once-per-game action, with the stock out, from the waste onto an empty reserve.
  setRule(DropRule::ReserveBuild, 146);
  EXPECT_FALSE(fnCanDropOnPile(8, "Appogg1"));
  services_.journalMark(4);
  EXPECT_TRUE(fnCanDropOnPile(8, "Appogg1"));
  setStock({9});
  EXPECT_FALSE(fnCanDropOnPile(8, "Appogg1"));
}

TEST_F(DropTest, TableauDropsRefuseFaceDownTopsLongPilesAndIllFittingRuns) {
  setTableau(0, {-12});
  EXPECT_FALSE(fnCanDropOnPile(50, "Fila1")) << "a face-down top card";
  setTableau(0, {12});
  EXPECT_TRUE(fnCanDropOnPile(50, "Fila1"));
  setRule(DropRule::TableauMaxCards, 1);
  EXPECT_FALSE(fnCanDropOnPile(50, "Fila1")) << "the pile's length limit";
  setRule(DropRule::TableauMaxCards, -1);

  // A run whose group rule holds still needs the placement's yes: a run led by the Jack of clubs
  // goes on the Queen of hearts, not on the King of spades.
  setRule(DropRule::MoveGroupRule, 5);
  setTableau(1, {52});
  setTableau(2, {37, 10});
  setDragHeight(kH + kUpStep);
  EXPECT_FALSE(fnCanDropOnPile(37, "Fila2"));
  EXPECT_TRUE(fnCanDropOnPile(37, "Fila1"));
}

}  // namespace
}  // namespace engine
