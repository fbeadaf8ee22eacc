// Arrangements 058 to 080. Golden positions for a 1024 x 768 window under a 30-pixel toolbar with
// "B" cards (71 x 96): layout width 1022, Top 30, layout height 737, Row1Y 40; LeftMargin 14 with a
// stock, else 5.
#include <vector>

#include "arrangement_fixture.h"

namespace {

using namespace testsupport;
using table::Group;
using Arrangements058To080Test = ArrangementTest;

const std::vector<ArrangementCase> kCases = {
    {58, 2, 4, 20, 0, 0, "SW"},
    {59, 2, 8, 8, 0, 0, "SW"},
    {60, 0, 4, 8, 8, 0, ""},
    // The inner four foundations form a cross whose arms overlap by design.
    {62, 2, 12, 0, 0, 0, "SW", {}, {{F(9), F(10)}, {F(9), F(12)}, {F(10), F(11)}, {F(11), F(12)}}},
    {63, 3, 0, 10, 0, 1, "S2"},
    {64, 2, 4, 4, 4, 0, "SW"},
    {65, 0, 4, 7, 7, 0, ""},
    {68, 2, 0, 25, 0, 0, "W"},
    {69, 2, 8, 5, 1, 0, "W"},
    {70, 2, 5, 8, 0, 0, "SW"},
    {71, 3, 0, 17, 0, 1, "2"},
    {72, 0, 8, 26, 8, 0, ""},
    {73, 2, 9, 8, 0, 0, "SW"},
    {74, 1, 1, 4, 0, 0, "S"},
    {75, 2, 16, 0, 0, 0, "SW"},
    {76, 1, 16, 9, 0, 0, "S"},
    {77, 3, 0, 12, 0, 1, "2"},
    // With four foundations, a waste would touch F1: these games have a stock alone.
    {78, 1, 4, 18, 0, 0, "S", {{381, 1}}},
    {78, 2, 8, 15, 0, 0, "SW", {{381, 2}}},
    {79, 3, 0, 9, 0, 1, "SW2"},
    {80, 2, 8, 0, 0, 0, "SW"},
};

TEST_F(Arrangements058To080Test, EveryPileInPlayLiesInsideTheTableWithoutOverlap) {
  expectEveryCaseLaidOutInside(kCases);
}

TEST_F(Arrangements058To080Test, DegenerateCountsAndWindowsEnd) {
  for (int code : {58, 59, 60, 62, 63, 64, 65, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80})
    expectDegenerateInputsEnd(code);
}

// 062: k = trunc(71 / 0.8) = 88, j = trunc(96 / 1.3) = 73; the stock at half(1022 - 355) = 333,
// less 157, on 30 + half(737 - 384 - 146) = 133.
TEST_F(Arrangements058To080Test, RingAroundACross) {
  layOut(kCases[3], {1024, 768});
  EXPECT_EQ(pos(kStock), std::make_pair(176, 133));
  EXPECT_EQ(pos(kWaste), std::make_pair(262, 133));
  const std::pair<int, int> expected[] = {{544, 133}, {703, 302}, {544, 471}, {385, 302}, {429, 169}, {658, 169},
                                          {658, 434}, {429, 434}, {544, 249}, {584, 302}, {544, 355}, {504, 302}};
  for (int j = 1; j <= 12; ++j) EXPECT_EQ(pos(F(j)), expected[j - 1]) << "F" << j;
}

// 078: the row gap and the foundation step grow with the screen height; a game of 104 cards never
// starts the grid above Top + 12.
TEST_F(Arrangements058To080Test, WideGridFollowsTheScreenHeight) {
  struct Row {
    Window window;
    int x0, y0, rowStep;
  } rows[] = {
      {{1024, 768}, 121, 128, 96 + 15},  // ScrH > 699: (15, 20); y0 = 30 + half(737 - 480 - 60)
      {{1280, 1024}, 249, 246, 96 + 20},  // ScrH > 799: (20, 25)
      {{1024, 600}, 121, 68, 96 + 3},     // ScrH > 499: (3, 5)
      {{1024, 480}, 116, 40, 96 + 1},     // else (1, 2); y0 at least Top + 10
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.window.height);
    layOut(kCases[17], r.window);
    EXPECT_EQ(pos(kStock), std::make_pair(r.x0, r.y0));
    EXPECT_EQ(pos(F(1)), std::make_pair(r.x0 + 156, r.y0));
    EXPECT_EQ(pos(F(4)), std::make_pair(r.x0 + 4 * 156, r.y0));
    EXPECT_EQ(pos(T(1)), std::make_pair(r.x0, r.y0 + r.rowStep));
    EXPECT_EQ(pos(T(5)), std::make_pair(r.x0 + 4 * 156, r.y0 + r.rowStep));
    EXPECT_EQ(pos(T(18)), std::make_pair(r.x0 + 2 * 156, r.y0 + 4 * r.rowStep));
  }
  ArrangementCase doubleDeck = kCases[17];
  doubleDeck.rules.push_back({386, 104});
  layOut(doubleDeck, {1024, 480});
  EXPECT_EQ(pos(kStock).second, 42);
  // Fewer than 18 piles: the last places stay hidden.
  layOut({78, 1, 4, 16, 0, 0, "S", {{381, 1}}}, {1024, 768});
  EXPECT_FALSE(table::isHidden(pos(T(16)).first));
  EXPECT_TRUE(table::isHidden(pos(T(17)).first));
  // Eight foundations lie in a close row beside the waste: x 207 + 71 + 11, step W + 20.
  layOut(kCases[18], {1024, 768});
  EXPECT_EQ(pos(F(1)), std::make_pair(289, 128));
  EXPECT_EQ(pos(F(8)), std::make_pair(289 + 7 * 91, 128));
  EXPECT_EQ(pos(T(2)).first, 121 + 156);
}

