#pragma once
// The one random generator of the run (new game numbers, random decks, irregular piles,
// winning animations). Seedable so that tests and the demo repeat.
#include <cstdint>

namespace platform {

// Seeds from the time of day, as the program does at start-up.
void randomize();
void seedRandom(uint64_t seed);
// 0 .. n-1; 0 when n <= 0.
int random(int n);

}  // namespace platform
