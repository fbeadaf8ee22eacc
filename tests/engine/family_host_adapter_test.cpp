#include "engine/family_host_adapter.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>
#include <utility>

#include "engine/drag_drop.h"
#include "engine/driver.h"
#include "engine/headless.h"
#include "engine/table_input.h"
#include "engine/undo.h"
#include "model/game_model.h"
#include "model/snapshot.h"
#include "platform/core/recording_notifier.h"
#include "rules/pick_up.h"
#include "support/engine_fixture.h"
#include "support/staged_games_fixture.h"
#include "table/hit_testing.h"
#include "table/pile_geometry.h"

namespace engine {
namespace {

using testsupport::card;
using testsupport::up;

// La Belle Lucie played as the player plays it: its pick-up rule takes single cards, and a buried
// card pressed in its fan is the Draw, which reaches the engine through the session's family host.
class FamilyHostAdapterTest : public testsupport::StagedPlayTest {
 protected:
  static constexpr int kLaBelleLucie = 10;

  static bool clickStock() { return fnPlayMove(PlayMove{PlayMove::Kind::StockClick, 0, {}, {}}); }

  // A left press and release on the card where it shows in its fan; `dragged` receives the card
  // the press lifted (0 none).
  static void pressCard(int card, int* dragged = nullptr) {
    const std::string pile = pileOfCard(card);
    const table::PileRef ref = table::parsePileName(pile);
    ASSERT_EQ(ref.group, table::Group::Tableau) << card;
    const std::string& text = model::PileLists().tableau[static_cast<size_t>(ref.index)];
    int cardsAbove = 0;
    for (int g = model::pileGroupCount(text) - 1; g >= 0 && model::pileCardAt(text, g) != card; --g) ++cardsAbove;
    const int x = table::fnPileCardX(pile, ref.index, cardsAbove, false) + 3;
    const int y = table::fnPileCardY(pile, ref.index, cardsAbove, false) + 3;
    ASSERT_EQ(table::fnHitTest(x, y, false).card, card) << "the press finds the card";
    fnTableMouseDown(Button::Left, 0, x, y);
    if (dragged) *dragged = model::MainGame().slot(model::Slot::DraggedCard);
    fnTableMouseUp(x, y);
  }

  // Every pile emptied, then the named piles laid out from their stored form.
  static void layTable(std::initializer_list<std::pair<std::string_view, std::string>> piles) {
    model::TPileLists& lists = model::PileLists();
    for (int g = 0; g < 4; ++g)
      for (std::string& line : lists.group(g)) line.clear();
    for (const auto& [name, stored] : piles) {
      const table::PileRef ref = table::parsePileName(name);
      ASSERT_TRUE(model::fnRestorePileLine(lists.group(static_cast<int>(ref.group)), ref.index, stored)) << name;
    }
  }

  // The 75 snapshot lines of a table holding only the named piles.
  static std::string golden(std::initializer_list<std::pair<std::string_view, std::string>> piles) {
    static const int kFirstLine[] = {0, 3, 19, 59};
    std::map<int, std::string> lines;
    for (const auto& [name, stored] : piles) {
      const table::PileRef ref = table::parsePileName(name);
      lines[kFirstLine[static_cast<int>(ref.group)] + ref.index] = stored;
    }
    std::string out;
    for (int i = 0; i < model::kSnapshotLines; ++i) {
      const auto it = lines.find(i);
      out += (it == lines.end() ? std::string() : it->second) + '\n';
    }
    return out;
  }

