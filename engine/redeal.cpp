#include "engine/redeal.h"

namespace engine {

void fnRedeal() {}

}  // namespace engine
