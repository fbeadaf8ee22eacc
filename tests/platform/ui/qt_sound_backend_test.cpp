#include "platform/ui/qt_sound_backend.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "platform/core/recording_notifier.h"
#include "platform/core/resource_library.h"

namespace {

// Whether or not the machine has an audio device, the backend plays or stays silent without a box,
// and a blocking sound of 100 ms comes back in good time.
TEST(QtSoundBackendTest, PlaysOrStaysSilentWithoutErrors) {
  platform::RecordingNotifier notifier;
  platform::ScopedNotifier scoped(notifier);
  const auto library = platform::ResourceLibrary::open(KAVELUND_MEDIA_TEST_LIBRARY);
  ASSERT_NE(library, nullptr);
  const QByteArray chime = library->wave("Chime");

  platform::QtSoundBackend backend;
  backend.play("Chime", chime, platform::SoundMode::Async);
  backend.play("Chime", chime, platform::SoundMode::Loop);
  backend.stop();
  EXPECT_FALSE(backend.isPlaying());

  QElapsedTimer timer;
  timer.start();
  backend.play("Chime", chime, platform::SoundMode::Blocking);
  EXPECT_LT(timer.elapsed(), 3000);
  EXPECT_FALSE(backend.isPlaying());

  backend.play("Garbage", "RIFF nonsense", platform::SoundMode::Blocking);
  backend.play("Empty", QByteArray(), platform::SoundMode::Loop);
  EXPECT_FALSE(backend.isPlaying());
  EXPECT_TRUE(notifier.entries.empty());
}

}  // namespace
