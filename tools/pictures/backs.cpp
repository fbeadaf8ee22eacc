#include "tools/pictures/backs.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <functional>

#include "tools/pictures/art_util.h"
#include "tools/pictures/card_geometry.h"
#include "tools/pictures/deck.h"

namespace tools::pictures {

namespace {

using Theme = std::function<void(QPainter&, const QRectF&, double u, Rng&)>;

void fillGradient(QPainter& p, const QRectF& r, QColor top, QColor bottom) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.fillRect(r, g);
}

// A diamond lattice on a coloured field: the classic back.
void lattice(QPainter& p, const QRectF& r, double u, QColor ink, QColor field, bool rosette) {
  p.fillRect(r, field);
  QPen pen(ink, std::max(1.0, u * 0.9));
  p.setPen(pen);
  const double step = u * 7;
  for (double d = -r.height(); d < r.width() + r.height(); d += step) {
    p.drawLine(QPointF(r.left() + d, r.top()), QPointF(r.left() + d - r.height(), r.bottom()));
    p.drawLine(QPointF(r.left() + d - r.height(), r.top()), QPointF(r.left() + d, r.bottom()));
  }
  if (rosette) {
    p.setPen(Qt::NoPen);
    p.setBrush(field.lighter(160));
    const QPointF c = r.center();
    for (int i = 0; i < 8; ++i) {
      p.save();
      p.translate(c);
      p.rotate(i * 45);
      p.drawEllipse(QRectF(-u * 2, -u * 12, u * 4, u * 10));
      p.restore();
    }
    p.setBrush(ink);
    p.drawEllipse(c, u * 3, u * 3);
  }
}

void weave(QPainter& p, const QRectF& r, double u, QColor a, QColor b) {
  p.fillRect(r, b.darker(140));
  const double cell = u * 6;
  int row = 0;
  for (double y = r.top() - cell; y < r.bottom(); y += cell, ++row) {
    int col = 0;
    for (double x = r.left() - cell; x < r.right(); x += cell, ++col) {
      const bool horizontal = (row + col) % 2 == 0;
      QRectF band = horizontal ? QRectF(x, y + cell * 0.15, cell, cell * 0.7)
                               : QRectF(x + cell * 0.15, y, cell * 0.7, cell);
      QLinearGradient g(horizontal ? band.topLeft() : band.topLeft(),
                        horizontal ? band.bottomLeft() : band.topRight());
      const QColor c = horizontal ? a : b;
      g.setColorAt(0, c.darker(125));
      g.setColorAt(0.5, c.lighter(120));
      g.setColorAt(1, c.darker(125));
      p.fillRect(band, g);
    }
  }
}

QPainterPath star(QPointF c, double outer, double inner, int points, double rotation = -90) {
  QPainterPath path;
  for (int i = 0; i < points * 2; ++i) {
    const double rad = (i % 2 == 0) ? outer : inner;
    const double a = (rotation + i * 180.0 / points) * M_PI / 180.0;
    const QPointF pt(c.x() + rad * std::cos(a), c.y() + rad * std::sin(a));
    if (i == 0) path.moveTo(pt); else path.lineTo(pt);
  }
  path.closeSubpath();
  return path;
}

void flower(QPainter& p, QPointF c, double size, QColor petal, QColor heart, int petals = 6) {
  p.setPen(Qt::NoPen);
  p.setBrush(petal);
  for (int i = 0; i < petals; ++i) {
    p.save();
    p.translate(c);
    p.rotate(i * 360.0 / petals);
    p.drawEllipse(QRectF(-size * 0.28, -size, size * 0.56, size * 0.9));
    p.restore();
  }
  p.setBrush(heart);
  p.drawEllipse(c, size * 0.3, size * 0.3);
}

void mountains(QPainter& p, const QRectF& r, double u, const std::vector<QColor>& layers, Rng& rng, bool snow) {
  for (size_t layer = 0; layer < layers.size(); ++layer) {
    QPainterPath path;
    const double base = r.top() + r.height() * (0.45 + 0.12 * layer);
    path.moveTo(r.left(), r.bottom());
    double x = r.left();
    path.lineTo(x, base);
    std::vector<QPointF> peaks;
    while (x < r.right()) {
      const double w = u * rng.range(8, 16);
      const double peak = base - u * rng.range(6, 18) / (1 + layer * 0.4);
      peaks.push_back({x + w / 2, peak});
      path.lineTo(x + w / 2, peak);
      path.lineTo(x + w, base - u * rng.range(0, 3));
      x += w;
    }
    path.lineTo(r.right(), r.bottom());
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(layers[layer]);
    p.drawPath(path);
    if (snow && layer == 0) {
      p.setBrush(QColor(250, 250, 255));
      for (const QPointF& pk : peaks) {
        QPainterPath cap;
        const double d = u * 3;
        cap.moveTo(pk);
        cap.lineTo(pk.x() + d, pk.y() + d * 1.1);
        cap.lineTo(pk.x(), pk.y() + d * 0.8);
        cap.lineTo(pk.x() - d, pk.y() + d * 1.1);
        cap.closeSubpath();
        p.drawPath(cap);
      }
    }
  }
}

void cloud(QPainter& p, QPointF c, double s, QColor colour) {
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawEllipse(c, s, s * 0.6);
  p.drawEllipse(c + QPointF(-s * 0.8, s * 0.15), s * 0.6, s * 0.45);
  p.drawEllipse(c + QPointF(s * 0.8, s * 0.15), s * 0.65, s * 0.45);
  p.drawEllipse(c + QPointF(s * 0.2, -s * 0.35), s * 0.55, s * 0.5);
}

void waves(QPainter& p, const QRectF& r, double u, double top, QColor a, QColor b, Rng& rng) {
  int i = 0;
  for (double y = top; y < r.bottom() + u * 4; y += u * 3.2, ++i) {
    QPainterPath path;
    path.moveTo(r.left(), r.bottom());
    const double phase = rng.range(0, 6.28);
    for (double x = r.left(); x <= r.right() + 1; x += 1) {
      path.lineTo(x, y + std::sin(x / (u * 3.5) + phase) * u * 0.9);
    }
    path.lineTo(r.right(), r.bottom());
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(mix(a, b, (y - top) / (r.bottom() - top + 1)));
    p.drawPath(path);
  }
}

// 1: blocks of primary colours between black bars.
void themeBlocks(QPainter& p, const QRectF& r, double u, Rng&) {
  p.fillRect(r, QColor(245, 242, 230));
  const double W = r.width(), H = r.height();
  auto block = [&](double x0, double y0, double x1, double y1, QColor c) {
    p.fillRect(QRectF(r.left() + x0 * W, r.top() + y0 * H, (x1 - x0) * W, (y1 - y0) * H), c);
  };
  block(0, 0, 0.62, 0.42, QColor(200, 30, 30));
  block(0.62, 0.72, 1, 1, QColor(30, 60, 160));
  block(0, 0.82, 0.22, 1, QColor(245, 200, 20));
  block(0.82, 0, 1, 0.2, QColor(245, 200, 20));
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  const double t = std::max(1.0, u * 1.4);
  for (double x : {0.22, 0.62, 0.82}) p.drawRect(QRectF(r.left() + x * W - t / 2, r.top(), t, H));
  for (double y : {0.2, 0.42, 0.72, 0.82}) p.drawRect(QRectF(r.left(), r.top() + y * H - t / 2, W, t));
}

// 2: a landscape of coloured dots.
void themeDots(QPainter& p, const QRectF& r, double u, Rng& rng) {
  p.fillRect(r, QColor(235, 230, 200));
  p.setPen(Qt::NoPen);
  const double step = std::max(1.6, u * 1.6);
  for (double y = r.top(); y < r.bottom(); y += step) {
    for (double x = r.left(); x < r.right(); x += step) {
      const double t = (y - r.top()) / r.height();
      QColor c = t < 0.45 ? mix(QColor(120, 170, 230), QColor(250, 230, 170), t / 0.45)
                 : t < 0.6 ? QColor(60, 130, 190) : mix(QColor(90, 160, 60), QColor(40, 100, 40), (t - 0.6) / 0.4);
      c = mix(c, QColor(rng.below(255), rng.below(255), rng.below(255)), 0.18);
      p.setBrush(c);
      p.drawEllipse(QPointF(x + rng.range(0, step / 2), y + rng.range(0, step / 2)), step * 0.45, step * 0.45);
    }
  }
  p.setBrush(QColor(250, 240, 120));
  p.drawEllipse(QPointF(r.left() + r.width() * 0.72, r.top() + r.height() * 0.18), u * 5, u * 5);
}

// 3: a snowman under falling snow.
void themeSnowman(QPainter& p, const QRectF& r, double u, Rng& rng) {
  fillGradient(p, r, QColor(20, 40, 110), QColor(90, 130, 200));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(245, 248, 255));
  QPainterPath ground;
  ground.moveTo(r.left(), r.bottom());
  ground.lineTo(r.left(), r.bottom() - r.height() * 0.2);
  ground.quadTo(r.center().x(), r.bottom() - r.height() * 0.3, r.right(), r.bottom() - r.height() * 0.18);
  ground.lineTo(r.right(), r.bottom());
  p.drawPath(ground);
  const double cx = r.center().x();
  const double by = r.bottom() - r.height() * 0.25;
  p.drawEllipse(QPointF(cx, by), u * 11, u * 10);
  p.drawEllipse(QPointF(cx, by - u * 15), u * 8, u * 7.5);
  p.drawEllipse(QPointF(cx, by - u * 26), u * 6, u * 6);
  p.setBrush(QColor(20, 20, 30));
  p.drawRect(QRectF(cx - u * 5, by - u * 33, u * 10, u * 2));
  p.drawRect(QRectF(cx - u * 3.5, by - u * 42, u * 7, u * 9));
  p.drawEllipse(QPointF(cx - u * 2, by - u * 27), u * 0.9, u * 0.9);
  p.drawEllipse(QPointF(cx + u * 2, by - u * 27), u * 0.9, u * 0.9);
  for (double k : {-4.0, 0.0, 4.0}) p.drawEllipse(QPointF(cx, by - u * 15 + k * u * 1.2), u * 0.8, u * 0.8);
  p.setBrush(QColor(240, 120, 20));
  QPainterPath nose;
  nose.moveTo(cx, by - u * 25.5);
  nose.lineTo(cx + u * 5, by - u * 24.5);
  nose.lineTo(cx, by - u * 23.8);
  p.drawPath(nose);
  p.setBrush(QColor(200, 30, 40));
  p.drawRect(QRectF(cx - u * 6, by - u * 21.5, u * 12, u * 2));
  p.setBrush(Qt::white);
  for (int i = 0; i < 40; ++i) {
    p.drawEllipse(QPointF(rng.range(r.left(), r.right()), rng.range(r.top(), r.bottom())), u * 0.7, u * 0.7);
  }
}

