#include "engine/redeal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/driver.h"
#include "engine/headless.h"
#include "engine/undo.h"
#include "model/cards.h"
#include "model/game_model.h"
#include "model/pile_ops.h"
#include "support/staged_games_fixture.h"

namespace engine {
namespace {

TEST(RedealShuffle, TheSameCardsComeOutInTheSameOrder) {
  using List = std::vector<std::string>;
  const std::pair<List, List> cases[] = {
      {{}, {}},
      {{"a"}, {"a"}},
      {{"a", "b"}, {"b", "a"}},
      {{"a", "b", "c", "d", "e"}, {"c", "a", "b", "d", "e"}},
  };
  for (const auto& [gathered, shuffled] : cases) EXPECT_EQ(fnRedealShuffle(gathered), shuffled);

  // A whole deck comes out as a reordering of itself.
  List deck;
  for (int card = 1; card <= 52; ++card) deck.push_back(model::fnCardText(card));
  List out = fnRedealShuffle(deck);
  EXPECT_NE(out, deck);
  std::sort(out.begin(), out.end());
  EXPECT_EQ(out, deck);
}

class RedealTest : public testsupport::StagedPlayTest {
 protected:
  static constexpr int kLaBelleLucie = 10;

  static std::vector<std::string> tableauCards() {
    std::vector<std::string> cards;
    for (int i = 0; i < model::rule(model::Rule::TableauCount); ++i) {
      const std::string& pile = model::PileLists().tableau[static_cast<size_t>(i)];
      for (int g = 0; g < model::pileGroupCount(pile); ++g) cards.push_back(model::fnCardText(model::pileCardAt(pile, g)));
    }
    std::sort(cards.begin(), cards.end());
    return cards;
  }
  static bool clickStock() { return fnPlayMove(PlayMove{PlayMove::Kind::StockClick, 0, {}, {}}); }
};

// La Belle Lucie gathers its fans, shuffles them and deals them back three to a fan: no card is
// lost, the pass is counted and journaled, one undo takes the whole redeal back, and after the
// two redeals the stock does nothing more.
TEST_F(RedealTest, LaBelleLucieGathersAndDealsBackInThrees) {
  ASSERT_TRUE(startHeadlessGame(kLaBelleLucie, "1234567890123"));
  // Play some cards to the foundations first, so that the redeal has fans of unequal length.
  for (int n = 0; n < 12; ++n) {
    const std::vector<PlayMove> moves = fnListLegalMoves();
    const auto home = std::find_if(moves.begin(), moves.end(), [](const PlayMove& m) { return m.to.starts_with("Dest"); });
    if (home == moves.end()) break;
    ASSERT_TRUE(fnPlayMove(*home));
  }
  const std::string before = tableText();
  const std::vector<std::string> cards = tableauCards();
  const int passes = model::MainGame().slot(model::Slot::PassNumber);

  ASSERT_TRUE(clickStock());
  EXPECT_NE(tableText(), before);
  EXPECT_EQ(tableauCards(), cards);
  EXPECT_EQ(model::MainGame().slot(model::Slot::PassNumber), passes + 1);
  EXPECT_TRUE(fnJournalLastHas(kUndoJournal, JournalCode::RedealPass));
  const size_t total = cards.size();
  for (int i = 0; i < model::rule(model::Rule::TableauCount); ++i) {
    const size_t expected = std::min<size_t>(3, total - std::min<size_t>(total, static_cast<size_t>(3 * i)));
    EXPECT_EQ(static_cast<size_t>(model::pileGroupCount(model::PileLists().tableau[static_cast<size_t>(i)])), expected)
        << "fan " << i + 1;
  }
  const std::string redealt = tableText();

  ASSERT_TRUE(fnUndoRedo(true, true));
  EXPECT_EQ(tableText(), before);
  EXPECT_EQ(model::MainGame().slot(model::Slot::PassNumber), passes);
  ASSERT_TRUE(fnUndoRedo(false, true));
  EXPECT_EQ(tableText(), redealt);

  ASSERT_TRUE(clickStock());  // the second redeal
  EXPECT_EQ(tableauCards(), cards);
  const std::string last = tableText();
  clickStock();  // no pass is left
  EXPECT_EQ(tableText(), last);
}

}  // namespace
}  // namespace engine
