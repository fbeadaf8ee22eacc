#pragma once
// The sound events the player switches on and off on the Sounds page, in the order of their tree:
// each with its group, caption, preference key, settings-record position and the sound it plays.
#include <span>

namespace customize {

struct SoundEvent {
  int number;
  const char* group;
  const char* caption;
  const char* key;
  int position;
  const char* sound;  // the sound the play button plays
};

std::span<const SoundEvent> soundEvents();
// The groups of the tree, in order.
std::span<const char* const> soundGroups();

}  // namespace customize