// 4: a golden dragon winding across red.
void themeDragon(QPainter& p, const QRectF& r, double u, Rng&) {
  fillGradient(p, r, QColor(170, 20, 20), QColor(110, 0, 10));
  const double cx = r.center().x();
  std::vector<QPointF> spine;
  for (int i = 0; i <= 60; ++i) {
    const double t = i / 60.0;
    spine.push_back({cx + std::sin(t * 3.2 * M_PI) * r.width() * 0.28, r.bottom() - u * 6 - t * (r.height() - u * 18)});
  }
  p.setPen(Qt::NoPen);
  for (size_t i = 0; i < spine.size(); ++i) {
    const double t = static_cast<double>(i) / spine.size();
    const double rad = u * (1.5 + 2.2 * std::sin(t * M_PI * 0.9 + 0.3));
    p.setBrush(QColor(240, 190, 40));
    p.drawEllipse(spine[i], rad, rad);
    if (i % 4 == 0) {
      p.setBrush(QColor(250, 230, 120));
      p.drawEllipse(spine[i], rad * 0.45, rad * 0.45);
    }
  }
  const QPointF head = spine.back();
  p.setBrush(QColor(240, 190, 40));
  p.drawEllipse(head + QPointF(0, -u * 2), u * 4.5, u * 3.5);
  QPainterPath horns;
  horns.moveTo(head + QPointF(-u * 3, -u * 4));
  horns.lineTo(head + QPointF(-u * 6, -u * 10));
  horns.lineTo(head + QPointF(-u * 1, -u * 5));
  horns.moveTo(head + QPointF(u * 3, -u * 4));
  horns.lineTo(head + QPointF(u * 6, -u * 10));
  horns.lineTo(head + QPointF(u * 1, -u * 5));
  p.drawPath(horns);
  p.setBrush(QColor(120, 0, 0));
  p.drawEllipse(head + QPointF(-u * 1.6, -u * 2.6), u * 0.8, u * 0.8);
  p.drawEllipse(head + QPointF(u * 1.6, -u * 2.6), u * 0.8, u * 0.8);
}

