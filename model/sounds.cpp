#include "model/sounds.h"

#include "model/data_folder.h"
#include "model/settings_record.h"
#include "platform/core/resource_library.h"
#include "platform/core/sound.h"

namespace model {
namespace {

// No resource bears this name: asking for it stops the sound in progress.
constexpr std::string_view kStopName = "_tmp_stop_";

bool masterSwitchOn() { return fnSettingIsYes(Setting::SoundsEnabled); }

}  // namespace

void fnPlayWave(std::string_view name, int flags) {
  platform::SoundBackend& backend = platform::soundBackend();
  const platform::ResourceLibrary* library = platform::pictureLibrary();
  const QByteArray wave = library ? library->wave(name) : QByteArray();
  if (wave.isEmpty()) {
    backend.stop();
    return;
  }
  if ((flags & SoundFlag::NoStop) && backend.isPlaying()) return;
  const platform::SoundMode mode = (flags & SoundFlag::Loop)    ? platform::SoundMode::Loop
                                   : (flags & SoundFlag::Async) ? platform::SoundMode::Async
                                                                : platform::SoundMode::Blocking;
  backend.play(name, wave, mode);
}

void fnPlaySound(std::string_view name, bool enabled) {
  if (enabled && masterSwitchOn()) fnPlayWave(name, SoundFlag::Async | SoundFlag::NoDefault);
}

void fnPlaySoundWait(std::string_view name, bool enabled) {
  if (enabled && masterSwitchOn()) fnPlayWave(name, SoundFlag::NoDefault | SoundFlag::NoStop | SoundFlag::NoWait);
}

void fnPlaySoundLoop(std::string_view name, bool enabled) {
  if (enabled && masterSwitchOn()) fnPlayWave(name, SoundFlag::Async | SoundFlag::NoDefault | SoundFlag::Loop);
}

void fnStopSound() {
  if (masterSwitchOn()) fnPlayWave(kStopName, SoundFlag::Async | SoundFlag::NoDefault);
}

void fnInitSounds() {
  const platform::ProfileFile preferences = PreferencesFile();
  fnSetSetting(Setting::SoundsEnabled, 1, preferences.readString("Preference", "Sounds_Enabled", "Y"));
  fnPlaySound("Splash", preferences.readString("Preference", "Sounds_Splash", "Y") == "Y");
}

}  // namespace model
