#pragma once
// The score of the game in play, as far as the deal needs it.

namespace engine {

// Adds the points that `cards` cards bring to the score. The scoring rules are not built yet: until
// they are, this does nothing.
void fnAddScorePoints(int cards);

}  // namespace engine
