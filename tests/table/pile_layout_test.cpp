#include "table/pile_layout.h"

#include <gtest/gtest.h>

#include <QtGlobal>
#include <array>
#include <string>
#include <vector>

#include "layout_fixture.h"
#include "table/arrangements.h"
#include "table/generic_placements.h"

namespace {

using namespace table;
using testsupport::layoutInputs;
using PileLayoutTest = testsupport::LayoutTest;

// Every stored position: pile slots 0..75, the copies 145..206 and both tableau tables.
std::vector<int> positionSnapshot() {
  std::vector<int> all;
  for (int s = 0; s <= 75; ++s) all.push_back(model::MainGame().slot(s));
  for (int s = 145; s <= 206; ++s) all.push_back(model::MainGame().slot(s));
  for (int16_t v : model::TableauX()) all.push_back(v);
  for (int16_t v : model::TableauY()) all.push_back(v);
  all.push_back(model::MainGame().slot(model::Slot::ScrollOffset));
  return all;
}

// Replaces one arrangement for a test and puts the table's own back afterwards.
class ScopedArrangement {
 public:
  ScopedArrangement(int code, ArrangementFn place) : code_(code), previous_(replaceArrangementForTesting(code, place)) {}
  ~ScopedArrangement() { replaceArrangementForTesting(code_, previous_); }

