#include "rules/direction_digits.h"

#include "table_builder.h"

namespace {

using namespace rules;
using DirectionDigitsTest = rulestest::RulesTest;

TEST_F(DirectionDigitsTest, FourDigitsInEachOfTwoSlots) {
  RuleContext ctx;
  table.slot(130, 2102).slot(131, 12);  // "2102" and "0012"
  const int want[] = {2, 1, 0, 2, 0, 0, 1, 2};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(fnDirectionDigit(ctx, k), want[k]) << k;
  EXPECT_EQ(fnDirectionDigit(ctx, -1), 0);
  EXPECT_EQ(fnDirectionDigit(ctx, 8), 0);
  table.slot(130, -5).slot(131, 12000);
  for (int k = 0; k < 8; ++k) EXPECT_EQ(fnDirectionDigit(ctx, k), 0) << k;
}

}  // namespace
