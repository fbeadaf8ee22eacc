#include "table/side_gap.h"

namespace table {

SideGap fnSideGap(int x0, int W, int extra, int leftMargin, const std::array<int, 3>& gaps) {
  for (int gap : gaps)
    if (x0 - W - extra - gap - 10 >= 0) return {x0, gap};
  const int narrowest = gaps[2];
  return {W + extra + narrowest + leftMargin, narrowest};
}

}  // namespace table
