#include "engine/score.h"

namespace engine {

void fnAddScorePoints(int /*cards*/) {}

}  // namespace engine
