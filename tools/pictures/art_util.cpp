#include "tools/pictures/art_util.h"

#include <QFont>
#include <algorithm>

namespace tools::pictures {

QColor mix(const QColor& a, const QColor& b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                          static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                          static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

QImage cutAgainstKey(const QImage& art, const QColor& key) {
  const QImage straight = art.convertToFormat(QImage::Format_ARGB32);
  QImage out(straight.size(), QImage::Format_RGB32);
  out.fill(key);
  for (int y = 0; y < straight.height(); ++y) {
    for (int x = 0; x < straight.width(); ++x) {
      const QRgb p = straight.pixel(x, y);
      if (qAlpha(p) >= 128) out.setPixel(x, y, qRgb(qRed(p), qGreen(p), qBlue(p)));
    }
  }
  return out;
}

QPainterPath textPath(const QString& text, double pixelHeight, double cx, double cy, bool bold) {
  QFont font("DejaVu Sans");
  font.setPixelSize(100);
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setKerning(true);
  QPainterPath path;
  path.addText(0, 0, font, text);
  const QRectF b = path.boundingRect();
  const double scale = pixelHeight / 100.0;
  QTransform t;
  t.translate(cx - b.center().x() * scale, cy - b.center().y() * scale);
  t.scale(scale, scale);
  return t.map(path);
}

}  // namespace tools::pictures
