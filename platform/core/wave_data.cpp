#include "platform/core/wave_data.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

quint32 le32(const char* p) {
  const auto* u = reinterpret_cast<const unsigned char*>(p);
  return quint32{u[0]} | (quint32{u[1]} << 8) | (quint32{u[2]} << 16) | (quint32{u[3]} << 24);
}
quint16 le16(const char* p) {
  const auto* u = reinterpret_cast<const unsigned char*>(p);
  return static_cast<quint16>(u[0] | (u[1] << 8));
}

}  // namespace

long long WaveData::durationMs() const {
  const long long frameBytes = static_cast<long long>(channels) * (bitsPerSample / 8);
  if (sampleRate <= 0 || frameBytes <= 0) return 0;
  return samples.size() / frameBytes * 1000 / sampleRate;
}

std::optional<WaveData> parseWave(const QByteArray& file) {
  const char* data = file.constData();
  const qsizetype size = file.size();
  if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0) return std::nullopt;

  WaveData wave;
  bool haveFormat = false;
  qsizetype at = 12;
  while (size - at >= 8) {
    const char* id = data + at;
    const quint32 length = le32(data + at + 4);
    const qsizetype body = at + 8;
    const qsizetype available = size - body;
    if (std::memcmp(id, "fmt ", 4) == 0) {
      if (length < 16 || available < 16) return std::nullopt;
      if (le16(data + body) != 1) return std::nullopt;  // PCM only
      wave.channels = le16(data + body + 2);
      wave.sampleRate = static_cast<int>(le32(data + body + 4));
      wave.bitsPerSample = le16(data + body + 14);
      if (wave.channels < 1 || wave.channels > 2 || wave.sampleRate < 1000 || wave.sampleRate > 192000 ||
          (wave.bitsPerSample != 8 && wave.bitsPerSample != 16)) {
        return std::nullopt;
      }
      haveFormat = true;
    } else if (std::memcmp(id, "data", 4) == 0) {
      if (!haveFormat) return std::nullopt;
      const qsizetype frameBytes = qsizetype{wave.channels} * (wave.bitsPerSample / 8);
      qsizetype bytes = std::min<qsizetype>(length, available);
      bytes -= bytes % frameBytes;
      if (bytes <= 0) return std::nullopt;
      wave.samples = QByteArray(data + body, bytes);
      return wave;
    }
    // Chunks are padded to an even length.
    const qsizetype next = body + static_cast<qsizetype>(length) + (length & 1);
    if (next <= at || next > size) break;
    at = next;
  }
  return std::nullopt;
}

}  // namespace platform
