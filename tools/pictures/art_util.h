#pragma once
// Small drawing helpers shared by the generator's pictures: a seeded random source (the same
// pictures on every run), colour mixing and text outlines.
#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QString>
#include <cstdint>

namespace tools::pictures {

class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x1234567ull) {}
  uint64_t next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  double uniform() { return (next() >> 11) * (1.0 / 9007199254740992.0); }  // [0, 1)
  double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
  int below(int n) { return static_cast<int>(next() % static_cast<uint64_t>(n)); }

 private:
  uint64_t state_;
};

QColor mix(const QColor& a, const QColor& b, double t);
// An opaque picture of `art` (drawn smooth on a clear canvas) on the transparent colour `key`, cut
// hard: a pixel at least half covered keeps its colour at full strength, any other becomes the key.
// A smooth edge blended with the key would show as a fringe of that colour where the key is made
// transparent.
QImage cutAgainstKey(const QImage& art, const QColor& key);
// The outline of a text in a bold sans face, `pixelHeight` high (cap height about 0.72 of it),
// centred on (cx, cy).
QPainterPath textPath(const QString& text, double pixelHeight, double cx, double cy, bool bold = true);

}  // namespace tools::pictures
