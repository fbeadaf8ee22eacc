#include <gtest/gtest.h>

#include <memory>

#include "platform/core/deferred_sound.h"

namespace {

using platform::DeferredSoundBackend;
using platform::RecordingSoundBackend;
using platform::SoundMode;
using Entry = RecordingSoundBackend::Entry;

// The recorder the loader hands over, owned by the deferred backend; `loads` counts the loads.
struct Loaded {
  RecordingSoundBackend* recorder = nullptr;
  int loads = 0;
  DeferredSoundBackend::Loader loader() {
    return [this]() -> std::unique_ptr<platform::SoundBackend> {
      ++loads;
      auto made = std::make_unique<RecordingSoundBackend>();
      recorder = made.get();
      return made;
    };
  }
};

// What reaches the real backend for the sounds asked for before it was loaded, and after.
TEST(DeferredSoundTest, SoundsBeforeTheLoadWaitAndTheLastOnePlaysThen) {
  struct Case {
    const char* what;
    void (*before)(DeferredSoundBackend&);
    bool playingBefore;
    std::vector<Entry> atLoad;
    bool playingAfter;
  };
  const QByteArray wave("RIFF");
  static const QByteArray kWave("RIFF");
  const std::vector<Case> cases{
      {"nothing asked", [](DeferredSoundBackend&) {}, false, {}, false},
      {"one sound", [](DeferredSoundBackend& b) { b.play("Splash", kWave, SoundMode::Async); }, true,
       {{"Splash", SoundMode::Async, false}}, false},
      {"a later sound replaces it",
       [](DeferredSoundBackend& b) {
         b.play("Splash", kWave, SoundMode::Async);
         b.play("Deal", kWave, SoundMode::Loop);
       },
       true, {{"Deal", SoundMode::Loop, false}}, true},
      {"a stop drops it",
       [](DeferredSoundBackend& b) {
         b.play("Deal", kWave, SoundMode::Loop);
         b.stop();
       },
       false, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Loaded loaded;
    DeferredSoundBackend backend(loaded.loader());
    c.before(backend);
    EXPECT_EQ(loaded.loads, 0);
    EXPECT_EQ(backend.isPlaying(), c.playingBefore);
    backend.load();
    backend.load();
    ASSERT_EQ(loaded.loads, 1);
    EXPECT_EQ(loaded.recorder->entries, c.atLoad);
    EXPECT_EQ(backend.isPlaying(), c.playingAfter);
    backend.play("Win", wave, SoundMode::Async);
    EXPECT_EQ(loaded.recorder->played(SoundMode::Async).back(), "Win");
  }
}

// Once the first table shows the backend loads only for a sound: at once for one that waits, else
// with the first one asked for; stops and silence never load it.
TEST(DeferredSoundTest, AfterTheFirstTableTheBackendLoadsWithTheFirstSound) {
  static const QByteArray kWave("RIFF");
  const struct {
    const char* what;
    void (*before)(DeferredSoundBackend&);
    int loadsAtFirstTable;
  } cases[] = {
      {"nothing asked", [](DeferredSoundBackend&) {}, 0},
      {"a sound waits", [](DeferredSoundBackend& b) { b.play("Splash", kWave, SoundMode::Async); }, 1},
      {"a stop dropped it",
       [](DeferredSoundBackend& b) {
         b.play("Splash", kWave, SoundMode::Async);
         b.stop();
       },
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Loaded loaded;
    DeferredSoundBackend backend(loaded.loader());
    c.before(backend);
    backend.loadWhenAsked();
    EXPECT_EQ(loaded.loads, c.loadsAtFirstTable);
    backend.stop();
    EXPECT_FALSE(backend.isPlaying());
    EXPECT_EQ(loaded.loads, c.loadsAtFirstTable);
    backend.play("Deal", kWave, SoundMode::Loop);
    ASSERT_EQ(loaded.loads, 1);
    EXPECT_EQ(loaded.recorder->entries.back(), (Entry{"Deal", SoundMode::Loop, false}));
    EXPECT_TRUE(backend.isPlaying());
  }
}

TEST(DeferredSoundTest, ABlockingSoundLoadsTheBackendAtOnce) {
  Loaded loaded;
  DeferredSoundBackend backend(loaded.loader());
  backend.play("Splash", QByteArray("RIFF"), SoundMode::Async);
  backend.play("Ding", QByteArray("RIFF"), SoundMode::Blocking);
  EXPECT_TRUE(backend.loaded());
  ASSERT_EQ(loaded.loads, 1);
  EXPECT_EQ(loaded.recorder->entries,
            (std::vector<Entry>{{"Splash", SoundMode::Async, false}, {"Ding", SoundMode::Blocking, false}}));
}

TEST(DeferredSoundTest, WithoutABackendEverySoundIsSilent) {
  int loads = 0;
  DeferredSoundBackend backend([&loads] {
    ++loads;
    return std::unique_ptr<platform::SoundBackend>();
  });
  backend.play("Splash", QByteArray("RIFF"), SoundMode::Loop);
  backend.load();
  EXPECT_FALSE(backend.isPlaying());
  backend.play("Ding", QByteArray("RIFF"), SoundMode::Blocking);
  backend.play("Deal", QByteArray("RIFF"), SoundMode::Loop);
  backend.stop();
  EXPECT_FALSE(backend.isPlaying());
  EXPECT_EQ(loads, 1);
}

}  // namespace