// 5: bright little flowers on grass.
void themeFlowers(QPainter& p, const QRectF& r, double u, Rng& rng) {
  fillGradient(p, r, QColor(150, 210, 110), QColor(70, 150, 60));
  const QColor petals[] = {{240, 80, 120}, {250, 200, 40}, {120, 120, 240}, {250, 250, 250}, {240, 120, 40}};
  const double step = u * 11;
  int k = 0;
  for (double y = r.top() + step * 0.5; y < r.bottom(); y += step) {
    for (double x = r.left() + step * ((k % 2) ? 0.5 : 0.0); x < r.right() + step; x += step) {
      flower(p, {x + rng.range(-u, u), y + rng.range(-u, u)}, u * 4, petals[rng.below(5)], QColor(250, 220, 60), 5);
    }
    ++k;
  }
}

// 10: the sun.
void themeSun(QPainter& p, const QRectF& r, double u, Rng&) {
  const QPointF c = r.center();
  QRadialGradient g(c, r.height() * 0.7);
  g.setColorAt(0, QColor(255, 230, 90));
  g.setColorAt(1, QColor(220, 90, 20));
  p.fillRect(r, g);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 245, 160, 170));
  for (int i = 0; i < 16; ++i) {
    QPainterPath ray;
    const double a0 = (i * 22.5 - 4) * M_PI / 180, a1 = (i * 22.5 + 4) * M_PI / 180;
    const double far = r.height();
    ray.moveTo(c);
    ray.lineTo(c + QPointF(std::cos(a0) * far, std::sin(a0) * far));
    ray.lineTo(c + QPointF(std::cos(a1) * far, std::sin(a1) * far));
    ray.closeSubpath();
    p.drawPath(ray);
  }
  p.setBrush(QColor(255, 200, 30));
  p.drawPath(star(c, u * 16, u * 11, 12));
  p.setBrush(QColor(255, 235, 80));
  p.drawEllipse(c, u * 10, u * 10);
}

