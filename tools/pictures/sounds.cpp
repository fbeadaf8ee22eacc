#include "tools/pictures/sounds.h"

#include <QDataStream>
#include <QIODevice>
#include <algorithm>
#include <cmath>

#include "tools/pictures/art_util.h"

namespace tools::pictures {

namespace {

using Samples = std::vector<double>;

Samples silence(double seconds) { return Samples(static_cast<size_t>(seconds * kSampleRate), 0.0); }

// Adds `add` into `into` from `at` seconds on, growing `into` as needed.
void mixIn(Samples& into, const Samples& add, double at, double gain = 1.0) {
  const size_t start = static_cast<size_t>(at * kSampleRate);
  if (into.size() < start + add.size()) into.resize(start + add.size(), 0.0);
  for (size_t i = 0; i < add.size(); ++i) into[start + i] += add[i] * gain;
}

// A plucked or bell-like note: a few harmonics under an exponential decay with a short attack.
Samples note(double freq, double seconds, double decay, double brightness = 0.4) {
  Samples s(static_cast<size_t>(seconds * kSampleRate));
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double env = std::min(1.0, t / 0.004) * std::exp(-t * decay);
    double v = std::sin(2 * M_PI * freq * t);
    v += brightness * std::sin(2 * M_PI * freq * 2 * t) * std::exp(-t * decay * 1.5);
    v += brightness * 0.4 * std::sin(2 * M_PI * freq * 3 * t) * std::exp(-t * decay * 2);
    s[i] = v * env / (1 + brightness * 1.4);
  }
  return s;
}

// A burst of low-passed noise: the sound of a card's edge.
Samples noiseBurst(double seconds, double decay, double cutoff, uint64_t seed, double attack = 0.002) {
  Rng rng(seed);
  Samples s(static_cast<size_t>(seconds * kSampleRate));
  const double a = std::exp(-2 * M_PI * cutoff / kSampleRate);
  double low = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    low = (1 - a) * rng.range(-1, 1) + a * low;
    s[i] = low * std::min(1.0, t / attack) * std::exp(-t * decay) * 3.0;
  }
  return s;
}

// A soft low thump: a falling sine.
Samples thump(double seconds, double from, double to) {
  Samples s(static_cast<size_t>(seconds * kSampleRate));
  double phase = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double f = to + (from - to) * std::exp(-t * 40);
    phase += 2 * M_PI * f / kSampleRate;
    s[i] = std::sin(phase) * std::min(1.0, t / 0.002) * std::exp(-t * 35);
  }
  return s;
}

Samples sweep(double seconds, double from, double to, double decay) {
  Samples s(static_cast<size_t>(seconds * kSampleRate));
  double phase = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double f = from * std::pow(to / from, t / seconds);
    phase += 2 * M_PI * f / kSampleRate;
    s[i] = std::sin(phase) * std::min(1.0, t / 0.01) * std::exp(-t * decay) * 0.7;
  }
  return s;
}

Samples riffle(double seconds, int clicks, uint64_t seed) {
  Samples s = silence(seconds);
  Rng rng(seed);
  for (int i = 0; i < clicks; ++i) {
    const double at = seconds * i / clicks + rng.range(0, seconds / clicks * 0.3);
    mixIn(s, noiseBurst(0.025, 160, 2500 + rng.range(0, 1500), seed + i), std::min(at, seconds - 0.03), rng.range(0.35, 0.6));
  }
  s.resize(static_cast<size_t>(seconds * kSampleRate));
  return s;
}

double midi(int n) { return 440.0 * std::pow(2.0, (n - 69) / 12.0); }

Samples arpeggio(const std::vector<int>& notes, double step, double length, double decay, double brightness = 0.4) {
  Samples s;
  for (size_t i = 0; i < notes.size(); ++i) mixIn(s, note(midi(notes[i]), length, decay, brightness), step * i, 0.55);
  return s;
}

Samples chord(const std::vector<int>& notes, double length, double decay, double swell) {
  Samples s;
  for (int n : notes) mixIn(s, note(midi(n), length, decay, 0.25), 0, 0.45);
  if (swell > 0) {
    for (size_t i = 0; i < s.size(); ++i) s[i] *= std::min(1.0, (static_cast<double>(i) / kSampleRate) / swell);
  }
  return s;
}

// Scales to a common peak, fades the last few milliseconds out so no sound ends in a click.
Samples finish(Samples s, double peak = 0.7) {
  double m = 0;
  for (double v : s) m = std::max(m, std::abs(v));
  if (m > 0) for (double& v : s) v *= peak / m;
  const size_t fade = std::min<size_t>(s.size(), kSampleRate / 200);
  for (size_t i = 0; i < fade; ++i) s[s.size() - 1 - i] *= static_cast<double>(i) / fade;
  return s;
}

}  // namespace

