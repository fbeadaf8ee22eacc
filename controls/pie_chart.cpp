#include "controls/pie_chart.h"

#include <QPainter>
#include <cmath>
#include <vector>

namespace controls {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The parametric angle (degrees, counter-clockwise from 3 o'clock) of a point seen from the centre
// of an ellipse in `box`.
double pointAngle(const QRectF& box, QPointF p) {
  const QPointF c = box.center();
  const double rx = box.width() / 2, ry = box.height() / 2;
  return std::atan2(-(p.y() - c.y()) / (ry > 0 ? ry : 1), (p.x() - c.x()) / (rx > 0 ? rx : 1)) * 180.0 / kPi;
}

// A pie of the ellipse in `box` from the direction of `from` counter-clockwise to that of `to`;
// the same direction twice gives the whole ellipse (as the classic pie call draws it).
void drawPieBetween(QPainter& p, const QRectF& box, QPointF from, QPointF to) {
  const double start = pointAngle(box, from);
  double span = pointAngle(box, to) - start;
  while (span <= 0) span += 360;
  if (std::fabs(span - 360) < 1e-9) span = 360;
  p.drawPie(box, static_cast<int>(std::lround(start * 16)), static_cast<int>(std::lround(span * 16)));
}

}  // namespace

void floodFillToBorder(QImage& image, int x, int y, QColor fill, QColor border) {
  if (!image.rect().contains(x, y)) return;
  const QRgb stop = border.rgb(), paint = fill.rgb();
  if (stop == paint) return;
  const int w = image.width(), h = image.height();
  std::vector<bool> seen(static_cast<size_t>(w) * h, false);
  std::vector<QPoint> stack{{x, y}};
  while (!stack.empty()) {
    const QPoint q = stack.back();
    stack.pop_back();
    if (q.x() < 0 || q.y() < 0 || q.x() >= w || q.y() >= h) continue;
    const size_t at = static_cast<size_t>(q.y()) * w + q.x();
    if (seen[at] || (image.pixel(q) & 0xFFFFFF) == (stop & 0xFFFFFF)) continue;
    seen[at] = true;
    image.setPixel(q, paint);
    stack.push_back({q.x() + 1, q.y()});
    stack.push_back({q.x() - 1, q.y()});
    stack.push_back({q.x(), q.y() + 1});
    stack.push_back({q.x(), q.y() - 1});
  }
}

C_TPieChart::C_TPieChart(QWidget* parent) : QWidget(parent) { resize(135, 75); }

void C_TPieChart::SetValue(int value) {
  if (value < 0) return;
  value_ = value;
  update();
}
void C_TPieChart::SetMaximum(int maximum) {
  if (maximum <= 0) return;
  maximum_ = maximum;
  update();
}
void C_TPieChart::SetDepth(int depth) {
  if (depth < 0) return;
  depth_ = depth;
  update();
}
void C_TPieChart::SetUsedColor(const QColor& c) { used_ = c; update(); }
void C_TPieChart::SetUsedShadowColor(const QColor& c) { usedShadow_ = c; update(); }
void C_TPieChart::SetFreeColor(const QColor& c) { free_ = c; update(); }
void C_TPieChart::SetFreeShadowColor(const QColor& c) { freeShadow_ = c; update(); }
void C_TPieChart::SetLineColor(const QColor& c) { line_ = c; update(); }

QImage C_TPieChart::DrawPie() const {
  const int W = std::max(1, width()), H = std::max(1, height()), D = depth_, V = value_, M = maximum_;
  // The won share of the turn, in whole degrees (halves to even).
  const double a = 270 - std::nearbyint(static_cast<double>(V) / M * 360.0);
  const double rad = a * kPi / 180.0;
  const int px = static_cast<int>(std::trunc(std::sin(rad) * W * 0.5)) + W / 2;
  const int py = static_cast<int>(std::trunc(std::cos(rad) * (H - D) * 0.5)) + (H - D) / 2;
  const int cy = (H - D) / 2;

  QImage image(W, H, QImage::Format_RGB32);
  image.fill(palette().window().color());
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, false);
  // The band's base: the lower half of the lower ellipse.
  const QRectF lower(0, D, W - 1, H - D - 1);
  p.setPen(line_);
  p.setBrush(freeShadow_);
  drawPieBetween(p, lower, QPointF(0, (H + D) / 2 - 20), QPointF(W, (H + D) / 2 - 20));
  p.setPen(freeShadow_);
  p.drawLine(1, cy + D, W - 2, cy + D);
  p.setPen(line_);
  p.drawLine(0, cy, 0, cy + D);
  p.drawLine(W - 1, cy, W - 1, cy + D);
  if (py > cy) p.drawLine(px, py, px, py + D);
  // The face: the won part from the boundary point round to 9 o'clock, the lost part the rest.
  const QRectF face(0, 0, W - 1, H - D - 1);
  p.setBrush(used_);
  drawPieBetween(p, face, QPointF(px, py), QPointF(0, cy));
  p.setBrush(free_);
  drawPieBetween(p, face, QPointF(0, cy), QPointF(px, py));
  p.end();

  if (V >= 99) {
    floodFillToBorder(image, W / 2, H / 2 + 1, used_, line_);
    floodFillToBorder(image, W - 4, H / 2 + D / 2, usedShadow_, line_);
  } else if (py > cy) {
    floodFillToBorder(image, px - 1, py + D / 2, freeShadow_, line_);
    if (V >= 54) floodFillToBorder(image, W - 2, H / 2 + D / 2, usedShadow_, line_);
  } else {
    floodFillToBorder(image, W / 2, H - D / 2, freeShadow_, line_);
  }

  // Touch-ups of the band's two ends.
  QPainter t(&image);
  t.setRenderHint(QPainter::Antialiasing, false);
  if (image.rect().contains(2, cy + D - 1)) {
    t.setPen(QColor(image.pixel(2, cy + D - 1)));
    t.drawLine(1, cy + 6, 1, cy + D);
  }
  if (image.rect().contains(W - 3, cy + D - 1)) {
    t.setPen(QColor(image.pixel(W - 3, cy + D - 1)));
    t.drawLine(W - 2, cy + 6, W - 2, cy + D);
  }
  t.end();
  for (int y = cy; y <= cy + D + 2; ++y) {
    if (y < 0 || y >= H) continue;
    image.setPixel(0, y, line_.rgb());
    image.setPixel(W - 1, y, line_.rgb());
  }
  return image;
}

void C_TPieChart::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, DrawPie());
}

}  // namespace controls
