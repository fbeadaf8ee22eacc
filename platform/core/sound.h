#pragma once
// The sound output of the program: one channel, on which a new sound replaces the one playing.
// The program installs the Qt Multimedia backend; tests a recorder; until then nothing sounds.
#include <QByteArray>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class SoundMode {
  Async,     // starts and returns at once
  Loop,      // repeats until replaced or stopped
  Blocking,  // returns when the sound has ended
};

class SoundBackend {
 public:
  virtual ~SoundBackend() = default;
  // Plays WAVE file data under `name` (for the record); stops whatever was playing first.
  // Data the backend cannot play is silence, never an error box.
  virtual void play(std::string_view name, const QByteArray& wave, SoundMode mode) = 0;
  virtual void stop() = 0;
  // True while a sound is playing (a loop until it is stopped or replaced).
  virtual bool isPlaying() = 0;
};

// The backend in use; a silent one until another is installed.
SoundBackend& soundBackend();
// Installs `backend` (not owned); nullptr restores the silent one.
void setSoundBackend(SoundBackend* backend);

// Records what would be played. An asynchronous or blocking sound counts as ended at once; a loop
// plays until it is stopped or replaced.
class RecordingSoundBackend final : public SoundBackend {
 public:
  struct Entry {
    std::string name;  // empty for a stop
    SoundMode mode = SoundMode::Async;
    bool stop = false;
    bool operator==(const Entry&) const = default;
  };
  void play(std::string_view name, const QByteArray& wave, SoundMode mode) override;
  void stop() override;
  bool isPlaying() override { return looping_; }

  std::vector<Entry> entries;
  // Names of the sounds played in `mode`, in order.
  std::vector<std::string> played(SoundMode mode) const;
  int stops() const;
  void clear();

 private:
  bool looping_ = false;
};

class ScopedSoundBackend {
 public:
  explicit ScopedSoundBackend(SoundBackend& backend) : previous_(&soundBackend()) { setSoundBackend(&backend); }
  ~ScopedSoundBackend() { setSoundBackend(previous_); }
  ScopedSoundBackend(const ScopedSoundBackend&) = delete;
  ScopedSoundBackend& operator=(const ScopedSoundBackend&) = delete;

 private:
  SoundBackend* previous_;
};

}  // namespace platform
