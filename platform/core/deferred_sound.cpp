#include "platform/core/deferred_sound.h"

namespace platform {

DeferredSoundBackend::DeferredSoundBackend(Loader loader) : loader_(std::move(loader)) {}

DeferredSoundBackend::~DeferredSoundBackend() = default;

void DeferredSoundBackend::load() {
  if (loaded_) return;
  loaded_ = true;
  if (loader_) backend_ = loader_();
  loader_ = nullptr;
  std::optional<Waiting> waiting = std::move(waiting_);
  waiting_.reset();
  if (waiting && backend_) backend_->play(waiting->name, waiting->wave, waiting->mode);
}

void DeferredSoundBackend::loadWhenAsked() {
  mayLoad_ = true;
  if (waiting_) load();
}

void DeferredSoundBackend::play(std::string_view name, const QByteArray& wave, SoundMode mode) {
  if (!loaded_ && !mayLoad_ && mode != SoundMode::Blocking) {
    waiting_ = Waiting{std::string(name), wave, mode};
    return;
  }
  load();
  if (backend_) backend_->play(name, wave, mode);
}

void DeferredSoundBackend::stop() {
  waiting_.reset();
  if (backend_) backend_->stop();
}

bool DeferredSoundBackend::isPlaying() {
  if (!loaded_) return waiting_.has_value();
  return backend_ && backend_->isPlaying();
}

}  // namespace platform
