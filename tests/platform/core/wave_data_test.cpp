#include "platform/core/wave_data.h"

#include <gtest/gtest.h>

#include "platform/core/resource_library.h"

namespace {

QByteArray chime() {
  const auto library = platform::ResourceLibrary::open(KAVELUND_MEDIA_TEST_LIBRARY);
  return library ? library->wave("Chime") : QByteArray();
}

TEST(WaveDataTest, ReadsPcmFormatAndSamples) {
  const auto wave = platform::parseWave(chime());
  ASSERT_TRUE(wave.has_value());
  EXPECT_EQ(wave->sampleRate, 8000);
  EXPECT_EQ(wave->channels, 1);
  EXPECT_EQ(wave->bitsPerSample, 8);
  EXPECT_EQ(wave->samples.size(), 800);
  EXPECT_EQ(wave->durationMs(), 100);
}

TEST(WaveDataTest, RefusesWhatCannotBePlayedAndNeverReadsPastTheEnd) {
  const QByteArray file = chime();
  ASSERT_EQ(file.size(), 844);
  // Cut inside the headers: refused; cut inside the samples: the part that is there.
  for (qsizetype cut = 0; cut < file.size(); ++cut) {
    const auto wave = platform::parseWave(file.left(cut));
    if (cut <= 44) {
      EXPECT_FALSE(wave.has_value()) << cut;
    } else {
      ASSERT_TRUE(wave.has_value()) << cut;
      EXPECT_EQ(wave->samples.size(), cut - 44);
    }
  }
  QByteArray compressed = file;
  compressed[20] = 2;  // ADPCM
  EXPECT_FALSE(platform::parseWave(compressed).has_value());
  QByteArray hugeChunk = file;
  hugeChunk[16] = hugeChunk[17] = hugeChunk[18] = char(0xFF);  // fmt chunk claims 16 MB
  hugeChunk[19] = 0x00;
  EXPECT_FALSE(platform::parseWave(hugeChunk).has_value());
  EXPECT_FALSE(platform::parseWave("RIFF\x04\0\0\0WAVE").has_value());
  EXPECT_FALSE(platform::parseWave("not a wave file at all, just some text").has_value());
}

}  // namespace