  std::vector<std::string> notices() const {
    return session_->notifier().texts(platform::RecordingNotifier::Kind::Information);
  }
  static int drawMark() { return model::MainGame().slot(model::Slot::SpecialSums); }
  static int moves() { return fnGameStatus().moves; }
};

// The Draw through the table's press: refused with its notice before the last redeal; in the last
// pass the pressed card goes to the top of its fan as one counted, undoable move; a second Draw is
// refused with its notice; undone (and redone and undone again) it may be made once more.
TEST_F(FamilyHostAdapterTest, TheDrawOfLaBelleLucieThroughThePlayersPress) {
  ASSERT_TRUE(startHeadlessGame(kLaBelleLucie, "1234567890123"));
  ASSERT_EQ(model::rule(14), rules::PickUpRule::SingleOrDraw);
  ASSERT_TRUE(clickStock());
  ASSERT_EQ(fnGameStatus().pass, 2);
  {
    const std::string before = tableText();
    const int stored = fnStoredStateCount();
    const std::string& fan = model::PileLists().tableau[0];
    ASSERT_EQ(model::pileGroupCount(fan), 3);
    pressCard(model::pileCardAt(fan, 0));
    EXPECT_EQ(notices(), (std::vector<std::string>{std::string(rules::kDrawAfterLastRedealMessage)}));
    EXPECT_EQ(tableText(), before);
    EXPECT_EQ(fnStoredStateCount(), stored);
    EXPECT_EQ(drawMark(), 0);
  }
  ASSERT_TRUE(clickStock());
  ASSERT_EQ(fnGameStatus().pass, 3);
  session_->notifier().clear();

  // A small position of the last pass: two fans and a foundation.
  const int ah = card(1, 'H'), h5 = card(5, 'H'), c9 = card(9, 'C'), s2 = card(2, 'S'), d7 = card(7, 'D');
  layTable({{"Fila01", up({h5, c9, s2})}, {"Fila02", up({d7})}, {"Dest01", up({ah})}});
  const std::string start = golden({{"Fila01", up({h5, c9, s2})}, {"Fila02", up({d7})}, {"Dest01", up({ah})}});
  ASSERT_EQ(tableText(), start);
  const int stored = fnStoredStateCount(), movesBefore = moves();

  int dragged = -1;
  pressCard(h5, &dragged);
  const std::string drawn = golden({{"Fila01", up({c9, s2, h5})}, {"Fila02", up({d7})}, {"Dest01", up({ah})}});
  EXPECT_EQ(tableText(), drawn);
  EXPECT_TRUE(notices().empty());
  EXPECT_EQ(dragged, 0) << "no drag starts";
  EXPECT_EQ(drawMark(), 1);
  EXPECT_EQ(fnStoredStateCount(), stored + 1);
  EXPECT_TRUE(fnJournalLastHas(kUndoJournal, JournalCode::OncePerGame));
  EXPECT_EQ(moves(), movesBefore + 1);

  // Only one Draw a game.
  pressCard(c9);
  EXPECT_EQ(notices(), (std::vector<std::string>{std::string(rules::kOneDrawMessage)}));
  EXPECT_EQ(tableText(), drawn);
  EXPECT_EQ(fnStoredStateCount(), stored + 1);

  // Undone, the Draw is the game's to make again; redone, it is made.
  ASSERT_TRUE(fnUndoRedo(true));
  EXPECT_EQ(tableText(), start);
  EXPECT_EQ(drawMark(), 0);
  ASSERT_TRUE(fnUndoRedo(false));
  EXPECT_EQ(tableText(), drawn);
  EXPECT_EQ(drawMark(), 1);
  ASSERT_TRUE(fnUndoRedo(true));
  EXPECT_EQ(drawMark(), 0);

  session_->notifier().clear();
  pressCard(c9);
  EXPECT_EQ(tableText(), golden({{"Fila01", up({h5, s2, c9})}, {"Fila02", up({d7})}, {"Dest01", up({ah})}}));
  EXPECT_TRUE(notices().empty());
  EXPECT_EQ(drawMark(), 1);
}

// A card sent to the pile it lies on is a move of bookkeeping only: the table stays, but the move
// is stored, counted and scored, and the won flag says what the table says.
TEST_F(FamilyHostAdapterTest, ACardSentToItsOwnPileIsStoredCountedAndScored) {
  ASSERT_TRUE(startHeadlessGame(kLaBelleLucie, "1234567890123"));
  const int ah = card(1, 'H'), h2 = card(2, 'H'), c9 = card(9, 'C');
  layTable({{"Fila01", up({c9})}, {"Dest01", up({ah, h2})}});
  const std::string before = tableText();
  session_->host().scoreText = "stale";
  model::fnSetFlag(model::Flag::GameWon, 1);
  const int stored = fnStoredStateCount(), movesBefore = moves();

  FamilyHostAdapter adapter;
  EXPECT_TRUE(adapter.executeMove(c9, "Fila01"));
  EXPECT_EQ(tableText(), before);
  EXPECT_EQ(fnStoredStateCount(), stored + 1);
  EXPECT_EQ(moves(), movesBefore + 1);
  EXPECT_NE(session_->host().scoreText, "stale");
  EXPECT_EQ(session_->host().scoreText, fnGameStatus().score);
  EXPECT_EQ(model::fnGetFlag(model::Flag::GameWon), 0) << "a card is still on the table";
}

}  // namespace
}  // namespace engine
