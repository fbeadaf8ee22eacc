#include "platform/core/sound.h"

#include <algorithm>

namespace platform {
namespace {

class SilentSoundBackend final : public SoundBackend {
 public:
  void play(std::string_view, const QByteArray&, SoundMode) override {}
  void stop() override {}
  bool isPlaying() override { return false; }
};

SilentSoundBackend silent;
SoundBackend* current = &silent;

}  // namespace

SoundBackend& soundBackend() { return *current; }

void setSoundBackend(SoundBackend* backend) { current = backend ? backend : &silent; }

void RecordingSoundBackend::play(std::string_view name, const QByteArray&, SoundMode mode) {
  entries.push_back({std::string(name), mode, false});
  looping_ = mode == SoundMode::Loop;
}

void RecordingSoundBackend::stop() {
  entries.push_back({"", SoundMode::Async, true});
  looping_ = false;
}

std::vector<std::string> RecordingSoundBackend::played(SoundMode mode) const {
  std::vector<std::string> names;
  for (const Entry& e : entries) {
    if (!e.stop && e.mode == mode) names.push_back(e.name);
  }
  return names;
}

int RecordingSoundBackend::stops() const {
  return static_cast<int>(std::count_if(entries.begin(), entries.end(), [](const Entry& e) { return e.stop; }));
}

void RecordingSoundBackend::clear() {
  entries.clear();
  looping_ = false;
}

}  // namespace platform
