#include "model/pile_ops.h"

#include <gtest/gtest.h>

#include "model/cards.h"
#include "model/game_model.h"
#include "support/model_fixture.h"

namespace {

using namespace model;

class PileOpsTest : public testsupport::ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    RuleTable()[382] = 4;
    RuleTable()[383] = 7;
    RuleTable()[384] = 4;
  }
};

TEST_F(PileOpsTest, TakeCardFromLineInEachMode) {
  struct Row {
    const char* pile;
    int card, mode;
    bool found;
    const char* after;
  };
  const Row rows[] = {
      {"005000007", 7, TakeMode::RemoveWithHole, true, "005"},
      {"007000009", 7, TakeMode::RemoveWithHole, true, "009"},
      {"005000007", 5, TakeMode::RemoveWithHole, true, "007"},  // a hole left at the bottom goes too
      {"001002003", 2, TakeMode::RemoveWithHole, true, "001003"},
      {"007", 7, TakeMode::RemoveWithHole, true, ""},
      {"005000007", 7, TakeMode::Hole, true, "005000000"},
      {"005000007", 7, TakeMode::Remove, true, "005000"},
      {"005000007", 0, TakeMode::Remove, true, "005007"},  // card 0 finds the first hole
      {"005000007", 7, TakeMode::Find, true, "005000007"},
      {"005000007", 9, TakeMode::Remove, false, "005000007"},
      {"001002", 10, TakeMode::Remove, false, "001002"},  // no match across groups
      {"", 0, TakeMode::Remove, false, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.pile) + " card " + std::to_string(r.card) + " mode " + std::to_string(r.mode));
    StringList list{r.pile};
    EXPECT_EQ(fnTakeCardFromLine(list, 0, r.card, r.mode), r.found);
    EXPECT_EQ(list[0], r.after);
  }
  StringList list{"001"};
  EXPECT_FALSE(fnTakeCardFromLine(list, 1, 1, TakeMode::Remove));
  EXPECT_FALSE(fnTakeCardFromLine(list, -1, 1, TakeMode::Remove));
}

TEST_F(PileOpsTest, TakeCardSearchesInItsOrder) {
  TPileLists& piles = PileLists();
  // Card 9 lies on the waste and on a tableau pile: the waste loses it.
  piles.stock[1] = "009";
  piles.tableau[2] = "009";
  EXPECT_EQ(fnRemoveCard(9), PileKind::Waste);
  EXPECT_EQ(piles.stock[1], "");
  EXPECT_EQ(piles.tableau[2], "009");

  struct Row {
    StringList* list;
    int line, kind;
  };
  const Row rows[] = {
      {&piles.tableau, 6, PileKind::Tableau},       {&piles.foundations, 15, PileKind::Foundation},
      {&piles.stock, 0, PileKind::Stock},           {&piles.stock, 2, PileKind::SecondWaste},
      {&piles.reserves, 15, PileKind::Reserve},     {&piles.tableau, 7, -1},  // beyond rule 383
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.line);
    (*r.list)[static_cast<size_t>(r.line)] = "020021";
    EXPECT_EQ(fnHoleCard(20), r.kind);
    EXPECT_EQ((*r.list)[static_cast<size_t>(r.line)], r.kind == -1 ? "020021" : "000021");
    (*r.list)[static_cast<size_t>(r.line)].clear();
  }
}

TEST_F(PileOpsTest, AppendingCards) {
  StringList& tableau = PileLists().tableau;
  fnSetFaceFlag(5, "0");
  fnAppendCard(tableau, 0, 0, "1");  // a hole, no flag
  fnAppendCard(tableau, 0, 5, "1");
  fnAppendCard(tableau, 40, 6, "0");  // no such line
  EXPECT_EQ(tableau[0], "000005");
  EXPECT_FALSE(fnIsFaceDown(5));
  EXPECT_FALSE(fnIsFaceDown(6));

  fnAppendCardToPile("Fila3", 7, "");
  fnAppendCardToPile("Fila03", 8, "");
  EXPECT_EQ(tableau[2], "007008");
  fnAppendCardToPile("Dest16", 9, "");
  fnAppendCardToPile("Appogg2", 10, "");
  fnAppendCardToPile("Mazzo_Vis", 11, "");
  EXPECT_EQ(PileLists().foundations[15], "009");
  EXPECT_EQ(PileLists().reserves[1], "010");
  EXPECT_EQ(PileLists().stock[1], "011");

  // Names that address no line append nothing, yet a flag is still set.
  const TPileLists before = PileLists();
  for (const char* name : {"Mazzo", "Mazzo_Waste", "Waste", "fila3", "Fila00", "Fila41", "Fila99", "Fila",
                           "FilaXY", "Dest17", "Appogg17", "Appogg"})
    fnAppendCardToPile(name, 12, "");
  fnAppendCardToPile("Mazzo", 13, "0");
  for (int g = 0; g < 4; ++g) EXPECT_EQ(PileLists().group(g), before.group(g)) << g;
  EXPECT_TRUE(fnIsFaceDown(13));
}

