#pragma once
// Holds the sounds asked for until the real backend is loaded: the program loads its audio
// libraries only once its first table shows. Until then the last asynchronous or looping sound
// asked for waits (one channel: a new sound replaces it, a stop drops it) and plays when the
// backend arrives; a blocking sound loads the backend at once. A loader that gives nothing leaves
// every sound silent.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/sound.h"

namespace platform {

class DeferredSoundBackend final : public SoundBackend {
 public:
  using Loader = std::function<std::unique_ptr<SoundBackend>()>;
  explicit DeferredSoundBackend(Loader loader);
  ~DeferredSoundBackend() override;
  DeferredSoundBackend(const DeferredSoundBackend&) = delete;
  DeferredSoundBackend& operator=(const DeferredSoundBackend&) = delete;

  void play(std::string_view name, const QByteArray& wave, SoundMode mode) override;
  void stop() override;
  bool isPlaying() override;
  // Loads the backend, the first time only, and plays the sound that waits for it.
  void load();
  // From now on the backend may load: at once when a sound waits for it, else with the first sound
  // asked for, so that a player who hears none (sounds off) never loads the audio libraries.
  void loadWhenAsked();
  bool loaded() const { return loaded_; }

 private:
  struct Waiting {
    std::string name;
    QByteArray wave;
    SoundMode mode;
  };
  Loader loader_;
  std::unique_ptr<SoundBackend> backend_;
  std::optional<Waiting> waiting_;
  bool loaded_ = false;
  bool mayLoad_ = false;
};

}  // namespace platform