// 12: circles in squares.
void themeCircles(QPainter& p, const QRectF& r, double u, Rng& rng) {
  const double cell = r.width() / 3;
  p.setPen(Qt::NoPen);
  for (double y = r.top(); y < r.bottom(); y += cell) {
    for (double x = r.left(); x < r.right(); x += cell) {
      p.fillRect(QRectF(x, y, cell + 1, cell + 1), QColor::fromHsv(rng.below(360), 120 + rng.below(100), 150 + rng.below(100)));
      const QPointF c(x + cell / 2, y + cell / 2);
      for (int ring = 4; ring >= 1; --ring) {
        p.setBrush(QColor::fromHsv(rng.below(360), 150 + rng.below(100), 120 + rng.below(130)));
        p.drawEllipse(c, cell * 0.11 * ring, cell * 0.11 * ring);
      }
    }
  }
  (void)u;
}

// 13: a teddy bear.
void themeTeddy(QPainter& p, const QRectF& r, double u, Rng&) {
  fillGradient(p, r, QColor(250, 200, 220), QColor(230, 150, 190));
  const QPointF c = r.center();
  const QColor fur(150, 95, 50), light(210, 160, 110);
  p.setPen(Qt::NoPen);
  p.setBrush(fur);
  p.drawEllipse(c + QPointF(-u * 11, -u * 10), u * 5, u * 5);
  p.drawEllipse(c + QPointF(u * 11, -u * 10), u * 5, u * 5);
  p.drawEllipse(c, u * 14, u * 13);
  p.setBrush(light);
  p.drawEllipse(c + QPointF(-u * 11, -u * 10), u * 2.6, u * 2.6);
  p.drawEllipse(c + QPointF(u * 11, -u * 10), u * 2.6, u * 2.6);
  p.drawEllipse(c + QPointF(0, u * 5), u * 7, u * 5.5);
  p.setBrush(QColor(40, 25, 15));
  p.drawEllipse(c + QPointF(-u * 5, -u * 3), u * 1.6, u * 1.9);
  p.drawEllipse(c + QPointF(u * 5, -u * 3), u * 1.6, u * 1.9);
  p.drawEllipse(c + QPointF(0, u * 2.5), u * 2.6, u * 1.9);
  QPen mouth(QColor(40, 25, 15), std::max(1.0, u * 0.8));
  p.setPen(mouth);
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(c.x() - u * 3, c.y() + u * 3, u * 6, u * 4), 200 * 16, 140 * 16);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(200, 40, 60));
  QPainterPath bow;
  const QPointF b = c + QPointF(0, u * 15);
  bow.moveTo(b);
  bow.lineTo(b + QPointF(-u * 7, -u * 3.5));
  bow.lineTo(b + QPointF(-u * 7, u * 3.5));
  bow.closeSubpath();
  bow.moveTo(b);
  bow.lineTo(b + QPointF(u * 7, -u * 3.5));
  bow.lineTo(b + QPointF(u * 7, u * 3.5));
  bow.closeSubpath();
  p.drawPath(bow);
  p.drawEllipse(b, u * 1.8, u * 1.8);
}

// 14: red roses.
void themeRoses(QPainter& p, const QRectF& r, double u, Rng& rng) {
  p.fillRect(r, QColor(25, 70, 35));
  const double step = u * 14;
  int row = 0;
  for (double y = r.top() + step * 0.4; y < r.bottom() + step; y += step * 0.85, ++row) {
    for (double x = r.left() + (row % 2 ? step / 2 : 0); x < r.right() + step; x += step) {
      const QPointF c(x + rng.range(-u, u), y);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(40, 120, 50));
      p.drawEllipse(c + QPointF(-u * 5, u * 3), u * 3, u * 1.5);
      p.drawEllipse(c + QPointF(u * 5, u * 3), u * 3, u * 1.5);
      for (int ring = 0; ring < 4; ++ring) {
        p.setBrush(QColor(200 - ring * 25, 20 + ring * 5, 40));
        const double rad = u * (5 - ring * 1.1);
        p.drawEllipse(c + QPointF(ring * 0.3 * u, -ring * 0.2 * u), rad, rad * 0.9);
      }
      QPen curl(QColor(110, 0, 20), std::max(1.0, u * 0.6));
      p.setPen(curl);
      p.setBrush(Qt::NoBrush);
      p.drawArc(QRectF(c.x() - u * 2, c.y() - u * 2, u * 4, u * 4), 30 * 16, 250 * 16);
    }
  }
}

