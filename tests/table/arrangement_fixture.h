#pragma once
// Tests of the whole-table arrangements: one row per code with the pile counts and rule values of
// the games it is made for, laid out on a window of a given size; checks that every pile in play
// is shown inside the play area and that no two first cards overlap except where the arrangement
// stacks them by design, and that degenerate counts and windows end without a fault.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "layout_fixture.h"
#include "table/arrangements.h"
#include "table/pile_layout.h"

namespace testsupport {

// A pile by group and 1-based number; the stock group is 1 stock, 2 waste, 3 second waste.
struct PileRef {
  table::Group group;
  int number;
  bool operator==(const PileRef&) const = default;
};
inline PileRef T(int i) { return {table::Group::Tableau, i}; }
inline PileRef F(int j) { return {table::Group::Foundation, j}; }
inline PileRef R(int j) { return {table::Group::Reserve, j}; }
inline const PileRef kStock{table::Group::Stock, 1};
inline const PileRef kWaste{table::Group::Stock, 2};
inline const PileRef kWaste2{table::Group::Stock, 3};

inline std::string nameOf(const PileRef& p) {
  switch (p.group) {
    case table::Group::Tableau: return "T" + std::to_string(p.number);
    case table::Group::Foundation: return "F" + std::to_string(p.number);
    case table::Group::Reserve: return "R" + std::to_string(p.number);
    case table::Group::Stock: return p.number == 1 ? "Stock" : p.number == 2 ? "Waste" : "Waste2";
  }
  return "?";
}

// The games an arrangement is made for: counts, the stock-group piles it shows ("S" stock, "W"
// waste, "2" second waste), other rule values, and the pairs of piles it stacks by design.
struct ArrangementCase {
  int code;
  int stockPiles, foundations, tableau, reserves, waste2;
  const char* shown;
  std::vector<std::pair<int, int>> rules = {};
  std::vector<std::pair<PileRef, PileRef>> stacked = {};
};

struct Window {
  int width, height;
};

class ArrangementTest : public LayoutTest {
 protected:
  void SetUp() override {
    LayoutTest::SetUp();
    host.toolBar = 30;
    // The "B" cards' fan steps: the staircase reads the row step, two grids the up and narrow steps.
    model::MainGame().slot(model::Slot::FanStepRowX) = 6;
    model::MainGame().slot(model::Slot::FanStepUpX) = 12;
    model::MainGame().slot(model::Slot::NarrowStepX) = 7;
  }

  static std::string codeText(int code) {
    std::string digits = std::to_string(code);
    return "1" + std::string(3 - std::min<size_t>(digits.size(), 3), '0') + digits;
  }

  // Lays the case out on a window filling a screen of the given size.
  table::LayoutInputs layOut(const ArrangementCase& c, Window w) {
    setRule(10, 1);
    setRule(11, 1);
    setRule(381, c.stockPiles);
    setRule(382, c.foundations);
    setRule(383, c.tableau);
    setRule(384, c.reserves);
    setRule(385, c.waste2);
    for (const auto& [index, value] : c.rules) setRule(index, value);
    host.fillScreen(w.width, w.height);
    table::LayoutInputs in = layoutInputs(host, "0000", c.stockPiles, "0000", c.foundations, codeText(c.code), c.tableau,
                                          "0000", c.reserves, "0000", c.waste2);
    table::fnLayoutPiles(in);
    return in;
  }

  static std::pair<int, int> pos(const PileRef& p) { return at(p.group, p.number - 1); }

  // Every pile the case has in play.
  static std::vector<PileRef> inPlay(const ArrangementCase& c) {
    std::vector<PileRef> piles;
    const std::string shown = c.shown;
    if (shown.find('S') != std::string::npos) piles.push_back(kStock);
    if (shown.find('W') != std::string::npos) piles.push_back(kWaste);
    if (shown.find('2') != std::string::npos) piles.push_back(kWaste2);
    for (int j = 1; j <= c.foundations; ++j) piles.push_back(F(j));
    for (int i = 1; i <= c.tableau; ++i) piles.push_back(T(i));
    for (int j = 1; j <= c.reserves; ++j) piles.push_back(R(j));
    return piles;
  }

