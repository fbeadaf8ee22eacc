// Every redeal kind on a small fixture table: the table after the redeal, the pass it counts, and
// the table and pass after one undo.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/headless.h"
#include "engine/move_executor.h"
#include "engine/redeal.h"
#include "engine/undo.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

using testsupport::down;
using testsupport::up;

// Cards: a..f are the Ace to 6 of hearts; the others by rank and suit.
constexpr int a = 1, b = 2, c = 3, d = 4, e = 5, f = 6;
const int k2C = testsupport::card(2, 'C'), k2D = testsupport::card(2, 'D'), k2S = testsupport::card(2, 'S');
const int k5C = testsupport::card(5, 'C'), k5D = testsupport::card(5, 'D'), k7S = testsupport::card(7, 'S');
const int k9C = testsupport::card(9, 'C');

using Piles = std::vector<std::pair<std::string, std::string>>;

struct Case {
  const char* what;
  int kind;
  std::vector<std::pair<int, int>> rules;  // besides three tableau piles, two reserves, passes unlimited
  Piles before;
  Piles after;
  int specialMoves = 0;  // GameIntegers 0 after the redeal
};

class RedealKindsTest : public testsupport::EngineTest {
 protected:
  void lay(const Case& c) {
    model::resetGameModel();
    resetUndoStore();
    applyHeadlessSettings();
    startTable(4, 3, 2);
    setRule(MoveRule::RedealKind, c.kind);
    setRule(MoveRule::PassesAllowed, -1);
    for (const auto& [index, value] : c.rules) setRule(index, value);
    for (const auto& [name, stored] : c.before) setPile(name, stored);
  }
  static std::string expected(const Piles& piles) {
    std::string out = golden({});
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1)
      lines.push_back(out.substr(start, end - start));
    static const int kFirstLine[] = {0, 3, 19, 59};
    for (const auto& [name, stored] : piles) {
      const table::PileRef pile = table::parsePileName(name);
      std::string text;
      for (const char ch : stored)
        if (ch != ' ') text += ch;
      lines[static_cast<size_t>(kFirstLine[static_cast<int>(pile.group)] + pile.index)] = text;
    }
    std::string joined;
    for (const std::string& line : lines) joined += line + '\n';
    return joined;
  }
  // The release of the pressed stock carries the redeal out.
  static bool redeal() {
    slot(model::Slot::StockPressed) = 1;
    return fnExecuteMove(0, "Mazzo_Redeal");
  }
};