 private:
  int code_;
  ArrangementFn previous_;
};

TEST_F(PileLayoutTest, FormHeight499Against500) {
  setRule(10, 1);
  setRule(11, 1);
  host.formH = 500;
  fnLayoutPiles(layoutInputs(host, "1004", 2, "1007", 4, "2001", 7));
  EXPECT_EQ(at(Group::Tableau, 0), std::make_pair(202, 131));
  EXPECT_EQ(at(Group::Stock, 0), std::make_pair(202, 25));
  // RowSpacing 5 and a play width 12 less: Row1Y = 20, Row2Y = 121, T1.x = half(1012 - 617) = 197.
  host.formH = 499;
  fnLayoutPiles(layoutInputs(host, "1004", 2, "1007", 4, "2001", 7));
  EXPECT_EQ(at(Group::Tableau, 0), std::make_pair(197, 121));
  EXPECT_EQ(at(Group::Stock, 0), std::make_pair(197, 20));
  EXPECT_EQ(at(Group::Foundation, 0), std::make_pair(197 + 3 * 91, 20));
}

TEST_F(PileLayoutTest, Codes102And242LeaveTheTableauHidden) {
  for (const char* code : {"2102", "2242"}) {
    SCOPED_TRACE(code);
    fnLayoutPiles(layoutInputs(host, "1005", 1, "1008", 4, code, 7));
    for (int i = 0; i < kTableauPiles; ++i) EXPECT_TRUE(isHidden(pileX(Group::Tableau, i))) << i;
    EXPECT_EQ(pileY(Group::Tableau, 0), 131);  // the first pile still gets its row
    EXPECT_EQ(at(Group::Stock, 0), std::make_pair(29, 25));
    EXPECT_FALSE(isHidden(pileX(Group::Foundation, 3)));
  }
}

// Reserves 005 end at 233 + 71; a tableau 002 row from 354 lies within 85 pixels of them, so a
// second pass starts it at 233 + 71 + 86 = 390. With tableau 001, which ignores the shift, the
// second pass finds the same overlap and the layout ends there.
TEST_F(PileLayoutTest, ReserveCheckMakesAtMostOneSecondPass) {
  EXPECT_EQ(fnLayoutPiles(layoutInputs(host, "0000", 0, "0000", 0, "1002", 4, "1005", 4)), 2);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(at(Group::Tableau, i), std::make_pair(390 + 81 * i, 10)) << i;
  EXPECT_EQ(at(Group::Reserve, 3), std::make_pair(233, 10));

  EXPECT_EQ(fnLayoutPiles(layoutInputs(host, "0000", 0, "0000", 0, "1001", 4, "1005", 4)), 2);
  EXPECT_EQ(at(Group::Tableau, 0), std::make_pair(339, 10));

  // Reserves on another row never cover the tableau.
  EXPECT_EQ(fnLayoutPiles(layoutInputs(host, "0000", 0, "0000", 0, "2002", 4, "1005", 4)), 1);
  EXPECT_EQ(at(Group::Tableau, 0), std::make_pair(354, 116));
}

TEST_F(PileLayoutTest, WasteWithoutAPlaceTakesTheStocksRow) {
  setRule(10, 1);
  fnLayoutPiles(layoutInputs(host, "1016", 2, "0000", 0, "2001", 7));
  EXPECT_EQ(pileY(Group::Stock, 1), pileY(Group::Stock, 0));
  EXPECT_TRUE(isHidden(pileX(Group::Stock, 1)));
}

TEST_F(PileLayoutTest, PositionCopiesAndScrollOffset) {
  setRule(10, 1);
  setRule(11, 1);
  host.scrollPosition = 40;
  model::MainGame().slot(model::Slot::ScrollOffset) = 300;  // an old offset must not leak in
  fnLayoutPiles(layoutInputs(host, "1004", 2, "1007", 4, "2001", 7));
  const model::TMainGame& game = model::MainGame();
  EXPECT_EQ(game.slot(model::Slot::ScrollOffset), 40);
  EXPECT_EQ(game.slot(model::Slot::StockXCopy + 1), 293);
  EXPECT_EQ(game.slot(model::Slot::StockYCopy + 1), 25);
  EXPECT_EQ(game.slot(model::Slot::StockYScrolledCopy + 1), 25 - 40);
  EXPECT_EQ(game.slot(model::Slot::FoundationXCopy + 3), 748);
  EXPECT_EQ(game.slot(model::Slot::FoundationYCopy + 3), 25);
  EXPECT_EQ(game.slot(model::Slot::FoundationYScrolledCopy + 3), -15);
  EXPECT_EQ(game.slot(model::Slot::FoundationXCopy + 4), kHiddenFoundation);
  EXPECT_EQ(at(Group::Tableau, 0), std::make_pair(202, 131));  // stored unscrolled
}

void placeFirstPileOnly(LayoutContext& ctx) { setPile(Group::Tableau, 0, ctx.LeftMargin, ctx.Row1Y); }

TEST_F(PileLayoutTest, AWholeTableArrangementPlacesTheTableAlone) {
  ScopedArrangement arrangement(120, placeFirstPileOnly);
  // Reserves that would cover the tableau: an arrangement has no reserve check and no waste
  // fall-back, and the groups' own codes are not used.
  EXPECT_EQ(fnLayoutPiles(layoutInputs(host, "1005", 2, "1008", 4, "1120", 4, "1005", 4)), 1);
  EXPECT_EQ(at(Group::Tableau, 0), std::make_pair(29, 25));
  EXPECT_TRUE(isHidden(pileX(Group::Tableau, 1)));
  EXPECT_TRUE(isHidden(pileX(Group::Stock, 0)));
  EXPECT_TRUE(isHidden(pileY(Group::Stock, 1)));
  EXPECT_TRUE(isHidden(pileX(Group::Reserve, 0)));
}

// Every whole-table code has its arrangement: no game's piles are left to a stand-in row.
TEST(ArrangementTableTest, EveryWholeTableCodeHasItsArrangement) {
  for (int code = 0; code < 300; ++code)
    EXPECT_EQ(findArrangement(code) != nullptr, isWholeTableArrangement(code)) << code;
}

TEST(ArrangementTableTest, WholeTableCodes) {
  EXPECT_FALSE(isWholeTableArrangement(50));
  EXPECT_TRUE(isWholeTableArrangement(51));
  EXPECT_FALSE(isWholeTableArrangement(102));
  EXPECT_FALSE(isWholeTableArrangement(242));
  EXPECT_TRUE(isWholeTableArrangement(249));
  EXPECT_FALSE(isWholeTableArrangement(250));
  EXPECT_EQ(findArrangement(1), nullptr);
  EXPECT_EQ(findArrangement(-5), nullptr);
  EXPECT_EQ(findArrangement(1000), nullptr);
}

struct Window {
  int width, height;
};

// A relayout after a resize gives exactly what a fresh layout at the new size gives.
TEST_F(PileLayoutTest, RelayoutAfterAResizeEqualsAFreshLayout) {
  setRule(10, 1);
  setRule(11, 1);
  setRule(376, 2);
  const std::vector<LayoutInputs> games = {
      layoutInputs(host, "1004", 2, "1007", 4, "2001", 7),
      layoutInputs(host, "1016", 2, "1017", 8, "2003", 10, "2012", 1),
      layoutInputs(host, "0000", 0, "1008", 4, "1002", 4, "1005", 4),
      layoutInputs(host, "1013", 3, "1001", 8, "1018", 12, "3006", 4, "2016", 1),
      layoutInputs(host, "1005", 1, "1002", 4, "2020", 6, "4023", 1),
      layoutInputs(host, "1005", 1, "1009", 4, "1010", 9, "0004", 3, "0008", 1),
  };
  const Window sizes[] = {{1024, 768}, {640, 480}, {1280, 1024}, {800, 499}, {300, 200}};
  for (size_t gi = 0; gi < games.size(); ++gi) {
    for (const Window& a : sizes) {
      for (const Window& b : sizes) {
        SCOPED_TRACE(testing::Message() << "game " << gi << " from " << a.width << "x" << a.height << " to "
                                        << b.width << "x" << b.height);
        const auto sized = [&](Window w) {
          LayoutInputs in = games[gi];
          host.fillScreen(w.width, w.height);
          in.playWidth = w.width;
          in.formHeight = w.height;
          in.playHeight = w.height - 1;
          return in;
        };
        fnHideAllPiles();
        fnLayoutPiles(sized(b));
        const std::vector<int> fresh = positionSnapshot();
        fnHideAllPiles();
        fnLayoutPiles(sized(a));
        fnLayoutPiles(sized(b));
        EXPECT_EQ(positionSnapshot(), fresh);
      }
    }
  }
}

// Every generic code of every group, with counts from none to more than the tables hold, rule
// [376] from 0 up, windows down to nothing: the layout ends, divides by nothing that is 0 (the
// sanitizer build checks), writes nothing outside the position tables and lifts no hidden pile into view.
TEST_F(PileLayoutTest, DivisionGuardsAndBounds) {
  const int tableauCodes[] = {1, 2, 3, 10, 11, 12, 13, 14, 15, 18, 20, 21, 102, 120, 999};
  const int stockCodes[] = {3, 4, 5, 11, 13, 16, 19, 21, 23};
  const int foundationCodes[] = {1, 2, 7, 8, 9, 13, 17, 22};
  const int reserveCodes[] = {4, 5, 6, 7, 11, 12, 23};
  const int fifthCodes[] = {6, 7, 8, 16};
  struct Counts {
    int S, F, n, R, fifth;
  } counts[] = {{0, 0, 0, 0, 0}, {1, 1, 1, 1, 1}, {3, 8, 10, 4, 1}, {3, 16, 40, 16, 1}, {5, 20, 45, 20, 2}};
  const Window windows[] = {{0, 0}, {1, 1}, {60, 40}, {640, 480}, {1024, 768}};
  const int perRow[] = {0, 1, 3, 50};
  const int shadows[] = {0, 9};
  const std::array<int, 2> cardSizes[] = {{0, 0}, {71, 96}};  // a zero card size must not divide either
  ScopedArrangement missing(120, nullptr);

  int round = 0;
  for (int tableau : tableauCodes)
    for (const Window& w : windows)
      for (const Counts& c : counts)
        for (int q : perRow) {
          ++round;
          const int stock = stockCodes[round % std::size(stockCodes)];
          const int foundation = foundationCodes[round % std::size(foundationCodes)];
          const int reserve = reserveCodes[round % std::size(reserveCodes)];
          const int fifth = fifthCodes[round % std::size(fifthCodes)];
          const auto code = [&](int row, int arrangement) {
            return std::to_string(row) + (arrangement < 100 ? "0" : "") + (arrangement < 10 ? "0" : "") +
                   std::to_string(arrangement % 1000);
          };
          const int row = round % 5;
          SCOPED_TRACE(testing::Message() << "tableau " << tableau << " stock " << stock << " foundation "
                                          << foundation << " reserve " << reserve << " fifth " << fifth << " window "
                                          << w.width << "x" << w.height << " n " << c.n << " [376] " << q);
          setRule(376, q);
          setRule(10, round % 2);
          setRule(11, round / 2 % 2);
          setRule(45, round % 3 - 1);
          setShadowOffset(shadows[round % 2]);
          const auto& size = cardSizes[round % 7 == 0 ? 0 : 1];
          setCardSize(size[0], size[1]);
          host.fillScreen(w.width, w.height);
          LayoutInputs in = layoutInputs(host, code(row, stock), c.S, code(row, foundation), c.F,
                                         code(row, tableau), c.n, code(row, reserve), c.R, code(row, fifth), c.fifth);
          const int passes = fnLayoutPiles(in);
          ASSERT_GE(passes, 1);
          ASSERT_LE(passes, 2);
          for (Group g : {Group::Stock, Group::Foundation, Group::Tableau, Group::Reserve})
            for (int i = 0; i < groupSize(g); ++i) {
              const int x = pileX(g, i), y = pileY(g, i);
              if (isHidden(x) || isHidden(y)) continue;
              // A shown pile never comes from a hidden one moved a little (-9999 .. -9000) and
              // never wraps round the 16-bit range.
              EXPECT_GT(x, -9000) << static_cast<int>(g) << " " << i;
              EXPECT_LT(x, 30000) << static_cast<int>(g) << " " << i;
              EXPECT_GT(y, -9000) << static_cast<int>(g) << " " << i;
              EXPECT_LT(y, 30000) << static_cast<int>(g) << " " << i;
            }
          for (size_t i = kTableauPiles; i < model::TableauX().size(); ++i) EXPECT_TRUE(isHidden(model::TableauX()[i]));
          if (HasFailure()) return;
        }
}

}  // namespace