// 15: one large flower.
void themeFlower(QPainter& p, const QRectF& r, double u, Rng&) {
  fillGradient(p, r, QColor(110, 180, 230), QColor(40, 100, 170));
  const QPointF c = r.center() - QPointF(0, u * 6);
  QPen stem(QColor(40, 130, 50), u * 2);
  p.setPen(stem);
  p.drawLine(c, QPointF(c.x(), r.bottom()));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 150, 60));
  p.drawEllipse(QPointF(c.x() + u * 5, c.y() + u * 22), u * 5, u * 2);
  flower(p, c, u * 17, QColor(250, 250, 250), QColor(250, 200, 30), 12);
  flower(p, c, u * 10, QColor(255, 240, 200), QColor(250, 180, 20), 12);
}

// 16: swirling night sky.
void themeSwirls(QPainter& p, const QRectF& r, double u, Rng& rng) {
  p.fillRect(r, QColor(25, 45, 110));
  QPen pen(QColor(90, 130, 200), std::max(1.0, u * 1.1));
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 14; ++i) {
    const QPointF c(rng.range(r.left(), r.right()), rng.range(r.top(), r.bottom() * 0.8));
    const double rad = u * rng.range(3, 10);
    pen.setColor(i % 3 == 0 ? QColor(230, 210, 90) : QColor(110 + rng.below(60), 150 + rng.below(60), 220));
    p.setPen(pen);
    QPainterPath spiral;
    for (int k = 0; k < 60; ++k) {
      const double a = k * 0.25, rr = rad * k / 60.0;
      const QPointF pt = c + QPointF(std::cos(a) * rr, std::sin(a) * rr);
      if (k == 0) spiral.moveTo(pt); else spiral.lineTo(pt);
    }
    p.drawPath(spiral);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(250, 230, 100));
  p.drawEllipse(QPointF(r.right() - u * 9, r.top() + u * 9), u * 5, u * 5);
  p.setBrush(QColor(20, 30, 20));
  QPainterPath tree;
  tree.moveTo(r.left() + u * 8, r.bottom());
  tree.cubicTo(r.left() + u * 2, r.bottom() - r.height() * 0.4, r.left() + u * 14, r.bottom() - r.height() * 0.5,
               r.left() + u * 9, r.top() + r.height() * 0.2);
  tree.cubicTo(r.left() + u * 20, r.bottom() - r.height() * 0.5, r.left() + u * 14, r.bottom() - r.height() * 0.3,
               r.left() + u * 18, r.bottom());
  tree.closeSubpath();
  p.drawPath(tree);
  p.setBrush(QColor(30, 60, 50));
  QPainterPath hills;
  hills.moveTo(r.left(), r.bottom());
  hills.quadTo(r.center().x(), r.bottom() - r.height() * 0.25, r.right(), r.bottom() - r.height() * 0.1);
  hills.lineTo(r.right(), r.bottom());
  p.drawPath(hills);
}

// 17: gold stars on navy.
void themeStars(QPainter& p, const QRectF& r, double u, Rng&) {
  p.fillRect(r, QColor(20, 30, 90));
  p.setPen(Qt::NoPen);
  const double step = u * 10;
  int row = 0;
  for (double y = r.top() + step / 2; y < r.bottom() + step; y += step, ++row) {
    for (double x = r.left() + (row % 2 ? step / 2 : 0); x < r.right() + step; x += step) {
      p.setBrush(row % 2 ? QColor(240, 200, 60) : QColor(250, 230, 130));
      p.drawPath(star({x, y}, u * 3.6, u * 1.5, 5));
    }
  }
}

// 18: an eagle over the mountains.
void themeEagle(QPainter& p, const QRectF& r, double u, Rng& rng) {
  fillGradient(p, r, QColor(120, 180, 240), QColor(230, 240, 250));
  mountains(p, r, u, {QColor(110, 120, 140)}, rng, true);
  const QPointF c = r.center() - QPointF(0, r.height() * 0.15);
  QPainterPath bird;
  bird.moveTo(c);
  bird.cubicTo(c + QPointF(-u * 6, -u * 9), c + QPointF(-u * 14, -u * 8), c + QPointF(-u * 22, -u * 2));
  bird.cubicTo(c + QPointF(-u * 14, -u * 4), c + QPointF(-u * 8, -u * 2), c + QPointF(-u * 2, u * 3));
  bird.lineTo(c + QPointF(-u * 3, u * 10));
  bird.lineTo(c + QPointF(0, u * 8));
  bird.lineTo(c + QPointF(u * 3, u * 10));
  bird.lineTo(c + QPointF(u * 2, u * 3));
  bird.cubicTo(c + QPointF(u * 8, -u * 2), c + QPointF(u * 14, -u * 4), c + QPointF(u * 22, -u * 2));
  bird.cubicTo(c + QPointF(u * 14, -u * 8), c + QPointF(u * 6, -u * 9), c);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(70, 40, 20));
  p.drawPath(bird);
  p.setBrush(QColor(250, 250, 245));
  p.drawEllipse(c + QPointF(0, -u * 1.5), u * 2.2, u * 2.4);
  p.setBrush(QColor(240, 180, 30));
  QPainterPath beak;
  beak.moveTo(c + QPointF(-u * 1, -u * 0.5));
  beak.lineTo(c + QPointF(0, u * 2));
  beak.lineTo(c + QPointF(u * 1, -u * 0.5));
  p.drawPath(beak);
}

