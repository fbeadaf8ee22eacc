#include "tools/pictures/preview_art.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <cmath>

#include "tools/pictures/art_util.h"
#include "tools/pictures/backs.h"
#include "tools/pictures/card_geometry.h"
#include "tools/pictures/output.h"
#include "tools/pictures/table_art.h"

namespace tools::pictures {

namespace {

// The back design of the preview cards (the blue lattice).
constexpr int kPreviewBackNumber = 7;
// Arc fans: the cards turn about a point this far below a card's centre, this many degrees apart.
constexpr double kArcRadius = 30;
constexpr double kArcStepDegrees = 9;

QImage keyedCanvas(int width, int height) {
  QImage canvas(width, height, QImage::Format_RGB32);
  canvas.fill(kPreviewKey);
  return canvas;
}

// Copies `card` onto `canvas` at `at`, leaving out its key-coloured pixels (the rounded corners),
// so that what lies under a corner still shows.
void stamp(QImage& canvas, const QImage& card, QPoint at) {
  const QRgb key = kPreviewKey.rgb();
  for (int y = 0; y < card.height(); ++y) {
    for (int x = 0; x < card.width(); ++x) {
      const QRgb p = card.pixel(x, y);
      if (p != key) canvas.setPixel(at.x() + x, at.y() + y, p);
    }
  }
}

QImage blankFace() {
  const CardSize l = cardSize('L');
  QImage face(l.width, l.height, QImage::Format_RGB32);
  face.fill(Qt::white);
  frameCard(face, kPreviewKey);
  return face;
}

// One layer under a pile: a card-shaped area in the layer's edge colour.
QImage layer(QColor colour) {
  const CardSize l = cardSize('L');
  QImage card(l.width, l.height, QImage::Format_RGB32);
  card.fill(colour);
  for (int y : {0, l.height - 1}) {
    for (int x : {0, l.width - 1}) card.setPixel(x, y, kPreviewKey.rgb());
  }
  return card;
}

}  // namespace

QImage previewBack() {
  const CardSize l = cardSize('L');
  QImage back = cardBack(kPreviewBackNumber, l.width, l.height, nullptr);
  frameCard(back, kPreviewKey);
  return back;
}

QImage previewFan(int count, QPoint step) {
  const CardSize l = cardSize('L');
  const QImage back = previewBack();
  QImage canvas = keyedCanvas(l.width + step.x() * (count - 1), l.height + step.y() * (count - 1));
  for (int i = 0; i < count; ++i) stamp(canvas, back, step * i);
  return canvas;
}

QImage previewPile(int layers, bool faceDown) {
  const CardSize l = cardSize('L');
  QImage canvas = keyedCanvas(l.width + layers, l.height + layers);
  // From the bottom up: the deepest edge dark so that the pile stands out from the table, then
  // alternating greys as on the table's pile edges.
  for (int depth = layers; depth >= 1; --depth) {
    const QColor edge = depth == layers ? QColor(60, 60, 60) : depth % 2 ? QColor(120, 120, 120) : QColor(196, 196, 196);
    stamp(canvas, layer(edge), QPoint(depth, depth));
  }
  stamp(canvas, faceDown ? previewBack() : blankFace(), QPoint(0, 0));
  return canvas;
}

QImage previewArc(int count) {
  const CardSize l = cardSize('L');
  // The card about the turning point, on whole pixels so that the upright card of an odd fan is crisp.
  const QRectF card(-(l.width / 2), -(l.height / 2) - kArcRadius, l.width, l.height);
  auto turn = [&](int i) {
    QTransform t;
    t.rotate((i - (count - 1) / 2.0) * kArcStepDegrees);
    return t;
  };
  QRectF bounds;
  for (int i = 0; i < count; ++i) bounds |= turn(i).mapRect(card);
  const QPointF origin(std::floor(bounds.left()), std::floor(bounds.top()));
  const int width = static_cast<int>(std::ceil(bounds.right()) - origin.x());
  const int height = static_cast<int>(std::ceil(bounds.bottom()) - origin.y());

  // Drawn smooth on a clear canvas, then cut hard against the key.
  QImage art(width, height, QImage::Format_ARGB32_Premultiplied);
  art.fill(Qt::transparent);
  const QImage back = cardBack(kPreviewBackNumber, l.width, l.height, nullptr);
  QImage upright = previewBack().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < upright.height(); ++y) {
    for (int x = 0; x < upright.width(); ++x) {
      if (upright.pixel(x, y) == kPreviewKey.rgb()) upright.setPixel(x, y, qRgba(0, 0, 0, 0));
    }
  }
  QPainterPath outline;
  outline.addRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), 1.5, 1.5);
  {
    QPainter p(&art);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    for (int i = 0; i < count; ++i) {
      p.setTransform(turn(i) * QTransform::fromTranslate(-origin.x(), -origin.y()));
      if (2 * i == count - 1) {
        // The upright middle card of an odd fan lies on whole pixels: the back as it is.
        p.drawImage(card.topLeft(), upright);
        continue;
      }
      p.save();
      p.setClipPath(outline);
      p.drawImage(card.topLeft(), back);
      p.restore();
      p.setPen(QPen(QColor(0, 0, 0), 1.0));
      p.setBrush(Qt::NoBrush);
      p.drawPath(outline);
    }
  }
  return cutAgainstKey(art, kPreviewKey);
}

void writeChooserPreviews(OutputFolder& out) {
  const CardSize l = cardSize('L');
  out.bitmap("DL001", previewBack());
  for (const char* suffix : {"001", "002", "004", "005", "007", "008", "009", "010", "011"}) {
    out.bitmap(QString("WL") + suffix, placePicture(suffix, l.width, l.height, kPreviewKey, true));
  }
  auto two = [](int n) { return QString("%1").arg(n, 2, 10, QChar('0')); };
  for (int n = 1; n <= 10; ++n) {
    out.bitmap("Tab_v_" + two(n), previewFan(n, QPoint(0, kPreviewFanStep)));
    out.bitmap("Tab_h_" + two(n), previewFan(n, QPoint(kPreviewFanStep, 0)));
    out.bitmap("Tab_a_" + two(n), previewArc(n));
  }
  out.bitmap("Tab_s_01", previewFan(52, QPoint(kPreviewSpreadStep, 0)));
  out.bitmap("Tab_d_01", previewPile(4, true));
  out.bitmap("Tab_d_02", previewPile(7, true));
  out.bitmap("SL001", previewPile(1, false));
  out.bitmap("SL002", previewPile(2, false));
  out.bitmap("SL003", previewPile(4, false));
}

}  // namespace tools::pictures
