#pragma once
// Small geometry helpers shared by the layout and the drop resolution: tableau positions with the
// scroll offset applied, the fan kind of each tableau pile in mixed layouts, and the overlap test
// and overlap amount of two card rectangles (bounds inclusive).
#include <cstdint>

namespace model {

// A tableau position that is not shown (also given for an index outside 0..41).
inline constexpr int kHiddenTableau = -10002;

int fnTableauX(int index);
// The stored y less the scroll offset, as a signed 16-bit value.
int fnTableauY(int index);
// The fan kind of one tableau pile while the tableau fan kind is 11; -1 for none.
int fnTableauFanKind(int index);

bool fnRectsOverlap(int16_t left1, int16_t top1, int16_t right1, int16_t bottom1, int16_t left2,
                    int16_t top2, int16_t right2, int16_t bottom2);
// The amount by which rectangle 1 overlaps rectangle 2, to rank candidate piles; 0 when apart.
int fnOverlapArea(int16_t left1, int16_t top1, int16_t right1, int16_t bottom1, int16_t left2,
                  int16_t top2, int16_t right2, int16_t bottom2);

}  // namespace model
