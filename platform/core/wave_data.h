#pragma once
// The PCM content of a WAVE file, for backends that feed an audio device themselves.
#include <QByteArray>
#include <optional>

namespace platform {

struct WaveData {
  int sampleRate = 0;
  int channels = 0;
  int bitsPerSample = 0;  // 8 (unsigned) or 16 (signed little-endian)
  QByteArray samples;     // whole frames only
  // Playing time in milliseconds.
  long long durationMs() const;
};

// nullopt unless the data is an uncompressed PCM WAVE of 8 or 16 bits, 1 or 2 channels, with a
// data chunk; a data chunk that claims more bytes than the file holds is cut to what is there.
std::optional<WaveData> parseWave(const QByteArray& file);

}  // namespace platform
