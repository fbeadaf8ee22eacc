#include "model/table_geometry.h"

#include <gtest/gtest.h>

#include "model/game_model.h"
#include "support/model_fixture.h"

namespace {

using namespace model;
using TableGeometryTest = testsupport::ModelTest;

TEST(OverlapTest, CasesInOrder) {
  struct Row {
    int16_t r1[4], r2[4];
    bool overlaps;
    int area;
  };
  const Row rows[] = {
      {{0, 0, 71, 96}, {0, 0, 71, 96}, true, 71 * 96},                // top-left corner inside
      {{0, 0, 71, 96}, {10, 20, 81, 116}, true, 4636},                // bottom-right corner
      {{0, 20, 71, 116}, {60, 0, 131, 96}, true, 11 * 76},            // top-right corner
      {{50, 0, 121, 96}, {0, 20, 71, 116}, true, 21 * 76},            // bottom-left corner
      {{0, 0, 71, 300}, {10, 100, 81, 196}, true, 61 * 300},          // inside the height, sampled
      {{20, 0, 91, 300}, {10, 100, 81, 196}, true, 61 * 300},         // the same from the left edge
      {{0, 0, 71, 300}, {10, 60, 81, 90}, false, 0},                  // missed by the 50-pixel samples
      {{0, 0, 71, 96}, {72, 0, 143, 96}, false, 0},                   // side by side
      {{0, 0, 71, 96}, {71, 96, 142, 192}, true, 0},                  // corners touch (inclusive)
      {{0, 0, 71, 96}, {0, 200, 71, 296}, false, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.r1[0] << "," << r.r1[1] << "," << r.r1[2] << "," << r.r1[3] << " / "
                                    << r.r2[0] << "," << r.r2[1] << "," << r.r2[2] << "," << r.r2[3]);
    EXPECT_EQ(fnRectsOverlap(r.r1[0], r.r1[1], r.r1[2], r.r1[3], r.r2[0], r.r2[1], r.r2[2], r.r2[3]), r.overlaps);
    EXPECT_EQ(fnOverlapArea(r.r1[0], r.r1[1], r.r1[2], r.r1[3], r.r2[0], r.r2[1], r.r2[2], r.r2[3]), r.area);
  }
}

TEST_F(TableGeometryTest, TableauPositionsFollowTheScroll) {
  TableauX()[3] = 250;
  TableauY()[3] = 100;
  TableauY()[4] = -10002;
  MainGame().slot(Slot::ScrollOffset) = 140;
  EXPECT_EQ(fnTableauX(3), 250);
  EXPECT_EQ(fnTableauY(3), -40);
  EXPECT_LT(fnTableauY(4), -9999);
  EXPECT_LT(fnTableauY(42), -9999);
  EXPECT_LT(fnTableauX(-1), -9999);
}

TEST_F(TableGeometryTest, MixedFanKinds) {
  const struct {
    int mixed, index, kind;
  } rows[] = {{1, 0, 2}, {1, 6, 2}, {1, 7, 10}, {1, 11, 10}, {1, 12, -1}, {2, 0, 1}, {2, 4, 1},
              {2, 5, 2}, {2, 9, 2}, {2, 10, -1}, {0, 0, -1}, {3, 0, -1}, {1, -1, -1}};
  for (const auto& r : rows) {
    RuleTable()[6] = static_cast<int16_t>(r.mixed);
    EXPECT_EQ(fnTableauFanKind(r.index), r.kind) << r.mixed << " " << r.index;
  }
}

}  // namespace
