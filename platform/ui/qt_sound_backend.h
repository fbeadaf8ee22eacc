#pragma once
// Sound through Qt Multimedia: the WAVE data is parsed here and fed to an audio sink, so sounds
// play straight from the library's memory. Without an audio device, or for data it cannot play,
// the backend stays silent and shows nothing.
#include <memory>

#include "platform/core/sound.h"

class QAudioSink;

namespace platform {

class PcmSource;

class QtSoundBackend final : public SoundBackend {
 public:
  QtSoundBackend();
  ~QtSoundBackend() override;
  QtSoundBackend(const QtSoundBackend&) = delete;
  QtSoundBackend& operator=(const QtSoundBackend&) = delete;

  void play(std::string_view name, const QByteArray& wave, SoundMode mode) override;
  void stop() override;
  bool isPlaying() override;

 private:
  std::unique_ptr<QAudioSink> sink_;
  std::unique_ptr<PcmSource> source_;
};

}  // namespace platform
