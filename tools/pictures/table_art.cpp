#include "tools/pictures/table_art.h"

#include <QPainter>
#include <cmath>
#include <map>

#include "tools/pictures/art_util.h"
#include "tools/pictures/card_geometry.h"
#include "tools/pictures/deck.h"

namespace tools::pictures {

namespace {

const QColor kPlaceLine(150, 215, 150);
const QColor kPlaceSymbol(175, 230, 175);

void circleArrow(QPainter& p, QPointF c, double rad, QColor colour, double width) {
  QPen pen(colour, width, Qt::SolidLine, Qt::FlatCap);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(c.x() - rad, c.y() - rad, rad * 2, rad * 2), 120 * 16, 290 * 16);
  // Arrow head at the arc's start (120 degrees), pointing along the turn.
  const double a = 120 * M_PI / 180;
  const QPointF tip(c.x() + rad * std::cos(a), c.y() - rad * std::sin(a));
  QPainterPath head;
  const double h = width * 2.2;
  head.moveTo(tip + QPointF(-h, -h * 0.3));
  head.lineTo(tip + QPointF(h * 0.9, -h * 0.9));
  head.lineTo(tip + QPointF(h * 0.3, h * 1.1));
  head.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPath(head);
}

}  // namespace

const std::vector<QString>& placeSuffixes() {
  static const std::vector<QString> suffixes = {
      "_WASTE", "_TABLEAU", "001", "002", "003", "004", "005", "006", "007", "008", "009", "010", "011",
      "012",    "013",      "014", "015", "016", "017", "018", "019", "020", "021", "022"};
  return suffixes;
}

QImage placePicture(const QString& suffix, int w, int h, QColor key, bool filled) {
  // Drawn on a clear canvas and cut against the key at the end.
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  img.fill(QColor(Qt::transparent));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const double u = w / 71.0;  // design unit: one pixel of the standard card
  const QPointF c(w / 2.0, h / 2.0);
  const double lineWidth = std::max(1.0, std::round(u * 1.4));
  const QRectF outline = QRectF(0, 0, w, h).adjusted(lineWidth / 2 + 1, lineWidth / 2 + 1, -lineWidth / 2 - 1, -lineWidth / 2 - 1);
  const double radius = std::max(2.0, u * 5);
  QPen line(filled ? QColor(230, 255, 230) : kPlaceLine, lineWidth);
  if (suffix == "_WASTE") line.setDashPattern({3, 2});
  if (suffix == "001") line.setColor(filled ? QColor(200, 230, 200) : QColor(90, 170, 90));
  p.setPen(line);
  p.setBrush(filled ? QBrush(QColor(0, 90, 0)) : QBrush(Qt::NoBrush));
  if (suffix == "005") p.setBrush(QColor(0, 80, 0));
  p.drawRoundedRect(outline, radius, radius);

  const QColor symbol = filled ? QColor(220, 255, 220) : kPlaceSymbol;
  static const std::map<QString, QString> letters = {
      {"010", "A"}, {"012", "2"}, {"013", "3"}, {"014", "4"},  {"015", "5"}, {"016", "6"},
      {"017", "7"}, {"018", "8"}, {"019", "9"}, {"020", "10"}, {"006", "J"}, {"003", "Q"}, {"011", "K"}};
  p.setPen(Qt::NoPen);
  p.setBrush(symbol);
  if (auto it = letters.find(suffix); it != letters.end()) {
    const double size = it->second.size() > 1 ? w * 0.42 : w * 0.5;
    p.drawPath(textPath(it->second, size, c.x(), c.y()));
  } else if (suffix == "009") {
    const double size = h * 0.2;
    p.drawPath(textPath("J", size, c.x(), c.y() - h * 0.25));
    p.drawPath(textPath("Q", size, c.x(), c.y()));
    p.drawPath(textPath("K", size, c.x(), c.y() + h * 0.25));
  } else if (suffix == "004") {
    const double s = w * 0.17;
    const Suit suits[] = {Suit::Spades, Suit::Hearts, Suit::Diamonds, Suit::Clubs};
    for (int i = 0; i < 4; ++i) {
      const QPointF at(c.x() + (i % 2 ? s * 0.75 : -s * 0.75), c.y() + (i / 2 ? s * 0.8 : -s * 0.8));
      p.drawPath(suitPath(suits[i], QRectF(at.x() - s / 2, at.y() - s / 2, s, s)));
    }
  } else if (suffix == "022" || suffix == "005") {
    const QPointF at = suffix == "005" ? c + QPointF(1, 1) : c;
    circleArrow(p, at, w * 0.22, suffix == "005" ? symbol.darker(130) : QColor(120, 240, 120), std::max(1.5, u * 4));
  } else if (suffix == "008") {
    QPen pen(QColor(235, 120, 110), std::max(1.5, u * 4));
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const double rad = w * 0.22;
    p.drawEllipse(c, rad, rad);
    p.drawLine(c + QPointF(-rad * 0.7, -rad * 0.7), c + QPointF(rad * 0.7, rad * 0.7));
  } else if (suffix == "007") {
    QPen pen(symbol, std::max(1.0, u * 2.5));
    p.setPen(pen);
    const double d = w * 0.16;
    p.drawLine(c + QPointF(-d, -d), c + QPointF(d, d));
    p.drawLine(c + QPointF(-d, d), c + QPointF(d, -d));
  } else if (suffix == "021") {
    QPainterPath s;
    for (int i = 0; i < 10; ++i) {
      const double rad = i % 2 ? w * 0.1 : w * 0.25;
      const double a = (-90 + i * 36) * M_PI / 180;
      const QPointF pt(c.x() + rad * std::cos(a), c.y() + rad * std::sin(a));
      if (i == 0) s.moveTo(pt); else s.lineTo(pt);
    }
    s.closeSubpath();
    p.drawPath(s);
  } else if (suffix == "002") {
    p.drawEllipse(c, w * 0.06, w * 0.06);
  }
  p.end();
  QImage out = cutAgainstKey(img, key);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (isCornerPoint(x, y, w, h)) out.setPixel(x, y, key.rgb());
    }
  }
  return out;
}

