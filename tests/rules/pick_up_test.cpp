#include "rules/pick_up.h"

#include <gtest/gtest.h>

#include "model/cards.h"
#include "rules/table_builder.h"
#include "support/recording_family_host.h"

namespace {

using rules::PickUp;
using rulestest::card;
using rulestest::RulesTest;

class PickUpTest : public RulesTest {
 protected:
  PickUp answer(std::string_view name, bool toEmptyPile = false) {
    return rules::pickUpAnswer(ctx, card(name), toEmptyPile);
  }
  rules::RuleContext ctx;
  testsupport::RecordingFamilyHost host;
};

// Four tableau piles and two reserves; pile 1 holds a run of five under the King of spades.
constexpr const char* kBase = "r382=4; r383=4; r384=2; T0=KS QH JC TD 9S; T1=5H 4C 3D; R1=8C";

TEST_F(PickUpTest, RulesByTheSizeOfTheGroup) {
  const PickUp A = PickUp::Allowed, N = PickUp::Refused;
  struct Case {
    int rule;
    const char* setup;  // after kBase
    const char* card;
    bool toEmptyPile;
    PickUp expected;
  };
  const Case cases[] = {
      // Free cells and free piles: R empty reserves, E empty tableau piles (here R = 1, E = 2).
      {-5, "", "QH", false, A},                 // 4 <= R + E + 1
      {-5, "", "QH", true, N},                  // 4 > R + E onto an empty pile
      {-5, "", "JC", true, A},
      {-5, "T2=2C; T3=2D", "TD", false, A},     // E = 0: R + 1 = 2
      {-5, "T2=2C; T3=2D", "JC", false, N},
      {-5, "T2=2C; T3=2D; R0=2S", "TD", false, N},  // no free cell either: single cards only
      {-6, "T2=2C; T3=2D", "TD", false, A},     // E = 0: R + 1
      {-6, "T2=2C; T3=2D", "JC", false, N},
      {-6, "", "JC", false, A},                 // R + E = 3, with no extra card
      {-6, "", "QH", false, N},
      {-7, "", "TD", false, A},                 // other negative rules: max(E, 1)
      {-7, "", "JC", false, N},
      {-9, "T2=2C; T3=2D", "TD", false, N},
      {-9, "T2=2C; T3=2D", "9S", false, A},
      // A number: at most that many cards.
      {0, "", "9S", false, N},
      {1, "", "9S", false, A},
      {1, "", "TD", false, N},
      {3, "", "JC", false, A},
      {3, "", "QH", false, N},
      {-1, "", "KS", false, A},
      {-19, "", "KS", false, A},
      // Led by a King, or single.
      {-12, "", "KS", false, A},
      {-12, "", "QH", false, N},
      {-12, "", "9S", false, A},
      // The top card or the whole pile, on the tableau only.
      {-13, "", "3D", false, A},
      {-13, "", "4C", false, N},
      {-13, "", "5H", false, A},
      {-13, "", "8C", false, N},
      // At an open end of a row of holes.
      {-16, "T2=-- -- QD QC", "QD", false, A},
      {-16, "T2=-- -- QD QC", "QC", false, A},
      {-16, "T2=QD -- 5C -- QC", "5C", false, N},
      {-16, "T2=QD -- 5C -- QC", "QD", false, A},
      {-16, "", "8C", false, N},                // a reserve card has no row
      // Single cards; a group would be the Draw.
      {-17, "", "9S", false, A},
      {-17, "", "TD", false, PickUp::DrawDue},
      // Three rows of twelve: a pile only when nothing lies after it in its column (i + 12, i + 24).
      {-18, "r383=36; T2=QC", "QC", false, PickUp::Allowed},
      {-18, "r383=36; T2=QC; T14=JD", "QC", false, PickUp::Refused},
      {-18, "r383=36; T2=QC; T26=JD", "QC", false, PickUp::Refused},
      {-18, "r383=36; T14=QC; T26=JD", "QC", false, PickUp::Refused},
      {-18, "r383=36; T14=QC; T26=JD", "JD", false, PickUp::Allowed},
      // Groups only off piles fanned down (kind 1); single cards from the tableau.
      {-20, "r3=1", "QH", false, A},
      {-20, "r3=2", "QH", false, N},
      {-20, "r3=2", "9S", false, A},
      {-20, "r3=11; r6=2", "QH", false, A},     // mixed layout: piles 1-5 fan down
      {-20, "r3=11; r6=2; r383=6; T5=8H 7S", "8H", false, N},  // piles 6-10 fan right
      {-20, "r3=11; r6=2; r383=6; T5=8H 7S", "7S", false, A},
      {-20, "r3=1", "8C", false, N},            // never off the tableau
  };
  for (const Case& c : cases) {
    model::resetGameModel();
    table.setup(kBase).setup(c.setup).rule(14, c.rule);
    EXPECT_EQ(answer(c.card, c.toEmptyPile), c.expected)
        << "rule " << c.rule << " " << c.setup << " card " << c.card << (c.toEmptyPile ? " to an empty pile" : "");
  }
}

TEST_F(PickUpTest, OuterPilesEmptyByHalfRowsAndReserveGroups) {
  struct Case {
    const char* setup;
    const char* card;
    bool expected;
  };
  const Case cases[] = {
      {"T3=5H", "5H", true},                       // index 3 with 0-2 empty
      {"T3=5H; T0=KS", "5H", false},
      {"T3=5H; T4=KS", "5H", true},                // the other side does not matter
      {"T0=5H; T1=KS", "5H", true},                // the outermost pile
      {"T5=5H", "5H", true},                       // right half: 6-9 empty
      {"T5=5H; T9=KS", "5H", false},
      {"T5=5H; T4=KS", "5H", true},
      {"T13=5H; T10=KS", "5H", false},             // second group of ten
      {"T13=5H; T9=KS", "5H", true},
      {"T37=5H; T39=KS", "5H", false},
      {"R6=5H", "5H", true},                       // reserve 7: 8-10 empty
      {"R6=5H; R9=KS", "5H", false},
      {"R6=5H; R5=KS", "5H", true},
      {"R3=5H; R0=KS", "5H", false},               // reserve 4: 1-3 empty
      {"R0=5H; R1=KS", "5H", true},                // reserves 1 and 10 are always free
      {"R9=5H; R8=KS", "5H", true},
      {"W=5H; T0=KS", "5H", true},                 // anywhere else
  };
  for (const Case& c : cases) {
    model::resetGameModel();
    table.piles(16, 40, 16).setup(c.setup);
    EXPECT_EQ(rules::fnOuterPilesEmpty(ctx, card(c.card)), c.expected) << c.setup;
    table.rule(14, rules::PickUpRule::OuterPilesEmpty);
    EXPECT_EQ(answer(c.card) == PickUp::Allowed, c.expected) << c.setup;
  }
}

TEST_F(PickUpTest, RunLengthAndTheLastPickedCard) {
  table.setup(kBase).setup("W=2H").rule(14, -1);
  EXPECT_EQ(rules::fnRunLength(ctx, card("QH")), 4);
  EXPECT_EQ(rules::fnRunLength(ctx, card("9S")), 1);
  EXPECT_EQ(rules::fnRunLength(ctx, card("2H")), 0);  // the waste holds no run
  EXPECT_EQ(rules::fnRunLength(ctx, 0), 0);
  // Every pick-up test records the top card of the run, allowed or not.
  EXPECT_TRUE(rules::fnCanPickUp(ctx, card("QH"), false, host));
  EXPECT_EQ(model::MainGame().slot(model::Slot::LastPickedCard), card("9S"));
  table.rule(14, 0);
  EXPECT_FALSE(rules::fnCanPickUp(ctx, card("2H"), false, host));
  EXPECT_EQ(model::MainGame().slot(model::Slot::LastPickedCard), card("2H"));
  EXPECT_FALSE(rules::fnCanPickUp(ctx, card("4C"), false, host));
  EXPECT_EQ(model::MainGame().slot(model::Slot::LastPickedCard), card("3D"));
}

class DrawTest : public PickUpTest {
 protected:
  void SetUp() override {
    PickUpTest::SetUp();
    table.setup(kBase).rule(14, rules::PickUpRule::SingleOrDraw).slot(model::Slot::PassNumber, 3);
    host.cardX = 100;
    host.cardY = 300;
  }
  std::string pile0() const { return model::PileLists().tableau[0]; }
};

TEST_F(DrawTest, OnlyAfterTheLastRedeal) {
  table.slot(model::Slot::PassNumber, 2);
  EXPECT_FALSE(rules::fnCanPickUp(ctx, card("QH"), false, host));
  EXPECT_EQ(host.messages, (std::vector<std::string>{"The Draw is allowed after the last Redeal."}));
  EXPECT_TRUE(host.callsStartingWith("executeMove").empty());
  EXPECT_EQ(pile0(), rulestest::cards("KS QH JC TD 9S"));
}

TEST_F(DrawTest, PullsTheCardToTheTopAsOneMarkedMove) {
  EXPECT_FALSE(rules::fnCanPickUp(ctx, card("QH"), false, host)) << "the drag does not start";
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(host.callsStartingWith("executeMove"), (std::vector<std::string>{"executeMove 12 Fila01"}));
  EXPECT_EQ(pile0(), rulestest::cards("KS JC TD 9S QH"));
  EXPECT_EQ(model::MainGame().slot(model::Slot::SpecialSums), 1);
  EXPECT_EQ(host.journalCodeCount(1, rules::kDrawJournalCode), 1);
  // It flies from its place under three cards to the pile's new top, and the pile is redrawn.
  EXPECT_EQ(host.callsStartingWith("flight"), (std::vector<std::string>{"flight 12 100,240 -> 100,300"}));
  EXPECT_EQ(host.callsStartingWith("redrawPile"), (std::vector<std::string>{"redrawPile Fila01"}));
  // Now it lies on top and goes alone.
  EXPECT_TRUE(rules::fnCanPickUp(ctx, card("QH"), false, host));
}

TEST_F(DrawTest, OncePerGameUntilUndone) {
  rules::fnCanPickUp(ctx, card("QH"), false, host);
  EXPECT_FALSE(rules::fnCanPickUp(ctx, card("JC"), false, host));
  EXPECT_EQ(host.messages, (std::vector<std::string>{"Only one Draw is permitted."}));
  EXPECT_EQ(host.callsStartingWith("executeMove").size(), 1u);
  EXPECT_EQ(pile0(), rulestest::cards("KS JC TD 9S QH"));

  // Undoing the marked move clears the mark: the Draw may be made again.
  ASSERT_TRUE(host.undo());
  EXPECT_EQ(pile0(), rulestest::cards("KS QH JC TD 9S"));
  EXPECT_EQ(model::MainGame().slot(model::Slot::SpecialSums), 0);
  EXPECT_FALSE(rules::fnCanPickUp(ctx, card("JC"), false, host));
  EXPECT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(pile0(), rulestest::cards("KS QH TD 9S JC"));
  EXPECT_EQ(model::MainGame().slot(model::Slot::SpecialSums), 1);
}

TEST_F(DrawTest, RefusedSilentlyInADemoAndOffTheTableau) {
  table.setup("R0=8D 7S");
  EXPECT_FALSE(rules::fnCanPickUp(ctx, card("8D"), false, host));
  table.slot(model::Slot::DemoMode, 3);
  EXPECT_FALSE(rules::fnCanPickUp(ctx, card("QH"), false, host));
  table.slot(model::Slot::DemoMode, 0).slot(model::Slot::PassNumber, 1);
  table.slot(model::Slot::DemoMode, 1);
  EXPECT_FALSE(rules::fnCanPickUp(ctx, card("QH"), false, host));
  EXPECT_TRUE(host.calls.empty());
  EXPECT_EQ(model::MainGame().slot(model::Slot::SpecialSums), 0);
}

TEST_F(DrawTest, AMoveTheEngineRefusesLeavesNoMark) {
  host.moveAnswer = false;
  EXPECT_FALSE(rules::fnPerformDraw(ctx, card("QH"), host));
  EXPECT_EQ(pile0(), rulestest::cards("KS QH JC TD 9S"));
  EXPECT_EQ(model::MainGame().slot(model::Slot::SpecialSums), 0);
  EXPECT_TRUE(host.callsStartingWith("journalMark").empty());
  EXPECT_TRUE(host.callsStartingWith("flight").empty());
}

TEST_F(PickUpTest, GroupsMoveByTheirPilesBuild) {
  // Piles 1 and 2 build down in alternating colours.
  table.piles(4, 4, 0).setup("r215=3; r216=3; r175=0; r176=0; T0=9H 8C 7D; T1=9H2 8D2 7H2; T2=5S 4S 3S");
  struct Case {
    int groupRule;
    const char* card;
    int pile;
    bool expected;
  };
  const Case cases[] = {
      {1, "9H", 0, true},  {1, "9H2", 1, false}, {1, "8D2", 1, false}, {1, "7H2", 1, true},  // one card
      {1, "5S", 1, false},                        // judged by the rules of the pile given
      {10, "5S", 0, true}, {10, "9H", 0, false},  // same suit
      {11, "9H2", 0, true}, {11, "9H", 0, false}, // same colour
      {0, "9H2", 1, true}, {5, "9H2", 1, true},   // no test
  };
  for (const Case& c : cases) {
    table.rule(2, c.groupRule);
    EXPECT_EQ(rules::fnIsMovableSequence(ctx, card(c.card), c.pile), c.expected)
        << "rule " << c.groupRule << " card " << c.card << " pile " << c.pile;
  }
}

TEST_F(PickUpTest, GroupsMoveOnlyInTheLastPassUnderRule12) {
  table.piles(4, 4, 0).setup("r2=12; T0=9H 8C 7D");
  table.slot(model::Slot::PassNumber, 1);
  EXPECT_FALSE(rules::fnIsMovableSequence(ctx, card("9H"), 0));
  EXPECT_TRUE(rules::fnIsMovableSequence(ctx, card("7D"), 0));
  table.slot(model::Slot::PassNumber, 3);
  EXPECT_TRUE(rules::fnIsMovableSequence(ctx, card("9H"), 0));
}

TEST_F(PickUpTest, QuestionsChangeNothing) {
  table.setup(kBase).setup("W=2H; T2=-- 7C --; S=3S; F0=AH");
  const model::GameModel before = model::gameModel();
  for (int rule = -22; rule <= 6; ++rule) {
    for (int groupRule : {0, 1, 10, 11, 12}) {
      table.rule(14, rule).rule(2, groupRule);
      for (int c = -1; c <= model::kLastCard + 1; ++c) {
        rules::pickUpAnswer(ctx, c, false);
        rules::pickUpAnswer(ctx, c, true);
        for (int pile : {-1, 0, 3, 39, 40}) rules::fnIsMovableSequence(ctx, c, pile);
        rules::fnOuterPilesEmpty(ctx, c);
        rules::fnRunLength(ctx, c);
      }
    }
  }
  table.rule(14, before.ruleTable[14]).rule(2, before.ruleTable[2]);
  EXPECT_EQ(model::PileLists().tableau, before.pileLists.tableau);
  EXPECT_EQ(model::PileLists().stock, before.pileLists.stock);
  EXPECT_EQ(model::CardRecordList(), before.cardRecordList);
  EXPECT_EQ(model::MainGame().Slots, before.mainGame.Slots);
}

}  // namespace