// 19: tropical fish.
void themeFish(QPainter& p, const QRectF& r, double u, Rng& rng) {
  fillGradient(p, r, QColor(40, 170, 210), QColor(10, 60, 130));
  const QColor bodies[] = {{250, 140, 20}, {250, 220, 40}, {240, 80, 160}, {120, 230, 120}};
  for (int i = 0; i < 6; ++i) {
    const QPointF c(rng.range(r.left() + u * 8, r.right() - u * 8), r.top() + r.height() * (0.1 + i * 0.15));
    const double s = u * rng.range(3.5, 5.5);
    const bool left = i % 2;
    p.save();
    p.translate(c);
    if (left) p.scale(-1, 1);
    p.setPen(Qt::NoPen);
    const QColor body = bodies[i % 4];
    p.setBrush(body.darker(120));
    QPainterPath tail;
    tail.moveTo(-s * 0.8, 0);
    tail.lineTo(-s * 1.8, -s * 0.8);
    tail.lineTo(-s * 1.8, s * 0.8);
    tail.closeSubpath();
    p.drawPath(tail);
    p.setBrush(body);
    p.drawEllipse(QPointF(0, 0), s * 1.3, s * 0.8);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawRect(QRectF(-s * 0.2, -s * 0.75, s * 0.3, s * 1.5));
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(s * 0.75, -s * 0.15), s * 0.15, s * 0.15);
    p.restore();
  }
  p.setBrush(QColor(230, 250, 255, 150));
  for (int i = 0; i < 14; ++i) {
    p.drawEllipse(QPointF(rng.range(r.left(), r.right()), rng.range(r.top(), r.bottom())), u * 0.8, u * 0.8);
  }
  p.setBrush(QColor(30, 120, 60));
  for (int i = 0; i < 5; ++i) {
    const double x = r.left() + r.width() * (0.1 + i * 0.2);
    QPainterPath weed;
    weed.moveTo(x - u, r.bottom());
    weed.quadTo(x + u * 3, r.bottom() - u * 8, x, r.bottom() - u * rng.range(12, 20));
    weed.quadTo(x - u * 2, r.bottom() - u * 8, x + u, r.bottom());
    p.drawPath(weed);
  }
}

// 20: a lake between hills, the sky mirrored.
void themeLake(QPainter& p, const QRectF& r, double u, Rng& rng) {
  fillGradient(p, r, QColor(140, 190, 240), QColor(230, 235, 240));
  mountains(p, r, u, {QColor(100, 130, 150), QColor(60, 110, 70)}, rng, true);
  const QRectF water(r.left(), r.top() + r.height() * 0.68, r.width(), r.height() * 0.32);
  fillGradient(p, water, QColor(70, 120, 170), QColor(30, 70, 120));
  QPen glint(QColor(220, 235, 250, 180), std::max(1.0, u * 0.6));
  p.setPen(glint);
  for (int i = 0; i < 10; ++i) {
    const double y = rng.range(water.top() + u, water.bottom() - u);
    const double x = rng.range(water.left(), water.right() - u * 8);
    p.drawLine(QPointF(x, y), QPointF(x + u * rng.range(3, 8), y));
  }
}

// 21: clouds.
void themeClouds(QPainter& p, const QRectF& r, double u, Rng& rng) {
  fillGradient(p, r, QColor(60, 130, 220), QColor(160, 200, 245));
  for (int i = 0; i < 7; ++i) {
    const QPointF c(rng.range(r.left(), r.right()), r.top() + r.height() * (0.08 + i * 0.14));
    cloud(p, c + QPointF(u * 0.6, u * 0.8), u * rng.range(5, 8), QColor(150, 170, 200, 120));
    cloud(p, c, u * rng.range(5, 8), QColor(252, 252, 255));
  }
}

// 22: the sea.
void themeSea(QPainter& p, const QRectF& r, double u, Rng& rng) {
  fillGradient(p, r, QColor(250, 200, 140), QColor(250, 240, 210));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 250, 220));
  p.drawEllipse(QPointF(r.center().x(), r.top() + r.height() * 0.3), u * 6, u * 6);
  waves(p, r, u, r.top() + r.height() * 0.36, QColor(60, 130, 180), QColor(10, 40, 100), rng);
  QPainterPath sail;
  const QPointF boat(r.left() + r.width() * 0.3, r.top() + r.height() * 0.36);
  sail.moveTo(boat);
  sail.lineTo(boat + QPointF(0, -u * 9));
  sail.lineTo(boat + QPointF(u * 5, 0));
  sail.closeSubpath();
  p.setBrush(QColor(250, 250, 250));
  p.drawPath(sail);
}

