// The program's icon: a fan of three cards on a round-cornered felt tile. Drawn once as an SVG
// (for the desktop's scalable icon) and rendered from that same SVG to the fixed PNG sizes, so every
// size shows the same picture.
#include <QBuffer>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <QTransform>

#include "tools/pictures/jobs.h"
#include "tools/pictures/output.h"

namespace tools::pictures {

namespace {

constexpr int kCanvas = 256;
const char* const kIconName = "example.kavelund.Kavelund";

QPainterPath heartPath(double cx, double cy, double s) {
  QPainterPath p;
  p.moveTo(cx, cy + 0.45 * s);
  p.cubicTo(cx - 0.9 * s, cy - 0.1 * s, cx - 0.45 * s, cy - 0.75 * s, cx, cy - 0.3 * s);
  p.cubicTo(cx + 0.45 * s, cy - 0.75 * s, cx + 0.9 * s, cy - 0.1 * s, cx, cy + 0.45 * s);
  p.closeSubpath();
  return p;
}

QPainterPath spadePath(double cx, double cy, double s) {
  QPainterPath p;
  p.moveTo(cx, cy - 0.5 * s);
  p.cubicTo(cx + 0.9 * s, cy + 0.05 * s, cx + 0.45 * s, cy + 0.65 * s, cx, cy + 0.25 * s);
  p.cubicTo(cx - 0.45 * s, cy + 0.65 * s, cx - 0.9 * s, cy + 0.05 * s, cx, cy - 0.5 * s);
  p.closeSubpath();
  QPainterPath stem;
  stem.moveTo(cx, cy + 0.15 * s);
  stem.lineTo(cx + 0.2 * s, cy + 0.6 * s);
  stem.lineTo(cx - 0.2 * s, cy + 0.6 * s);
  stem.closeSubpath();
  return p.united(stem);
}

// One card standing on its bottom centre, turned by `angle` degrees about (128, 212).
void drawCard(QPainter& p, double angle, const QPainterPath& pip, const QColor& ink) {
  p.save();
  p.translate(128, 212);
  p.rotate(angle);
  const QRectF card(-52, -170, 104, 150);
  p.setPen(QPen(QColor(40, 40, 40), 3));
  p.setBrush(QColor(252, 252, 246));
  p.drawRoundedRect(card, 11, 11);
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawPath(pip);
  p.restore();
}

void paintIcon(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  QRadialGradient felt(QPointF(128, 110), 170);
  felt.setColorAt(0, QColor(46, 139, 72));
  felt.setColorAt(1, QColor(18, 84, 42));
  p.setPen(QPen(QColor(12, 60, 30), 4));
  p.setBrush(felt);
  p.drawRoundedRect(QRectF(8, 8, 240, 240), 44, 44);
  const QColor red(200, 30, 40), black(25, 25, 25);
  drawCard(p, -24, spadePath(0, -128, 46), black);
  drawCard(p, 0, heartPath(0, -126, 52), red);
  drawCard(p, 24, spadePath(0, -128, 46), black);
}

QByteArray iconSvg() {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(QSize(kCanvas, kCanvas));
  svg.setViewBox(QRect(0, 0, kCanvas, kCanvas));
  svg.setTitle("Kavelund 2003");
  svg.setDescription("A fan of three cards on green felt");
  QPainter painter(&svg);
  paintIcon(painter);
  painter.end();
  return buffer.data();
}

QImage iconPng(const QByteArray& svg, int size) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QSvgRenderer renderer(svg);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer.render(&painter);
  painter.end();
  return image;
}

}  // namespace

const int kAppIconSizes[6] = {16, 32, 48, 64, 128, 256};

void writeAppIcon(OutputFolder& out, const JobInputs&) {
  const QByteArray svg = iconSvg();
  const QString name = kIconName;
  out.file("hicolor/scalable/apps/" + name + ".svg", svg);
  for (int size : kAppIconSizes) {
    const QString folder = QString("hicolor/%1x%1/apps/").arg(size);
    out.file(folder + name + ".png", pngBytes(iconPng(svg, size)));
  }
}

}  // namespace tools::pictures
