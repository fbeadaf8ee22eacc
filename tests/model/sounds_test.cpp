#include "model/sounds.h"

#include <gtest/gtest.h>

#include "model/data_folder.h"
#include "model/settings_record.h"
#include "platform/core/resource_library.h"
#include "platform/core/sound.h"
#include "support/model_fixture.h"
#include "support/temp_folder.h"

namespace {

using platform::RecordingSoundBackend;
using platform::SoundMode;
using Entry = RecordingSoundBackend::Entry;

// The test library (sounds "Chime" and "splash") as the picture library, a recording backend, and
// the master switch on.
class SoundsTest : public testsupport::ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    platform::setPictureLibrary(platform::ResourceLibrary::open(KAVELUND_MEDIA_TEST_LIBRARY));
    ASSERT_NE(platform::pictureLibrary(), nullptr);
    model::fnSetSetting(model::Setting::SoundsEnabled, 1, "Y");
  }
  void TearDown() override {
    platform::setPictureLibrary(nullptr);
    ModelTest::TearDown();
  }

  RecordingSoundBackend backend;
  platform::ScopedSoundBackend scoped{backend};
};

TEST_F(SoundsTest, PlaysEachWayByNameInAnyCase) {
  model::fnPlaySound("chime", true);
  model::fnPlaySoundWait("CHIME", true);
  model::fnPlaySoundLoop("Chime", true);
  EXPECT_EQ(backend.entries, (std::vector<Entry>{{"chime", SoundMode::Async, false},
                                                 {"CHIME", SoundMode::Blocking, false},
                                                 {"Chime", SoundMode::Loop, false}}));
  EXPECT_TRUE(backend.isPlaying());
  model::fnStopSound();
  EXPECT_EQ(backend.stops(), 1);
  EXPECT_FALSE(backend.isPlaying());
}

TEST_F(SoundsTest, SwitchesOffPlayAndStopNothing) {
  model::fnPlaySound("Chime", false);
  model::fnPlaySoundWait("Chime", false);
  model::fnPlaySoundLoop("Chime", false);
  EXPECT_TRUE(backend.entries.empty());

  // A loop started before the master switch went off keeps playing through a stop.
  model::fnPlaySoundLoop("Chime", true);
  model::fnSetSetting(model::Setting::SoundsEnabled, 1, "N");
  model::fnPlaySound("Chime", true);
  model::fnPlaySoundWait("Chime", true);
  model::fnPlaySoundLoop("Chime", true);
  model::fnStopSound();
  EXPECT_EQ(backend.entries, (std::vector<Entry>{{"Chime", SoundMode::Loop, false}}));
  EXPECT_TRUE(backend.isPlaying());
}

TEST_F(SoundsTest, MissingNameStopsTheSoundAndPlaysNothing) {
  model::fnPlaySoundLoop("Chime", true);
  model::fnPlaySound("NoSuchSound", true);
  EXPECT_EQ(backend.played(SoundMode::Async), std::vector<std::string>{});
  EXPECT_EQ(backend.stops(), 1);
  EXPECT_FALSE(backend.isPlaying());

  // Without a picture library every sound is a missing one.
  platform::setPictureLibrary(nullptr);
  backend.clear();
  model::fnPlaySound("Chime", true);
  model::fnPlaySoundLoop("Chime", true);
  EXPECT_EQ(backend.stops(), 2);
  EXPECT_EQ(backend.entries.size(), 2u);
}

TEST_F(SoundsTest, WaitingSoundDuringALoopReturnsAtOnce) {
  model::fnPlaySoundLoop("Chime", true);
  model::fnPlaySoundWait("splash", true);
  EXPECT_EQ(backend.entries, (std::vector<Entry>{{"Chime", SoundMode::Loop, false}}));
  EXPECT_TRUE(backend.isPlaying());
  // An asynchronous sound replaces the loop.
  model::fnPlaySound("splash", true);
  EXPECT_FALSE(backend.isPlaying());
  model::fnPlaySoundWait("splash", true);
  EXPECT_EQ(backend.played(SoundMode::Blocking), std::vector<std::string>{"splash"});
}

TEST_F(SoundsTest, InitSoundsReadsTheMasterSwitchAndPlaysSplash) {
  testsupport::TempFolder folder;
  model::setDataFolder(folder.path());
  model::fnSetSetting(model::Setting::PreferencesFileName, 20, "Cfg.dat");
  const struct {
    const char* preferences;
    const char* master;
    bool splash;
  } cases[] = {
      {"", "Y", true},
      {"[Preference]\r\nSounds_Enabled=N\r\n", "N", false},
      {"[Preference]\r\nSounds_Splash=N\r\n", "Y", false},
      {"[preference]\r\nsounds_enabled=Y\r\nSounds_Splash=Y\r\n", "Y", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.preferences);
    folder.write("Cfg.dat", c.preferences);
    model::fnSetSetting(model::Setting::SoundsEnabled, 1, "?");
    backend.clear();
    model::fnInitSounds();
    EXPECT_EQ(model::fnGetSetting(model::Setting::SoundsEnabled, 1), c.master);
    EXPECT_EQ(backend.played(SoundMode::Async), c.splash ? std::vector<std::string>{"Splash"} : std::vector<std::string>{});
  }
  model::setDataFolder("");
}

}  // namespace