// 23 and 25: mountain ranges.
void themeMountains(QPainter& p, const QRectF& r, double u, Rng& rng) {
  fillGradient(p, r, QColor(90, 150, 230), QColor(210, 230, 250));
  mountains(p, r, u, {QColor(120, 130, 150), QColor(90, 110, 100), QColor(50, 100, 50)}, rng, true);
}
void themeSunset(QPainter& p, const QRectF& r, double u, Rng& rng) {
  fillGradient(p, r, QColor(250, 120, 60), QColor(250, 220, 120));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 240, 180));
  p.drawEllipse(QPointF(r.center().x(), r.top() + r.height() * 0.45), u * 8, u * 8);
  mountains(p, r, u, {QColor(120, 60, 90), QColor(80, 40, 70), QColor(40, 20, 50)}, rng, false);
}

// 26: rolling hills.
void themeHills(QPainter& p, const QRectF& r, double u, Rng& rng) {
  fillGradient(p, r, QColor(150, 200, 250), QColor(220, 240, 250));
  cloud(p, QPointF(r.left() + r.width() * 0.3, r.top() + r.height() * 0.15), u * 5, Qt::white);
  const QColor greens[] = {{150, 200, 90}, {110, 180, 70}, {70, 150, 60}, {40, 120, 50}};
  for (int i = 0; i < 4; ++i) {
    QPainterPath hill;
    const double y = r.top() + r.height() * (0.4 + i * 0.14);
    hill.moveTo(r.left(), r.bottom());
    hill.lineTo(r.left(), y + u * rng.range(0, 4));
    hill.cubicTo(r.left() + r.width() * 0.3, y - u * rng.range(4, 9), r.left() + r.width() * 0.6,
                 y + u * rng.range(3, 8), r.right(), y - u * rng.range(0, 5));
    hill.lineTo(r.right(), r.bottom());
    p.setPen(Qt::NoPen);
    p.setBrush(greens[i]);
    p.drawPath(hill);
  }
}

// 24: a penguin on the ice (used when the penguin deck is missing).
void themePenguin(QPainter& p, const QRectF& r, double u, Rng&) {
  fillGradient(p, r, QColor(40, 170, 190), QColor(200, 240, 250));
  const QPointF c = r.center() + QPointF(0, u * 4);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(20, 20, 25));
  p.drawEllipse(c, u * 11, u * 16);
  p.drawEllipse(c + QPointF(0, -u * 16), u * 8, u * 7);
  p.setBrush(Qt::white);
  p.drawEllipse(c + QPointF(0, u * 3), u * 8, u * 12);
  p.drawEllipse(c + QPointF(-u * 3, -u * 17), u * 2.2, u * 2.8);
  p.drawEllipse(c + QPointF(u * 3, -u * 17), u * 2.2, u * 2.8);
  p.setBrush(Qt::black);
  p.drawEllipse(c + QPointF(-u * 2.6, -u * 16.5), u * 1, u * 1.2);
  p.drawEllipse(c + QPointF(u * 2.6, -u * 16.5), u * 1, u * 1.2);
  p.setBrush(QColor(250, 180, 20));
  p.drawEllipse(c + QPointF(0, -u * 12.5), u * 3.5, u * 1.6);
  p.drawEllipse(c + QPointF(-u * 5, u * 16), u * 4, u * 1.6);
  p.drawEllipse(c + QPointF(u * 5, u * 16), u * 4, u * 1.6);
}

// 27: a horse's head, as the knight of a chess set.
void themeHorse(QPainter& p, const QRectF& r, double u, Rng&) {
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 6; ++x) {
      const double cw = r.width() / 6, ch = r.height() / 8;
      p.fillRect(QRectF(r.left() + x * cw, r.top() + y * ch, cw + 1, ch + 1),
                 (x + y) % 2 ? QColor(120, 70, 40) : QColor(230, 200, 150));
    }
  }
  const QPointF c = r.center();
  QPainterPath knight;
  knight.moveTo(c + QPointF(-u * 10, u * 18));
  knight.lineTo(c + QPointF(u * 12, u * 18));
  knight.cubicTo(c + QPointF(u * 12, u * 6), c + QPointF(u * 9, -u * 6), c + QPointF(u * 4, -u * 12));
  knight.lineTo(c + QPointF(u * 4, -u * 18));
  knight.lineTo(c + QPointF(u * 0, -u * 13));
  knight.cubicTo(c + QPointF(-u * 6, -u * 13), c + QPointF(-u * 12, -u * 6), c + QPointF(-u * 13, u * 0));
  knight.lineTo(c + QPointF(-u * 10, u * 3));
  knight.lineTo(c + QPointF(-u * 4, u * 0));
  knight.cubicTo(c + QPointF(-u * 2, u * 4), c + QPointF(-u * 8, u * 10), c + QPointF(-u * 10, u * 18));
  knight.closeSubpath();
  p.setPen(QPen(QColor(30, 20, 10), std::max(1.0, u * 0.8)));
  p.setBrush(QColor(245, 240, 230));
  p.drawPath(knight);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(30, 20, 10));
  p.drawEllipse(c + QPointF(-u * 3, -u * 7), u * 1.2, u * 1.2);
}

