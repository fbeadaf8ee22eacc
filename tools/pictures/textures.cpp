#include "tools/pictures/textures.h"

#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <vector>

#include "tools/pictures/art_util.h"

namespace tools::pictures {

namespace {

// Value noise on a lattice that wraps every `period` cells, so the tile repeats seamlessly.
class PeriodicNoise {
 public:
  PeriodicNoise(int seed) : seed_(static_cast<uint32_t>(seed) * 2654435761u) {}
  double value(double x, double y, int period) const {
    const double fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    const double tx = smooth(x - fx), ty = smooth(y - fy);
    auto v = [&](int i, int j) { return lattice(((i % period) + period) % period, ((j % period) + period) % period, period); };
    const double a = v(ix, iy) + (v(ix + 1, iy) - v(ix, iy)) * tx;
    const double b = v(ix, iy + 1) + (v(ix + 1, iy + 1) - v(ix, iy + 1)) * tx;
    return a + (b - a) * ty;
  }
  // Fractal sum over `octaves`, u and v in [0, 1) across the tile; result about [0, 1].
  double fbm(double u, double v, int basePeriod, int octaves, double gain = 0.5) const {
    double sum = 0, amp = 1, norm = 0;
    int period = basePeriod;
    for (int o = 0; o < octaves; ++o) {
      sum += amp * value(u * period, v * period, period);
      norm += amp;
      amp *= gain;
      period *= 2;
    }
    return sum / norm;
  }

 private:
  static double smooth(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }
  double lattice(int i, int j, int period) const {
    uint32_t h = seed_ ^ (static_cast<uint32_t>(i) * 374761393u) ^ (static_cast<uint32_t>(j) * 668265263u) ^
                 (static_cast<uint32_t>(period) * 2246822519u);
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFFFF) / static_cast<double>(0xFFFFFF);
  }
  uint32_t seed_;
};

QRgb lerpRgb(const QColor& a, const QColor& b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  return qRgb(static_cast<int>(std::lround(a.red() + (b.red() - a.red()) * t)),
              static_cast<int>(std::lround(a.green() + (b.green() - a.green()) * t)),
              static_cast<int>(std::lround(a.blue() + (b.blue() - a.blue()) * t)));
}

template <typename F>
QImage perPixel(int size, F f) {
  QImage img(size, size, QImage::Format_RGB32);
  for (int y = 0; y < size; ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < size; ++x) line[x] = f((x + 0.5) / size, (y + 0.5) / size);
  }
  return img;
}

int periodFor(double scale, int base) { return std::max(1, static_cast<int>(std::lround(base / scale))); }

QImage patterned(int size, const TextureRecipe& r, const std::function<void(QPainter&, double s, Rng&)>& draw) {
  // Patterns are drawn on a 3 x 3 canvas and the middle cut out, so shapes that cross the tile's
  // edge continue on the other side.
  QImage big(size * 3, size * 3, QImage::Format_RGB32);
  big.fill(r.a);
  {
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    for (int ty = 0; ty < 3; ++ty) {
      for (int tx = 0; tx < 3; ++tx) {
        Rng rng(static_cast<uint64_t>(r.seed) + 17);
        p.save();
        p.translate(tx * size, ty * size);
        draw(p, size, rng);
        p.restore();
      }
    }
  }
  return big.copy(size, size, size, size);
}

void addGrain(QImage& img, const TextureRecipe& r, double amount) {
  const PeriodicNoise noise(r.seed + 99);
  const int size = img.width();
  for (int y = 0; y < size; ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < size; ++x) {
      const double n = (noise.fbm((x + 0.5) / size, (y + 0.5) / size, size / 2, 2) - 0.5) * amount;
      const QColor c(line[x]);
      auto ch = [&](int v) { return std::clamp(static_cast<int>(std::lround(v * (1 + n))), 0, 255); };
      line[x] = qRgb(ch(c.red()), ch(c.green()), ch(c.blue()));
    }
  }
}

}  // namespace

