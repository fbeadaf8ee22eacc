// The joker of a foundation on the main window: when the card it stands for is played, the joker
// rises off the foundation, comes back on top of it and its label names the next card. The table
// the player sees afterwards is the table a redraw shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/driver.h"
#include "model/cards.h"
#include "model/game_model.h"
#include "model/pile_ops.h"
#include "support/program_fixture.h"
#include "support/table_picture_check.h"
#include "ui/main_window/main_window.h"

namespace {

constexpr int kJoker = 209;

class JokerFoundationWindowTest : public testsupport::ProgramRunTest {
 protected:
  // Preferences that keep the line's move the only one made.
  std::string startPreferences() const override { return "[Preference]\r\nAutoPlay=N\r\n"; }

  // Lays the cards on the first foundation, face up, in this order, and shows the table.
  void layFoundation(const std::vector<int>& cards) {
    for (int card : cards) {
      model::fnRemoveCard(card);
      model::fnAppendCard(model::PileLists().foundations, 0, card, "1");
    }
    window().fnRelayoutTable();
    settle();
  }
  // Puts the card on the first tableau pile's top.
  static void topOfFirstColumn(int card) {
    model::fnRemoveCard(card);
    model::fnAppendCard(model::PileLists().tableau, 0, card, "1");
  }
};

TEST_F(JokerFoundationWindowTest, TheCardTheJokerStandsForLeavesTheTableAsARedrawShowsIt) {
  ASSERT_NO_FATAL_FAILURE(startGame("Joker FreeCell", "1"));
  const int heart3 = 3;
  topOfFirstColumn(heart3);
  layFoundation({1, 2, kJoker, 4, 5});
  engine::PlayMove move;
  std::string error;
  ASSERT_TRUE(engine::parseMove("003@Fila01->Dest01", move, error)) << error;
  ASSERT_TRUE(engine::fnPlayMove(move));
  settle();
  // The joker rose and came back to the top, now standing for the 6.
  EXPECT_EQ(model::pileTopCard(model::PileLists().foundations[0]), kJoker);
  EXPECT_EQ(testsupport::compareTables(testsupport::shownTable(window()), testsupport::redrawnTable(window()),
                                       "joker-set-down"),
            "");
}

}  // namespace