QImage shadowStrip(int which, int w, int h) {
  // Coordinates relative to the card's top-left: the shadow is the card moved by (7, 7).
  const int sw = which == 1 ? 9 : w + 1;
  const int sh = which == 1 ? h + 2 : 9;
  const int ox = which == 1 ? w : 8;
  const int oy = which == 1 ? 7 : h;
  QImage img(sw, sh, QImage::Format_RGB32);
  img.fill(Qt::white);
  for (int y = 0; y < sh; ++y) {
    for (int x = 0; x < sw; ++x) {
      const int cx = ox + x, cy = oy + y;
      const bool inShadow = cx >= 7 && cx < w + 7 && cy >= 7 && cy < h + 7;
      const bool onCard = cx < w && cy < h;
      if (inShadow && !onCard && (cx + cy) % 2 == 0) img.setPixel(x, y, qRgb(0, 0, 0));
    }
  }
  return img;
}

QImage pileEdgeStrip(int which, int w, int h) {
  const QRgb transparent = qRgb(0, 0, 255);
  auto edgeColour = [](int layer) { return layer % 2 ? qRgb(120, 120, 120) : qRgb(196, 196, 196); };
  if (which == 1) {
    QImage img(16, h + 13, QImage::Format_RGB32);
    img.fill(transparent);
    for (int c = 0; c < 16; ++c) {
      const int layer = 15 - c;
      for (int y = std::max(0, c - 2) + 1; y <= h + c - 3 - 1 && y < img.height(); ++y) img.setPixel(c, y, edgeColour(layer));
    }
    return img;
  }
  QImage img(w + 11, 16, QImage::Format_RGB32);
  img.fill(transparent);
  for (int r = 0; r < 16; ++r) {
    const int layer = 15 - r;
    for (int x = std::max(0, r - 2) + 1; x <= w + r - 3 - 1 && x < img.width(); ++x) img.setPixel(x, r, edgeColour(layer));
  }
  return img;
}

QColor suitColour(Suit suit) {
  return (suit == Suit::Hearts || suit == Suit::Diamonds) ? QColor(215, 0, 0) : QColor(0, 0, 0);
}

QPainterPath suitPath(Suit suit, const QRectF& b) {
  QPainterPath path;
  const double x = b.left(), y = b.top(), w = b.width(), h = b.height();
  auto heart = [&](bool flip) {
    QPainterPath hp;
    hp.moveTo(0.5, 1.0);
    hp.cubicTo(0.2, 0.72, 0.0, 0.55, 0.0, 0.3);
    hp.cubicTo(0.0, 0.1, 0.15, 0.0, 0.28, 0.0);
    hp.cubicTo(0.4, 0.0, 0.47, 0.08, 0.5, 0.18);
    hp.cubicTo(0.53, 0.08, 0.6, 0.0, 0.72, 0.0);
    hp.cubicTo(0.85, 0.0, 1.0, 0.1, 1.0, 0.3);
    hp.cubicTo(1.0, 0.55, 0.8, 0.72, 0.5, 1.0);
    hp.closeSubpath();
    QTransform t;
    if (flip) {
      t.translate(x, y + h * 0.8);
      t.scale(w, -h * 0.8);
    } else {
      t.translate(x, y);
      t.scale(w, h);
    }
    return t.map(hp);
  };
  switch (suit) {
    case Suit::Hearts:
      path = heart(false);
      break;
    case Suit::Diamonds:
      path.moveTo(x + w / 2, y);
      path.lineTo(x + w * 0.92, y + h / 2);
      path.lineTo(x + w / 2, y + h);
      path.lineTo(x + w * 0.08, y + h / 2);
      path.closeSubpath();
      break;
    case Suit::Spades:
      path = heart(true);
      path.moveTo(x + w / 2, y + h * 0.55);
      path.lineTo(x + w * 0.72, y + h);
      path.lineTo(x + w * 0.28, y + h);
      path.closeSubpath();
      break;
    case Suit::Clubs: {
      const double r = w * 0.25;
      path.addEllipse(QPointF(x + w / 2, y + r), r, r);
      path.addEllipse(QPointF(x + r, y + h * 0.55), r, r);
      path.addEllipse(QPointF(x + w - r, y + h * 0.55), r, r);
      path.addRect(QRectF(x + w * 0.4, y + h * 0.3, w * 0.2, h * 0.3));
      QPainterPath stem;
      stem.moveTo(x + w / 2, y + h * 0.5);
      stem.lineTo(x + w * 0.72, y + h);
      stem.lineTo(x + w * 0.28, y + h);
      stem.closeSubpath();
      path = path.united(stem);
      break;
    }
  }
  path.setFillRule(Qt::WindingFill);
  return path.simplified();
}

QImage suitIcon(Suit suit, int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(suitColour(suit));
  p.drawPath(suitPath(suit, QRectF(0.5, 0.5, w - 1, h - 1)));
  return img;
}

}  // namespace tools::pictures