TEST_F(PileOpsTest, RunsAcrossHoles) {
  TPileLists& piles = PileLists();
  piles.tableau[1] = "001000003004";
  piles.reserves[0] = "030031";
  piles.tableau[8] = "040041";  // not in play
  piles.stock[1] = "050";

  StringList run;
  fnCardRun(run, 1);
  EXPECT_EQ(run, (StringList{"001", "000", "003", "004"}));
  fnCardRun(run, 3);
  EXPECT_EQ(run, (StringList{"003", "004"}));
  fnCardRun(run, 4);
  EXPECT_EQ(run, (StringList{"004"}));
  fnCardRun(run, 30);
  EXPECT_EQ(run, (StringList{"030", "031"}));
  for (int card : {50, 40, 99}) {
    run = {"stale"};
    fnCardRun(run, card);
    EXPECT_TRUE(run.empty()) << card;
  }
  EXPECT_EQ(piles.tableau[1], "001000003004");

  run = {"stale"};
  EXPECT_TRUE(fnTakeRunFromLine(piles.tableau, 1, 3, true, run));
  EXPECT_TRUE(run.empty());
  EXPECT_EQ(piles.tableau[1], "001000");
  fnCutCardRun(30);
  EXPECT_EQ(piles.reserves[0], "");
  fnCutCardRun(40);
  EXPECT_EQ(piles.tableau[8], "040041");
}

TEST_F(PileOpsTest, TopsLongestPilesAndTrailingHoles) {
  TPileLists& piles = PileLists();
  piles.tableau[0] = "001000000";
  piles.tableau[1] = "002003";
  piles.tableau[2] = "004000";
  piles.tableau[8] = "005006007008009";  // not in play
  piles.reserves[3] = "010011";
  piles.reserves[5] = "012013014015";  // not in play
  EXPECT_EQ(fnLongestTableau(), 3);  // holes count
  EXPECT_EQ(fnLongestReserve(), 2);

  EXPECT_TRUE(fnIsPileTop(3));
  EXPECT_TRUE(fnIsPileTop(11));
  EXPECT_FALSE(fnIsPileTop(2));
  EXPECT_FALSE(fnIsPileTop(4));  // a hole lies on it
  EXPECT_FALSE(fnIsPileTop(9));
  EXPECT_FALSE(fnIsPileTop(15));

  fnTrimTableauHoles();
  EXPECT_EQ(piles.tableau[0], "001");
  EXPECT_EQ(piles.tableau[2], "004");
  piles.tableau[3] = "000000";
  piles.tableau[4] = "001000002000";
  fnTrimTableauHoles();
  EXPECT_EQ(piles.tableau[3], "");
  EXPECT_EQ(piles.tableau[4], "001000002");

  RuleTable()[383] = 0;
  RuleTable()[384] = -3;
  EXPECT_EQ(fnLongestTableau(), 0);
  EXPECT_EQ(fnLongestReserve(), 0);
}

TEST(ReorderByRanksTest, RankWalk) {
  StringList one{"007"};
  fnReorderByRanks(one);
  EXPECT_EQ(one, StringList{"007"});
  StringList four{"001", "002", "003", "004"};
  fnReorderByRanks(four);
  EXPECT_EQ(four, (StringList{"004", "001", "002", "003"}));
  // Sixteen cards keep all their members, whatever order the walk gives.
  StringList sixteen;
  for (int card = 40; card < 56; ++card) sixteen.push_back(fnCardText(card));
  StringList reordered = sixteen;
  fnReorderByRanks(reordered);
  EXPECT_NE(reordered, sixteen);
  std::sort(reordered.begin(), reordered.end());
  EXPECT_EQ(reordered, sixteen);
  StringList empty;
  fnReorderByRanks(empty);
  EXPECT_TRUE(empty.empty());
}

}  // namespace