// 065: the eighth reserve would lie under a tableau pile the arrangement never places.
TEST_F(Arrangements058To080Test, EighthReserveStaysHidden) {
  layOut({65, 0, 4, 7, 8, 0, ""}, {1024, 768});
  EXPECT_EQ(pos(R(7)).first, pos(T(7)).first);
  EXPECT_EQ(pos(R(1)).second, pos(F(4)).second);
  EXPECT_TRUE(table::isHidden(pos(R(8)).first));
}

// 059: the stock row is centred, but at Top + 15 whenever that would lie above Top + 18.
TEST_F(Arrangements058To080Test, ColumnsStartAtTop15WhenCentringLiftsThem) {
  struct Row {
    int height, stockY;
  } rows[] = {
      {768, 30 + (737 - 384 - 36) / 2},  // (k, j) = (12, 12)
      {466, 30 + 18},                    // (10, 5): 30 + half(435 - 384 - 15)
      {465, 30 + 15},                    // half(434 - 399) = 17 is below 18
      {400, 30 + 15},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.height);
    layOut(kCases[1], {1024, r.height});
    EXPECT_EQ(pos(kStock).second, r.stockY);
    EXPECT_EQ(pos(T(1)).second, r.stockY);
    EXPECT_EQ(pos(F(5)).second, r.stockY);
  }
}

// 068 keeps H + 3 between its rows on every screen.
TEST_F(Arrangements058To080Test, GridRowsKeepTheirStepOnLowScreens) {
  for (const Window w : {Window{1024, 768}, Window{1024, 480}}) {
    SCOPED_TRACE(w.height);
    layOut(kCases[7], w);
    EXPECT_EQ(pos(T(6)).second - pos(T(1)).second, 99);
    EXPECT_EQ(pos(T(2)).first - pos(T(1)).first, 74);
    EXPECT_EQ(pos(kWaste), std::make_pair(pos(T(1)).first - 121, pos(T(6)).second));
  }
}

}  // namespace
