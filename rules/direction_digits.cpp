#include "rules/direction_digits.h"

namespace rules {

int fnDirectionDigit(const RuleContext& ctx, int k) {
  if (k < 0 || k > 7) return 0;
  const int value = ctx.slot(model::Slot::SpecialSums + k / 4);
  // A value that four digits cannot hold has no digits to read.
  if (value < 0 || value > 9999) return 0;
  static constexpr int kPlace[] = {1000, 100, 10, 1};
  return value / kPlace[k % 4] % 10;
}

}  // namespace rules