QByteArray waveBytes(const std::vector<double>& samples) {
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  out.setByteOrder(QDataStream::LittleEndian);
  const quint32 dataSize = static_cast<quint32>(samples.size() * 2);
  out.writeRawData("RIFF", 4);
  out << quint32(36 + dataSize);
  out.writeRawData("WAVE", 4);
  out.writeRawData("fmt ", 4);
  out << quint32(16) << quint16(1) << quint16(1) << quint32(kSampleRate) << quint32(kSampleRate * 2) << quint16(2)
      << quint16(16);
  out.writeRawData("data", 4);
  out << dataSize;
  for (double v : samples) out << qint16(std::lround(std::clamp(v, -1.0, 1.0) * 32767));
  return bytes;
}

std::vector<std::pair<QString, std::vector<double>>> synthesizeSounds() {
  std::vector<std::pair<QString, Samples>> sounds;
  auto add = [&](const char* name, Samples s, double peak = 0.7) { sounds.emplace_back(name, finish(std::move(s), peak)); };
  add("New", arpeggio({72, 76, 79}, 0.07, 0.35, 9));
  add("Won", [] {
    Samples s = arpeggio({67, 72, 76, 79}, 0.12, 0.5, 5, 0.6);
    mixIn(s, chord({72, 76, 79, 84}, 1.0, 3, 0), 0.5, 0.8);
    return s;
  }());
  add("About", chord({64, 71, 76}, 0.8, 4, 0.02), 0.5);
  add("Autoplay", [] {
    Samples s = sweep(0.12, 500, 1400, 20);
    mixIn(s, noiseBurst(0.06, 70, 3000, 11), 0.0, 0.4);
    return s;
  }(), 0.45);
  add("Undo", arpeggio({76, 71}, 0.06, 0.15, 25), 0.5);
  add("Redo", arpeggio({71, 76}, 0.06, 0.15, 25), 0.5);
  add("Restart", sweep(0.3, 900, 250, 8), 0.5);
  add("Shuffle", riffle(0.5, 18, 21), 0.55);
  add("Stock", noiseBurst(0.06, 90, 3500, 31), 0.5);
  add("Tableau", [] {
    Samples s = thump(0.09, 220, 110);
    mixIn(s, noiseBurst(0.04, 120, 2000, 41), 0.0, 0.5);
    return s;
  }(), 0.55);
  add("Foundation", [] {
    Samples s = noiseBurst(0.04, 120, 3000, 51);
    mixIn(s, note(midi(84), 0.2, 18, 0.3), 0.01, 0.6);
    return s;
  }(), 0.55);
  add("Eddy", [] {
    Samples s = sweep(0.22, 300, 900, 10);
    Samples wob = sweep(0.22, 450, 1300, 10);
    mixIn(s, wob, 0.03, 0.6);
    return s;
  }(), 0.45);
  add("Pairing", arpeggio({79, 84}, 0.05, 0.3, 14, 0.5), 0.55);
  add("Red_no_a", riffle(0.22, 8, 61), 0.5);
  add("Redeal", riffle(0.4, 14, 71), 0.55);
  add("Face_up", [] {
    Samples s = noiseBurst(0.05, 110, 4500, 81);
    mixIn(s, noiseBurst(0.03, 150, 2000, 82), 0.025, 0.6);
    return s;
  }(), 0.45);
  add("card_down", [] {
    Samples s = thump(0.08, 180, 90);
    mixIn(s, noiseBurst(0.03, 140, 1500, 91), 0.0, 0.4);
    return s;
  }(), 0.55);
  add("card_up", noiseBurst(0.06, 60, 5000, 101, 0.02), 0.35);
  add("Hi-Scor", arpeggio({72, 76, 79, 83, 84}, 0.08, 0.4, 8, 0.5));
  add("Scores", [] {
    Samples s = arpeggio({67, 67, 72}, 0.1, 0.3, 8, 0.7);
    mixIn(s, chord({72, 76, 79}, 0.6, 4, 0), 0.3, 0.7);
    return s;
  }());
  add("Reorder", riffle(0.25, 10, 111), 0.5);
  add("Splash", [] {
    Samples s = chord({60, 67, 72, 76}, 1.2, 2.5, 0.15);
    mixIn(s, note(midi(88), 0.6, 6, 0.2), 0.2, 0.25);
    return s;
  }(), 0.55);
  return sounds;
}

}  // namespace tools::pictures
