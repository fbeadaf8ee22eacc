#include "engine/fill_tableaus.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/move_executor.h"
#include "engine/undo.h"
#include "support/engine_fixture.h"
#include "table/empty_places.h"

namespace engine {
namespace {

using Piles = std::vector<std::pair<std::string_view, std::string_view>>;

// One fill: the rules, the table before, whether a card is placed and the table after (every pile
// not named is empty).
struct FillCase {
  const char* what;
  int kind;
  int tableau;
  int reserves;
  Piles before;
  bool placed;
  Piles after;
  std::vector<std::pair<int, int>> rules = {};
};

class FillTableausTest : public testsupport::EngineTest {
 protected:
  void lay(int tableau, int reserves, const Piles& piles) {
    startTable(4, tableau, reserves);
    for (const auto& [name, stored] : piles) setPile(name, stored);
  }
  // The 75 lines of a table whose named piles hold the stored texts.
  static std::string goldenList(const Piles& piles) {
    static const int kFirstLine[] = {0, 3, 19, 59};
    std::vector<std::string> lines(model::kSnapshotLines);
    for (const auto& [name, stored] : piles) {
      const table::PileRef pile = table::parsePileName(name);
      std::string text;
      for (const char c : stored)
        if (c != ' ') text += c;
      lines[static_cast<size_t>(kFirstLine[static_cast<int>(pile.group)] + pile.index)] = text;
    }
    std::string out;
    for (const std::string& line : lines) out += line + '\n';
    return out;
  }
};

TEST_F(FillTableausTest, EachKindFillsItsPilesFromItsSource) {
  const std::vector<FillCase> cases = {
      {"kind 3: the stock before the waste", 3, 3, 0,
       {{"Fila01", "0401"}, {"Mazzo", "0010 0020"}, {"Mazzo_Vis", "0031"}}, true,
       {{"Fila01", "0401"}, {"Fila02", "0021"}, {"Fila03", "0011"}, {"Mazzo_Vis", "0031"}}},
      {"kind 3: the waste once the stock is empty", 3, 2, 0, {{"Fila01", "0401"}, {"Mazzo_Vis", "0031 0041"}}, true,
       {{"Fila01", "0401"}, {"Fila02", "0041"}, {"Mazzo_Vis", "0031"}}},
      {"kind 2: the waste before the stock", 2, 3, 0,
       {{"Fila01", "0401"}, {"Mazzo", "0010 0020"}, {"Mazzo_Vis", "0031"}}, true,
       {{"Fila01", "0401"}, {"Fila02", "0031"}, {"Fila03", "0021"}, {"Mazzo", "0010"}}},
      {"kind 2: only the piles after the grid", 2, 3, 0, {{"Mazzo", "0010 0020 0030"}}, true,
       {{"Fila03", "0031"}, {"Mazzo", "0010 0020"}}, {{27, 1}, {28, 2}}},
      {"kind 1: from reserve 1", 1, 3, 2, {{"Fila02", "0401"}, {"Appogg01", "0051 0061"}, {"Appogg02", "0071"}},
       true, {{"Fila01", "0061"}, {"Fila02", "0401"}, {"Fila03", "0051"}, {"Appogg02", "0071"}}},
      {"kind 1: nothing while reserve 1 is empty", 1, 2, 2, {{"Appogg02", "0071"}, {"Mazzo", "0010"}}, false,
       {{"Appogg02", "0071"}, {"Mazzo", "0010"}}},
      {"kind 5: up to three waste cards a pile", 5, 2, 0, {{"Mazzo_Vis", "0011 0021 0031 0041"}}, true,
       {{"Fila01", "0041 0031 0021"}, {"Fila02", "0011"}}},
      {"kind 6: only piles 1, 7 and 8 of eight", 6, 8, 0, {{"Mazzo_Vis", "0011 0021 0031 0041 0051"}}, true,
       {{"Fila01", "0051"}, {"Fila07", "0041"}, {"Fila08", "0031"}, {"Mazzo_Vis", "0011 0021"}}},
      {"kind 7: piles from 11 on, from the stock", 7, 12, 0,
       {{"Mazzo", "0010 0020 0030"}, {"Mazzo_Vis", "0401"}}, true,
       {{"Fila11", "0031"}, {"Fila12", "0021"}, {"Mazzo", "0010"}, {"Mazzo_Vis", "0401"}}},
      {"kind 9: up to four stock cards a pile", 9, 2, 0, {{"Mazzo", "0010 0020 0030 0040 0050"}}, true,
       {{"Fila01", "0051 0041 0031 0021"}, {"Fila02", "0011"}}},
      {"kind 12: four cards, each from the waste, else the stock", 12, 1, 0,
       {{"Mazzo", "0010 0020 0030"}, {"Mazzo_Vis", "0041 0051"}}, true,
       {{"Fila01", "0051 0041 0031 0021"}, {"Mazzo", "0010"}}},
      {"kind 18: three face down and one face up", 18, 2, 0,
       {{"Fila02", "0401"}, {"Mazzo", "0010 0020 0030 0040 0050"}}, true, {{"Fila01", "0050 0040 0030 0021"}, {"Fila02", "0401"}, {"Mazzo", "0010"}}},
      {"kind 11: piles 25 to 32", 11, 26, 0, {{"Mazzo", "0010 0020 0030"}}, true,
       {{"Fila25", "0031"}, {"Fila26", "0021"}, {"Mazzo", "0010"}}},
      {"kind 19: piles 15 to 26", 19, 16, 0, {{"Mazzo", "0010 0020 0030"}}, true,
       {{"Fila15", "0031"}, {"Fila16", "0021"}, {"Mazzo", "0010"}}},
      {"kind 20: piles 17 to 25", 20, 17, 0, {{"Mazzo", "0010 0020"}}, true, {{"Fila17", "0021"}, {"Mazzo", "0010"}}},
      {"kind 21: not where the foundation of the same number is full", 21, 2, 0,
       {{"Dest01", "0011 0021 0031 0041 0051 0061 0071 0081 0091 0101 0111 0121 0131"},
        {"Mazzo", "0140 0150"}},
       true,
       {{"Dest01", "0011 0021 0031 0041 0051 0061 0071 0081 0091 0101 0111 0121 0131"},
        {"Fila02", "0151"},
        {"Mazzo", "0140"}}},
      {"kind 23: waste, stock, then reserves 4 to 1", 23, 27, 4,
       {{"Appogg01", "0011"}, {"Appogg03", "0031"}, {"Mazzo", "0050"}}, true,
       {{"Fila25", "0051"}, {"Fila26", "0031"}, {"Fila27", "0011"}}},
      {"kind 24: five cards for piles 1-5, three from 6 on", 24, 6, 0,
       {{"Fila02", "0401"}, {"Fila03", "0411"}, {"Fila04", "0421"}, {"Fila05", "0431"},
        {"Mazzo", "0010 0020 0030 0040 0050 0060 0070 0080 0090"}},
       true,
       {{"Fila01", "0091 0081 0071 0061 0051"}, {"Fila02", "0401"}, {"Fila03", "0411"}, {"Fila04", "0421"},
        {"Fila05", "0431"}, {"Fila06", "0041 0031 0021"}, {"Mazzo", "0010"}}},
      {"kind 14: from the middle-row pile eight places away", 14, 24, 0,
       {{"Fila02", "0401"}, {"Fila03", "0411"}, {"Fila04", "0421"}, {"Fila05", "0431"}, {"Fila06", "0441"},
        {"Fila07", "0451"}, {"Fila08", "0461"}, {"Fila09", "0011"}, {"Fila10", "0021 0031"},
        {"Fila17", "0471"}, {"Fila18", "0481"}, {"Fila19", "0491"}, {"Fila20", "0501"}, {"Fila21", "0511"},
        {"Fila22", "0521"}, {"Fila23", "0141"}, {"Fila24", "0151"}},
       true,
       {{"Fila01", "0011"}, {"Fila02", "0401"}, {"Fila03", "0411"}, {"Fila04", "0421"}, {"Fila05", "0431"},
        {"Fila06", "0441"}, {"Fila07", "0451"}, {"Fila08", "0461"}, {"Fila10", "0021 0031"},
        {"Fila17", "0471"}, {"Fila18", "0481"}, {"Fila19", "0491"}, {"Fila20", "0501"}, {"Fila21", "0511"},
        {"Fila22", "0521"}, {"Fila23", "0141"}, {"Fila24", "0151"}}},
      {"kind 17: pile 6 is never filled, the first is skipped while pile 6 holds cards", 17, 8, 0,
       {{"Fila02", "0401"}, {"Fila04", "0411"}, {"Fila05", "0421"}, {"Fila06", "0431"}, {"Fila08", "0441"},
        {"Mazzo", "0010 0020 0030"}},
       true,
       {{"Fila02", "0401"}, {"Fila03", "0031"}, {"Fila04", "0411"}, {"Fila05", "0421"}, {"Fila06", "0431"},
        {"Fila07", "0021"}, {"Fila08", "0441"}, {"Mazzo", "0010"}}},
      {"kind 13: every empty reserve, no tableau pile", 13, 2, 3, {{"Appogg02", "0401"}, {"Mazzo", "0010 0020 0030"}},
       true, {{"Appogg01", "0031"}, {"Appogg02", "0401"}, {"Appogg03", "0021"}, {"Mazzo", "0010"}}},
      {"kind 8: tableau piles, then reserves", 8, 1, 2, {{"Mazzo", "0010 0020 0030 0040"}}, true,
       {{"Fila01", "0041"}, {"Appogg01", "0031"}, {"Appogg02", "0021"}, {"Mazzo", "0010"}}},
      {"kind 16: holes in the first ten places, from the stock", 16, 2, 0,
       {{"Fila01", "0401 0000 0411 0000"}, {"Fila02", "0421"}, {"Mazzo", "0010 0020 0030"}}, true,
       {{"Fila01", "0401 0031 0411 0021"}, {"Fila02", "0421"}, {"Mazzo", "0010"}}},
      {"kind 16: a hole with an empty stock is no fill", 16, 1, 0, {{"Fila01", "0401 0000"}, {"Mazzo_Vis", "0011"}},
       false, {{"Fila01", "0401 0000"}, {"Mazzo_Vis", "0011"}}},
      {"kind 22: piles 1 to 5 from the second waste", 22, 6, 0, {{"Fila01", "0401"}, {"Mazzo_Waste", "0011 0021"}},
       true, {{"Fila01", "0401"}, {"Fila02", "0021"}, {"Fila03", "0011"}}},
      {"kind 4: nothing while a counted card is in the journal", 4, 1, 0, {{"Mazzo", "0010"}}, false,
       {{"Mazzo", "0010"}}},
      {"kind 10: nothing while a reserve holds cards", 10, 1, 1, {{"Appogg01", "0401"}, {"Mazzo", "0010"}}, false,
       {{"Appogg01", "0401"}, {"Mazzo", "0010"}}},
      {"no fill before the opening move", 3, 1, 0, {{"Mazzo", "0010"}}, false, {{"Mazzo", "0010"}}, {{42, 1}}},
      {"kind 0 fills nothing", 0, 1, 0, {{"Mazzo", "0010"}}, false, {{"Mazzo", "0010"}}},
  };
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    lay(c.tableau, c.reserves, c.before);
    setRule(FillRule::FillKind, c.kind);
    for (const auto& [index, value] : c.rules) setRule(index, value);
    if (c.kind == 4) {
      fnPushUndoState(true, true);
      fnJournalMark(JournalCode::CountedCard);
    }
    EXPECT_EQ(fnFillEmptyTableaus(), c.placed);
    EXPECT_EQ(table(), goldenList(c.after));
  }
}

// The second waste dealt out to its last card shows the second waste's empty place.
TEST_F(FillTableausTest, AnEmptiedSecondWasteShowsItsOwnEmptyPlace) {
  lay(6, 0, {{"Fila01", "0401"}, {"Mazzo_Waste", "0011 0021"}});
  setRule(FillRule::FillKind, 22);
  host_.calls.clear();
  EXPECT_TRUE(fnFillEmptyTableaus());
  EXPECT_EQ(host_.callsStartingWith("placeholder"),
            std::vector<std::string>{"placeholder " + std::to_string(table::PlaceKind::SecondWaste)});
}

TEST_F(FillTableausTest, SelectionKindDealsOntoTheSelectedTops) {
  // Kind 15: two of the first four piles show a heart, and the selection holds those two hearts.
  lay(4, 0, {{"Fila01", "0401 0031"}, {"Fila02", "0411"}, {"Fila03", "0051"}, {"Fila04", "0421"},
             {"Dest01", "0031 0051"}, {"Mazzo", "0140 0150"}});
  setRule(FillRule::FillKind, 15);
  EXPECT_TRUE(fnFillEmptyTableaus());
  EXPECT_EQ(table(), goldenList({{"Fila01", "0401 0031 0151"}, {"Fila02", "0411"}, {"Fila03", "0051 0141"},
                                 {"Fila04", "0421"}}));

  // Three hearts among the first four piles but two selected: nothing happens.
  TearDown();
  lay(4, 0, {{"Fila01", "0031"}, {"Fila02", "0011"}, {"Fila03", "0051"}, {"Fila04", "0421"}, {"Dest01", "0031 0051"},
             {"Mazzo", "0140"}});
  setRule(FillRule::FillKind, 15);
  EXPECT_FALSE(fnFillEmptyTableaus());
  EXPECT_EQ(model::PileLists().foundations[0], "003005");
}

TEST_F(FillTableausTest, OneUndoTakesBackTheMoveAndItsFill) {
  // The move that empties pile 2 and the four cards of kind 18 are one undo step.
  lay(2, 0, {{"Fila01", "0401"}, {"Fila02", "0011"}, {"Mazzo", "0100 0110 0120 0130 0140"}});
  setRule(FillRule::FillKind, 18);
  const std::string before = table();
  ASSERT_TRUE(fnExecuteMove(1, "Dest01"));
  ASSERT_TRUE(fnFillEmptyTableaus());
  EXPECT_EQ(model::PileLists().tableau[1], "014013012011");
  EXPECT_EQ(fnStoredStateCount(), 1);
  ASSERT_TRUE(fnUndoRedo(true, true));
  EXPECT_EQ(table(), before);
}

TEST_F(FillTableausTest, RowDealFillsHolesThenEvensThePiles) {
  // Piles of 5, 3 and 5 places with a hole in the first: the hole first, then pile 2 up to five.
  lay(3, 0, {{"Fila01", "0011 0000 0031 0041 0051"}, {"Fila02", "0141 0151 0161"},
             {"Fila03", "0271 0281 0291 0301 0311"}, {"Mazzo", "0400 0410 0420 0430"}});
  EXPECT_TRUE(fnDealRow());
  EXPECT_EQ(table(), goldenList({{"Fila01", "0011 0431 0031 0041 0051"}, {"Fila02", "0141 0151 0161 0421 0411"},
                                 {"Fila03", "0271 0281 0291 0301 0311"}, {"Mazzo", "0400"}}));
  EXPECT_EQ(fnStoredStateCount(), 1);

  // With an empty stock nothing is dealt and nothing is stored.
  TearDown();
  lay(2, 0, {{"Fila01", "0011 0000"}, {"Fila02", "0141"}});
  EXPECT_FALSE(fnDealRow());
  EXPECT_EQ(fnStoredStateCount(), 0);
}

TEST_F(FillTableausTest, RowDealOnlyPointsAtTheStockInTheSuggestion) {
  lay(2, 0, {{"Fila01", "0011 0000"}, {"Mazzo", "0400"}});
  const std::string before = table();
  slot(model::Slot::DemoMode) = 1;
  EXPECT_TRUE(fnDealRow());
  EXPECT_EQ(table(), before);
  EXPECT_EQ(fnStoredStateCount(), 0);
}

}  // namespace
}  // namespace engine