TEST_F(RedealKindsTest, EveryKindRedealsAndOneUndoTakesItBack) {
  const std::string hole = "0000";
  const Case cases[] = {
      {"1: gathered, shuffled, each pile filled to its count", 1, {{390, 2}, {430, 2}},
       {{"Fila01", up({a, b})}, {"Fila02", up({c})}, {"Fila03", up({d, e})}},
       {{"Fila01", up({c, b})}, {"Fila02", up({a, e})}, {"Fila03", up({d})}}},
      {"2: dealt back one card a pile in turn", 2, {{390, 2}, {430, 2}},
       {{"Fila01", up({a, b})}, {"Fila02", up({c})}, {"Fila03", up({d, e})}},
       {{"Fila01", up({c, e})}, {"Fila02", up({b, d})}, {"Fila03", up({a})}}},
      {"4: gathered onto the stock only", 4, {},
       {{"Fila01", up({a, b})}, {"Fila02", up({c})}, {"Fila03", up({d, e})}},
       {{"Mazzo", down({e, d, c, b, a})}}},
      {"6: the waste joins, an Ace goes home, the piles filled once", 6, {{390, 2}, {430, 2}},
       {{"Fila01", up({a, b})}, {"Fila02", up({c})}, {"Fila03", up({d, e})}, {"Mazzo_Vis", up({f})}},
       {{"Dest01", up({a})}, {"Fila01", up({c, f})}, {"Fila02", up({b, d})}, {"Fila03", up({e})}}},
      {"7: every pile's bottom card to its top, face up", 7, {},
       {{"Fila01", down({a}) + up({b})}, {"Fila02", up({c})}, {"Fila03", up({d, e})}},
       {{"Fila01", up({b, a})}, {"Fila02", up({c})}, {"Fila03", up({e, d})}}},
      {"8: each row keeps its run from a 2, the rest refills the rows", 8, {{390, 4}},
       {{"Fila01", up({2, 3, k9C}) + hole + up({k5D})}, {"Fila02", up({k7S, k2C})}, {"Fila03", up({k2S})}},
       {{"Fila01", up({2, 3}) + hole + up({k2C})}, {"Fila02", hole + up({k5D, k9C, k7S})},
        {"Fila03", up({k2S}) + hole}}},
      {"9: bottom cards but the corners, dealt from the waste", 9, {{391, 1}, {392, 1}},
       {{"Fila01", up({a})}, {"Fila02", up({b, c})}, {"Fila03", up({d})}, {"Mazzo_Vis", up({f})}},
       {{"Fila01", up({a})}, {"Fila02", up({f})}, {"Fila03", up({d})}, {"Mazzo_Vis", up({c, b})}}},
      {"10: the tableau and the reserves into the stock, shuffled, face down", 10, {},
       {{"Fila01", up({a, b})}, {"Fila02", up({c})}, {"Appogg01", up({d})}},
       {{"Mazzo", down({c, b, a, d})}}},
      {"11: gathered from the last pile face up, the stock reversed", 11, {},
       {{"Fila01", up({a, b})}, {"Fila02", up({c})}, {"Fila03", up({d, e})}},
       {{"Mazzo", up({a, b, c, d, e})}}},
      {"12: gathered from the last pile, dealt back unshuffled", 12, {{390, 2}, {430, 2}},
       {{"Fila01", up({a, b})}, {"Fila02", up({c})}, {"Fila03", up({d, e})}},
       {{"Fila01", up({e, d})}, {"Fila02", up({c, b})}, {"Fila03", up({a})}}},
      {"13: the first pile spread over the piles, its top kept", 13, {},
       {{"Fila01", up({a, b, c})}, {"Fila02", up({d})}, {"Fila03", up({e})}},
       {{"Fila01", up({c, a})}, {"Fila02", up({d, b})}, {"Fila03", up({e})}}},
      {"14: depth by depth from the deepest, the stock reversed", 14, {},
       {{"Fila01", up({a, b})}, {"Fila02", up({c})}, {"Fila03", up({d, e, f})}},
       {{"Mazzo", up({a, c, d, b, e, f})}}},
      {"15: dealt around the clock, a card of its place's rank to the stock", 15, {},
       {{"Fila01", up({a})}, {"Fila02", up({k5C})}, {"Appogg01", up({k2D})}},
       {{"Mazzo", down({a, k2D})}, {"Fila01", up({k5C})}}},
      {"16: the table and the waste into the stock, cut, and turned once", 16, {{24, 1}},
       {{"Fila01", up({a, b})}, {"Fila02", up({c})}, {"Mazzo_Vis", up({d, e})}},
       {{"Mazzo", down({c, b, a, e})}, {"Mazzo_Vis", up({d})}}},
      {"18: the reserves into the stock", 18, {},
       {{"Appogg01", up({a, b})}, {"Appogg02", up({c})}, {"Fila01", up({d})}},
       {{"Mazzo", down({b, a, c})}, {"Fila01", up({d})}}},
      {"19: the tops shift along the piles", 19, {},
       {{"Fila01", up({a, b})}, {"Fila02", up({c})}, {"Fila03", up({d})}},
       {{"Fila01", up({a})}, {"Fila02", up({b})}, {"Fila03", up({c, d})}}, 1},
      {"20: the waste dealt to the reserves", 20, {},
       {{"Mazzo_Vis", up({a, b, c})}, {"Fila01", up({d})}},
       {{"Mazzo_Vis", up({c})}, {"Appogg01", up({a})}, {"Appogg02", up({b})}, {"Fila01", up({d})}}},
      {"22: the reserves into the stock", 22, {},
       {{"Appogg01", up({a})}, {"Appogg02", up({c})}},
       {{"Mazzo", down({a, c})}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    lay(c);
    const std::string before = table();
    ASSERT_TRUE(redeal());
    EXPECT_EQ(table(), expected(c.after));
    EXPECT_EQ(slot(model::Slot::PassNumber), 2);
    EXPECT_EQ(model::fnGetGameInteger(model::Integer::SpecialMoves), c.specialMoves);
    ASSERT_TRUE(fnUndoRedo(true, true));
    EXPECT_EQ(table(), before);
    EXPECT_EQ(slot(model::Slot::PassNumber), 1);
    EXPECT_EQ(model::fnGetGameInteger(model::Integer::SpecialMoves), 0);
    EXPECT_FALSE(fnJournalLastHas(kUndoJournal, JournalCode::SpecialMove));
  }
}

// A redeal that changes nothing counts no pass, no move and no undo state.
TEST_F(RedealKindsTest, ARedealThatChangesNothingCountsNothing) {
  const Case cases[] = {
      {"2 on an empty tableau", 2, {}, {{"Mazzo_Vis", up({a})}}, {}},
      {"19 with one pile left", 19, {}, {{"Fila02", up({a, b})}}, {}},
      {"20 with an empty waste", 20, {}, {{"Fila01", up({a})}}, {}},
      {"13 with every pile empty", 13, {}, {}, {}},
      {"19 with no card in the first eight piles", 19, {{model::Rule::TableauCount, 10}},
       {{"Fila09", up({a})}, {"Fila10", up({b})}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    lay(c);
    fnPushUndoState(true, true);  // an earlier move, which must keep its own undo step
    const std::string before = table();
    const int moves = model::fnGetGameInteger(model::Integer::MovesMade);
    EXPECT_FALSE(redeal());
    EXPECT_EQ(table(), before);
    EXPECT_EQ(slot(model::Slot::PassNumber), 1);
    EXPECT_EQ(model::fnGetGameInteger(model::Integer::MovesMade), moves);
    EXPECT_EQ(fnStoredStateCount(), 1);
    EXPECT_FALSE(fnJournalLastHas(kUndoJournal, JournalCode::RedealPass));
    EXPECT_EQ(model::fnGetGameInteger(model::Integer::SpecialMoves), 0);
    EXPECT_FALSE(fnJournalLastHas(kUndoJournal, JournalCode::SpecialMove));
  }
  EXPECT_TRUE(session_.notifier().saw(kOnlyOnePileLeftMessage));
}

TEST_F(RedealKindsTest, TheShiftAlternatesAndTheWasteGoesToTheReservesOncePerGame) {
  lay({"", 19, {}, {{"Fila01", up({a, b})}, {"Fila02", up({c})}, {"Fila03", up({d})}}, {}});
  ASSERT_TRUE(redeal());
  ASSERT_TRUE(redeal());  // the second shift runs from the last pile back
  EXPECT_EQ(table(), expected({{"Fila01", up({b, a})}, {"Fila02", up({d})}, {"Fila03", up({c})}}));
  EXPECT_EQ(model::fnGetGameInteger(model::Integer::SpecialMoves), 2);

  lay({"", 20, {}, {{"Mazzo_Vis", up({a, b, c, d})}}, {}});
  ASSERT_TRUE(redeal());
  const std::string once = table();
  EXPECT_FALSE(redeal());
  EXPECT_EQ(table(), once);
}

}  // namespace
}  // namespace engine