  // Every pile in play shown inside the play area, and no two first cards overlapping unless the
  // case says the arrangement stacks them.
  void expectLaidOutInside(const ArrangementCase& c, Window w) {
    const table::LayoutInputs in = layOut(c, w);
    const int W = table::CardWidth(), H = table::CardHeight();
    const std::vector<PileRef> piles = inPlay(c);
    for (const PileRef& p : piles) {
      const auto [x, y] = pos(p);
      EXPECT_FALSE(table::isHidden(x) || table::isHidden(y)) << nameOf(p) << " is not shown";
      EXPECT_TRUE(x >= 0 && y >= in.topOffset && x + W <= in.playWidth && y + H <= in.playHeight)
          << nameOf(p) << " at " << x << "," << y << " is outside the table";
    }
    for (size_t a = 0; a < piles.size(); ++a)
      for (size_t b = a + 1; b < piles.size(); ++b) {
        const auto [ax, ay] = pos(piles[a]);
        const auto [bx, by] = pos(piles[b]);
        const bool overlap = ax < bx + W && bx < ax + W && ay < by + H && by < ay + H;
        const bool stacked = std::any_of(c.stacked.begin(), c.stacked.end(), [&](const auto& pair) {
          return (pair.first == piles[a] && pair.second == piles[b]) || (pair.first == piles[b] && pair.second == piles[a]);
        });
        // The arrangement table says the same, for the layout checks outside these tests.
        EXPECT_EQ(table::arrangementStacks(c.code, piles[a].group, piles[a].number - 1, piles[b].group,
                                           piles[b].number - 1),
                  stacked)
            << nameOf(piles[a]) << " and " << nameOf(piles[b]);
        EXPECT_EQ(overlap, stacked) << nameOf(piles[a]) << " at " << ax << "," << ay << " and " << nameOf(piles[b])
                                    << " at " << bx << "," << by << (stacked ? " should be stacked" : " overlap");
      }
  }

  // The in-table check for every case at two client sizes.
  void expectEveryCaseLaidOutInside(const std::vector<ArrangementCase>& cases) {
    for (const ArrangementCase& c : cases)
      for (const Window w : {Window{1024, 768}, Window{1280, 1024}}) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " at " << w.width << "x" << w.height);
        ASSERT_NE(table::findArrangement(c.code), nullptr);
        expectLaidOutInside(c, w);
      }
  }

  // Degenerate counts and windows: no pile group, one pile of each, every pile; windows from
  // nothing to smaller than one card; [376], [390] and [10] from 0 up. The layout must end without a fault (the sanitizer build
  // catches a division by zero) and show no pile far outside the position tables' range.
  void expectDegenerateInputsEnd(int code) {
    struct Counts {
      int S, F, n, R, fifth;
    };
    const Counts counts[] = {{0, 0, 0, 0, 0}, {1, 1, 1, 1, 1}, {3, 16, 40, 16, 1}};
    const Window windows[] = {{0, 0}, {1, 1}, {40, 30}, {70, 95}};
    // Rule values read as counts: none, one, a few, and more cards than a deck of 208 deals to a pile.
    const int perRow[] = {0, 1, 3, 208};
    for (const Counts& k : counts)
      for (const Window& w : windows)
        for (int q : perRow) {
          SCOPED_TRACE(testing::Message() << "code " << code << " counts " << k.n << " window " << w.width << "x"
                                          << w.height << " [376] " << q);
          const ArrangementCase c{code, k.S, k.F, k.n, k.R, k.fifth, "", {{376, q}, {390, q}, {391, 2}, {10, q % 2}}};
          layOut(c, w);
          for (table::Group g : {table::Group::Stock, table::Group::Foundation, table::Group::Tableau, table::Group::Reserve})
            for (int i = 0; i < table::groupSize(g); ++i) {
              const int x = table::pileX(g, i), y = table::pileY(g, i);
              if (table::isHidden(x) || table::isHidden(y)) continue;
              EXPECT_TRUE(x > -9000 && x < 30000 && y > -9000 && y < 30000) << static_cast<int>(g) << " " << i;
            }
          if (testing::Test::HasFailure()) return;
        }
  }
};

}  // namespace testsupport