QImage texture(const TextureRecipe& r, int size) {
  const PeriodicNoise noise(r.seed);
  switch (r.kind) {
    case TextureKind::Felt:
      return perPixel(size, [&](double u, double v) {
        const double n = noise.fbm(u, v, periodFor(r.scale, 8), 5, 0.6);
        return lerpRgb(r.a, r.b, (n - 0.2) * 1.6);
      });
    case TextureKind::Clouds:
      return perPixel(size, [&](double u, double v) {
        const double n = noise.fbm(u, v, periodFor(r.scale, 3), 6, 0.55);
        return lerpRgb(r.a, r.b, std::pow(std::clamp((n - 0.35) * 2.2, 0.0, 1.0), 1.3));
      });
    case TextureKind::Marble:
      return perPixel(size, [&](double u, double v) {
        const double turb = noise.fbm(u, v, periodFor(r.scale, 4), 5);
        const double s = std::sin((u + v) * 2 * M_PI * 2 + turb * 9);
        return lerpRgb(r.a, r.b, std::pow(std::abs(s), 0.35));
      });
    case TextureKind::Wood:
      return perPixel(size, [&](double u, double v) {
        const double n = noise.fbm(u, v, periodFor(r.scale, 2), 4);
        const double rings = std::sin((u * 12 + n * 6) * 2 * M_PI / r.scale) * 0.5 + 0.5;
        const double grain = noise.fbm(u * 0.25, v, 32, 2) * 0.5;
        return lerpRgb(r.a, r.b, rings * 0.7 + grain * 0.6);
      });
    case TextureKind::Metal:
      return perPixel(size, [&](double u, double v) {
        const double streak = noise.fbm(u, v * 0.0 + std::floor(v * 64) / 64.0, 64, 2);
        const double sheen = 0.5 + 0.5 * std::sin(2 * M_PI * (u + v));
        return lerpRgb(r.a, r.b, sheen * 0.7 + streak * 0.4);
      });
    case TextureKind::Paper:
      return perPixel(size, [&](double u, double v) {
        const double n = noise.fbm(u, v, periodFor(r.scale, 16), 4, 0.7);
        const double fold = std::abs(std::sin(2 * M_PI * u)) < 0.02 || std::abs(std::sin(2 * M_PI * v)) < 0.02 ? 0.35 : 0;
        return lerpRgb(r.a, r.b, n * 0.6 + fold);
      });
    case TextureKind::Plasma:
      return perPixel(size, [&](double u, double v) {
        const double n1 = noise.fbm(u, v, periodFor(r.scale, 2), 4);
        const double n2 = noise.fbm(v, u, periodFor(r.scale, 3), 4);
        const double h = std::fmod(n1 * 2.5 + n2, 1.0);
        QColor c = QColor::fromHsvF(static_cast<float>(h), static_cast<float>(0.55 + 0.3 * n2), 0.85f);
        return mix(c, r.a, 0.35).rgb();
      });
    case TextureKind::Fractal:
      return perPixel(size, [&](double u, double v) {
        // A Julia set folded onto the torus so the tile repeats.
        double zx = std::sin(2 * M_PI * u) * 1.4, zy = std::sin(2 * M_PI * v) * 1.4;
        int i = 0;
        for (; i < 40 && zx * zx + zy * zy < 4; ++i) {
          const double t = zx * zx - zy * zy - 0.745 + r.scale * 0.01;
          zy = 2 * zx * zy + 0.113;
          zx = t;
        }
        return lerpRgb(r.a, r.b, std::sqrt(i / 40.0));
      });
    case TextureKind::Gradient:
      return perPixel(size, [&](double, double v) { return lerpRgb(r.a, r.b, v); });
    default:
      break;
  }
  QImage img = patterned(size, r, [&](QPainter& p, double s, Rng& rng) {
    const double k = s / 8.0 * r.scale;  // pattern unit
    p.setPen(Qt::NoPen);
    switch (r.kind) {
      case TextureKind::Planks:
      case TextureKind::Parquet: {
        const int n = std::max(2, static_cast<int>(std::lround(s / (k * 2))));
        const double cell = s / n;
        for (int j = 0; j < n; ++j) {
          for (int i = 0; i < n; ++i) {
            const bool vertical = r.kind == TextureKind::Parquet && (i + j) % 2;
            QColor c = mix(r.a, r.b, rng.range(0.1, 0.9));
            p.setBrush(c);
            const QRectF cellRect(i * cell, j * cell, cell, cell);
            for (int b = 0; b < 3; ++b) {
              QRectF plank = vertical ? QRectF(cellRect.left() + b * cell / 3, cellRect.top(), cell / 3, cell)
                                      : QRectF(cellRect.left(), cellRect.top() + b * cell / 3, cell, cell / 3);
              p.setBrush(mix(c, r.b, rng.range(0, 0.3)));
              p.drawRect(plank.adjusted(0.5, 0.5, -0.5, -0.5));
            }
          }
        }
        break;
      }
      case TextureKind::Bricks: {
        const double bh = k * 1.5, bw = k * 3;
        int row = 0;
        for (double y = 0; y < s; y += bh, ++row) {
          for (double x = (row % 2 ? -bw / 2 : 0); x < s; x += bw) {
            p.setBrush(mix(r.b, r.b.darker(130), rng.uniform()));
            p.drawRect(QRectF(x + k * 0.12, y + k * 0.12, bw - k * 0.24, bh - k * 0.24));
          }
        }
        break;
      }
      case TextureKind::Stones: {
        for (int i = 0; i < 26; ++i) {
          const QPointF c(rng.range(0, s), rng.range(0, s));
          p.setBrush(mix(r.b, QColor(rng.below(255), rng.below(255), rng.below(255)), 0.25));
          p.drawEllipse(c, k * rng.range(0.8, 1.6), k * rng.range(0.6, 1.2));
        }
        break;
      }
      case TextureKind::Weave: {
        const double cell = s / std::max(2.0, std::round(s / (k * 1.2)));
        int j = 0;
        for (double y = 0; y < s; y += cell, ++j) {
          int i = 0;
          for (double x = 0; x < s; x += cell, ++i) {
            const bool h = (i + j) % 2 == 0;
            p.setBrush(h ? r.b : r.b.darker(125));
            p.drawRect(h ? QRectF(x, y + cell * 0.15, cell, cell * 0.7) : QRectF(x + cell * 0.15, y, cell * 0.7, cell));
          }
        }
        break;
      }
      case TextureKind::Checker: {
        const double cell = s / std::max(2.0, std::round(s / (k * 2)) * 2 / 2);
        int j = 0;
        for (double y = 0; y < s; y += cell, ++j) {
          int i = 0;
          for (double x = 0; x < s; x += cell, ++i) {
            if ((i + j) % 2) {
              p.setBrush(r.b);
              p.drawRect(QRectF(x, y, cell, cell));
            }
          }
        }
        break;
      }
      case TextureKind::Stripes: {
        const int n = std::max(2, static_cast<int>(std::lround(s / (k * 1.5))));
        for (int i = 0; i < n; ++i) {
          p.setBrush(i % 2 ? r.b : mix(r.a, r.b, 0.4));
          p.drawRect(QRectF(i * s / n, 0, s / n / 2, s));
        }
        break;
      }
      case TextureKind::Zigzag: {
        const int n = std::max(2, static_cast<int>(std::lround(s / (k * 2))));
        const double step = s / n;
        QPen pen(r.b, step * 0.35);
        p.setPen(pen);
        for (int j = -1; j <= n; ++j) {
          QPainterPath z;
          z.moveTo(-step, j * step);
          for (int i = 0; i <= n + 1; ++i) z.lineTo(i * step - step / 2, j * step + (i % 2 ? step / 2 : 0));
          p.drawPath(z);
        }
        break;
      }
      case TextureKind::Labyrinth: {
        const int n = std::max(4, static_cast<int>(std::lround(s / k)));
        const double cell = s / n;
        QPen pen(r.b, std::max(1.0, cell * 0.25), Qt::SolidLine, Qt::SquareCap);
        p.setPen(pen);
        for (int j = 0; j < n; ++j) {
          for (int i = 0; i < n; ++i) {
            if (rng.below(2)) p.drawLine(QPointF(i * cell, j * cell), QPointF((i + 1) * cell, (j + 1) * cell));
            else p.drawLine(QPointF((i + 1) * cell, j * cell), QPointF(i * cell, (j + 1) * cell));
          }
        }
        break;
      }
      case TextureKind::Dots:
      case TextureKind::Bubbles: {
        const int count = r.kind == TextureKind::Dots ? 60 : 22;
        for (int i = 0; i < count; ++i) {
          const QPointF c(rng.range(0, s), rng.range(0, s));
          const double rad = r.kind == TextureKind::Dots ? k * 0.35 : k * rng.range(0.4, 1.5);
          if (r.kind == TextureKind::Bubbles) {
            QRadialGradient g(c - QPointF(rad * 0.4, rad * 0.4), rad * 1.4);
            g.setColorAt(0, QColor(255, 255, 255, 230));
            g.setColorAt(0.5, r.b);
            g.setColorAt(1, r.b.darker(150));
            p.setBrush(g);
          } else {
            p.setBrush(mix(r.b, QColor::fromHsv(rng.below(360), 200, 230), 0.5));
          }
          p.drawEllipse(c, rad, rad);
        }
        break;
      }
      case TextureKind::Stars: {
        for (int i = 0; i < 90; ++i) {
          const QPointF c(rng.range(0, s), rng.range(0, s));
          const double rad = rng.uniform() < 0.9 ? 0.6 : 1.3;
          p.setBrush(mix(r.b, Qt::white, rng.uniform()));
          p.drawEllipse(c, rad, rad);
        }
        break;
      }
      case TextureKind::Waves: {
        const int n = std::max(2, static_cast<int>(std::lround(s / (k * 1.2))));
        for (int j = 0; j <= n; ++j) {
          QPainterPath w;
          const double y0 = j * s / n;
          w.moveTo(0, y0);
          for (int x = 0; x <= static_cast<int>(s); ++x) w.lineTo(x, y0 + std::sin(2 * M_PI * x / s * 2) * k * 0.4);
          w.lineTo(s, y0 + s / n * 0.45);
          for (int x = static_cast<int>(s); x >= 0; --x) w.lineTo(x, y0 + s / n * 0.45 + std::sin(2 * M_PI * x / s * 2) * k * 0.4);
          w.closeSubpath();
          p.setBrush(mix(r.a, r.b, 0.6));
          p.drawPath(w);
        }
        break;
      }
      case TextureKind::Letters: {
        const QString alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        for (int i = 0; i < 30; ++i) {
          p.setBrush(mix(r.b, r.a, rng.range(0, 0.5)));
          p.save();
          const QPointF c(rng.range(0, s), rng.range(0, s));
          p.translate(c);
          p.rotate(rng.range(-30, 30));
          p.drawPath(textPath(alphabet.mid(rng.below(26), 1), k * rng.range(1.0, 2.2), 0, 0));
          p.restore();
        }
        break;
      }
      default:
        break;
    }
  });
  addGrain(img, r, 0.08);
  return img;
}