// 28: a mosaic of gold.
void themeMosaic(QPainter& p, const QRectF& r, double u, Rng& rng) {
  p.fillRect(r, QColor(150, 110, 30));
  p.setPen(Qt::NoPen);
  const double cell = std::max(2.0, u * 3);
  for (double y = r.top(); y < r.bottom(); y += cell) {
    for (double x = r.left(); x < r.right(); x += cell) {
      const int pick = rng.below(10);
      QColor c = pick < 6 ? QColor(220 + rng.below(30), 170 + rng.below(50), 40 + rng.below(40))
                : pick < 8 ? QColor(200, 120 + rng.below(40), 30) : QColor(30, 30 + rng.below(60), 90 + rng.below(80));
      p.setBrush(c);
      p.drawRect(QRectF(x + 0.3, y + 0.3, cell - 0.6, cell - 0.6));
    }
  }
  QPen pen(QColor(60, 40, 10), std::max(1.0, u * 0.8));
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 6; ++i) {
    const QPointF c(rng.range(r.left(), r.right()), rng.range(r.top(), r.bottom()));
    const double rad = u * rng.range(3, 6);
    QPainterPath spiral;
    for (int k = 0; k < 40; ++k) {
      const double a = k * 0.3, rr = rad * k / 40.0;
      const QPointF pt = c + QPointF(std::cos(a) * rr, std::sin(a) * rr);
      if (k == 0) spiral.moveTo(pt); else spiral.lineTo(pt);
    }
    p.drawPath(spiral);
  }
}

Theme themeFor(int number) {
  switch (number) {
    case 1: return themeBlocks;
    case 2: return themeDots;
    case 3: return themeSnowman;
    case 4: return themeDragon;
    case 5: return themeFlowers;
    case 6: return [](QPainter& p, const QRectF& r, double u, Rng&) { weave(p, r, u, QColor(200, 60, 50), QColor(240, 200, 80)); };
    case 7: return [](QPainter& p, const QRectF& r, double u, Rng&) { lattice(p, r, u, QColor(240, 245, 255), QColor(30, 70, 170), true); };
    case 8: return [](QPainter& p, const QRectF& r, double u, Rng&) { lattice(p, r, u, QColor(255, 240, 240), QColor(180, 20, 30), true); };
    case 9: return [](QPainter& p, const QRectF& r, double u, Rng&) { lattice(p, r, u, QColor(255, 245, 220), QColor(230, 120, 20), false); };
    case 10: return themeSun;
    case 11: return [](QPainter& p, const QRectF& r, double u, Rng&) { weave(p, r, u, QColor(40, 90, 190), QColor(150, 190, 240)); };
    case 12: return themeCircles;
    case 13: return themeTeddy;
    case 14: return themeRoses;
    case 15: return themeFlower;
    case 16: return themeSwirls;
    case 17: return themeStars;
    case 18: return themeEagle;
    case 19: return themeFish;
    case 20: return themeLake;
    case 21: return themeClouds;
    case 22: return themeSea;
    case 23: return themeMountains;
    case 24: return themePenguin;
    case 25: return themeSunset;
    case 26: return themeHills;
    case 27: return themeHorse;
    default: return themeMosaic;
  }
}

}  // namespace

QImage cardBack(int number, int width, int height, const Deck* penguinDeck) {
  if (number == 24 && penguinDeck) return penguinDeck->back(width, height);
  QImage card(width, height, QImage::Format_RGB32);
  card.fill(Qt::white);
  const int margin = std::max(2, static_cast<int>(std::lround(width * 0.06)));
  const QRectF art(margin, margin, width - 2 * margin, height - 2 * margin);
  {
    QPainter p(&card);
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(art);
    Rng rng(static_cast<uint64_t>(number) * 7919u);
    // One design unit is a sixtieth of the standard card's art width, scaled to this size.
    const double u = art.width() / 60.0;
    themeFor(number)(p, art, u, rng);
    p.setClipping(false);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(90, 90, 90));
    p.setBrush(Qt::NoBrush);
    p.drawRect(art.adjusted(0, 0, -1, -1));
  }
  frameCard(card);
  return card;
}

}  // namespace tools::pictures
