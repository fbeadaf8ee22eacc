#include "platform/ui/sound_module.h"

#include "platform/ui/program_module.h"

namespace platform {

std::unique_ptr<SoundBackend> loadSoundModule() {
  using Make = SoundBackend* (*)();
  if (const auto make = reinterpret_cast<Make>(resolveProgramModule("kavelund-sound.so", kSoundModuleEntry)))
    return std::unique_ptr<SoundBackend>(make());
  return nullptr;
}

}  // namespace platform
