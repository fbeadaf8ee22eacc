#include "table/tableau_order.h"

#include <gtest/gtest.h>

#include <string>

#include "drawing_fixture.h"
#include "model/pile_ops.h"
#include "model/table_geometry.h"
#include "table/lifted_cards.h"
#include "table/pile_geometry.h"
#include "table/pile_repaint.h"
#include "table/table_redraw.h"

namespace {

using namespace table;

// The sixth column (index 5) is moved under the fifth (index 4), its first card where the fifth's
// third lies, as the middle column of a cross grows down into the pile below it: the fifth's last
// cards lie over the sixth's first ones. Every card is face up, so that each shows its own colour.
class TableauOrderTest : public testsupport::DrawingTest {
 protected:
  static constexpr int kUpper = 4, kLower = 5;

  void overlap(bool byRows) {
    setRule(26, byRows ? 0 : 1);
    for (int i : {kUpper, kLower}) {
      const std::string& pile = model::PileLists().tableau[size_t(i)];
      for (int g = 0; g < model::pileGroupCount(pile); ++g) model::fnSetFaceFlag(model::pileCardAt(pile, g), "1");
    }
    const std::string upper = pileName(Group::Tableau, kUpper);
    const int n = model::pileGroupCount(model::PileLists().tableau[kUpper]);
    model::TableauX()[kLower] = model::TableauX()[kUpper];
    model::TableauY()[kLower] = static_cast<int16_t>(fnPileCardY(upper, kUpper, n - 2, true));
    fnRedrawTable(TableBitmap(), false);
  }
  // The table as a whole redraw shows the pile lists as they now are; the TableBitmap is left as it was.
  static QImage redrawn() {
    const QImage shown = TableBitmap().image().copy();
    fnRedrawTable(TableBitmap(), false);
    const QImage whole = TableBitmap().image().copy();
    TableBitmap().assign(shown);
    return whole;
  }
};

// Either overlapping pile drawn again alone leaves the table as a whole redraw shows it, whether
// the table draws its tableau a row at a time (the lower pile's first cards under the upper's
// last ones) or pile by pile (the lower pile wholly over the upper).
TEST_F(TableauOrderTest, APileDrawnAgainShowsTheOverlapsAsAWholeTable) {
  for (const bool byRows : {true, false}) {
    for (const int pile : {kUpper, kLower}) {
      SCOPED_TRACE(testing::Message() << (byRows ? "by rows, " : "pile by pile, ") << "pile " << pile);
      overlap(byRows);
      const QImage whole = TableBitmap().image().copy();
      fnRedrawPile(pileName(Group::Tableau, pile), 0, 0, TableBitmap(), false);
      EXPECT_EQ(TableBitmap().image(), whole);
    }
  }
}

// A card lifted off the upper pile: the place it leaves is erased and the lower pile drawn again,
// yet the upper pile's cards still lie over the lower one's where a whole table puts them.
TEST_F(TableauOrderTest, ACardLiftedOffTheUpperPileLeavesTheTableAsARedrawWithoutIt) {
  for (const bool byRows : {true, false}) {
    SCOPED_TRACE(byRows ? "by rows" : "pile by pile");
    overlap(byRows);
    const int top = model::pileTopCard(model::PileLists().tableau[kUpper]);
    fnRedrawWithoutCard(top, false);
    const QImage lifted = TableBitmap().image().copy();
    model::fnCutCardRun(top);
    EXPECT_EQ(lifted, redrawn());
    model::fnAppendCard(model::PileLists().tableau, kUpper, top, "1");
  }
}

// A place reached by no other pile's cards: nothing is drawn, and a place of only the pile the
// caller drew itself neither.
TEST_F(TableauOrderTest, NothingIsDrawnWhereNoOtherPileReaches) {
  overlap(true);
  const QImage before = TableBitmap().image().copy();
  const QRect first = fnPileArea(Group::Tableau, 0);
  EXPECT_TRUE(fnRedrawTableauOver(first, TableBitmap(), 0).isEmpty());
  EXPECT_TRUE(fnRedrawTableauOver(QRect(), TableBitmap()).isEmpty());
  EXPECT_EQ(fnRedrawTableauOver(first, TableBitmap()), first);
  EXPECT_FALSE(fnRedrawTableauOver(fnPileArea(Group::Tableau, kLower), TableBitmap(), kLower).isEmpty());
  EXPECT_EQ(TableBitmap().image(), before);
}

}  // namespace