TextureRecipe parseTextureRecipe(const QString& text) {
  static const std::map<QString, TextureKind> kinds = {
      {"felt", TextureKind::Felt},       {"clouds", TextureKind::Clouds},     {"marble", TextureKind::Marble},
      {"wood", TextureKind::Wood},       {"planks", TextureKind::Planks},     {"parquet", TextureKind::Parquet},
      {"bricks", TextureKind::Bricks},   {"stones", TextureKind::Stones},     {"weave", TextureKind::Weave},
      {"checker", TextureKind::Checker}, {"stripes", TextureKind::Stripes},   {"zigzag", TextureKind::Zigzag},
      {"labyrinth", TextureKind::Labyrinth}, {"dots", TextureKind::Dots},     {"stars", TextureKind::Stars},
      {"waves", TextureKind::Waves},     {"bubbles", TextureKind::Bubbles},   {"metal", TextureKind::Metal},
      {"paper", TextureKind::Paper},     {"plasma", TextureKind::Plasma},     {"fractal", TextureKind::Fractal},
      {"letters", TextureKind::Letters}, {"gradient", TextureKind::Gradient}};
  const QStringList parts = text.simplified().split(' ');
  if (parts.size() != 5 || !kinds.count(parts[0])) throw std::runtime_error("bad texture recipe: " + text.toStdString());
  TextureRecipe r{kinds.at(parts[0]), QColor(parts[1]), QColor(parts[2]), parts[3].toDouble(), parts[4].toInt()};
  if (!r.a.isValid() || !r.b.isValid() || r.scale <= 0) throw std::runtime_error("bad texture recipe: " + text.toStdString());
  return r;
}

}  // namespace tools::pictures
