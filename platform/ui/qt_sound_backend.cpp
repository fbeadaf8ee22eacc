#include "platform/ui/qt_sound_backend.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QEventLoop>
#include <QIODevice>
#include <QMediaDevices>
#include <QTimer>
#include <algorithm>
#include <cstring>

#include "platform/core/wave_data.h"

namespace platform {

// The samples of one sound as a readable device; a looping source starts over at its end.
class PcmSource final : public QIODevice {
 public:
  PcmSource(QByteArray samples, bool loop) : samples_(std::move(samples)), loop_(loop) {
    open(QIODevice::ReadOnly);
  }
  bool isSequential() const override { return true; }
  qint64 bytesAvailable() const override {
    return (loop_ ? qint64{1} << 30 : samples_.size() - position_) + QIODevice::bytesAvailable();
  }
  bool atEnd() const override { return !loop_ && position_ >= samples_.size(); }

 protected:
  qint64 readData(char* data, qint64 maxSize) override {
    qint64 done = 0;
    while (done < maxSize && !samples_.isEmpty()) {
      if (position_ >= samples_.size()) {
        if (!loop_) break;
        position_ = 0;
      }
      const qint64 chunk = std::min<qint64>(maxSize - done, samples_.size() - position_);
      std::memcpy(data + done, samples_.constData() + position_, static_cast<size_t>(chunk));
      done += chunk;
      position_ += chunk;
    }
    return done;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  QByteArray samples_;
  bool loop_;
  qint64 position_ = 0;
};

QtSoundBackend::QtSoundBackend() = default;

QtSoundBackend::~QtSoundBackend() { stop(); }

void QtSoundBackend::play(std::string_view, const QByteArray& wave, SoundMode mode) {
  stop();
  const auto pcm = parseWave(wave);
  if (!pcm) return;
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) return;
  QAudioFormat format;
  format.setSampleRate(pcm->sampleRate);
  format.setChannelCount(pcm->channels);
  format.setSampleFormat(pcm->bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
  if (!device.isFormatSupported(format)) return;

  source_ = std::make_unique<PcmSource>(pcm->samples, mode == SoundMode::Loop);
  sink_ = std::make_unique<QAudioSink>(device, format);
  sink_->start(source_.get());
  if (mode != SoundMode::Blocking) return;

  // Waits for the end of the sound; the sink needs the event loop to be fed, but no input is
  // taken meanwhile, and a sink that never reports its end is given up after the sound's length.
  QEventLoop loop;
  QObject::connect(sink_.get(), &QAudioSink::stateChanged, &loop, [&loop](QAudio::State state) {
    if (state != QAudio::ActiveState) loop.quit();
  });
  QTimer::singleShot(static_cast<int>(std::min<long long>(pcm->durationMs() + 1000, 60000)), &loop,
                     &QEventLoop::quit);
  if (sink_->state() == QAudio::ActiveState) loop.exec(QEventLoop::ExcludeUserInputEvents);
  stop();
}

void QtSoundBackend::stop() {
  if (sink_) sink_->stop();
  sink_.reset();
  source_.reset();
}

bool QtSoundBackend::isPlaying() { return sink_ && sink_->state() == QAudio::ActiveState; }

}  // namespace platform
