#include "engine/suggestion_arrow.h"

#include <QColor>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr int kLineWidth = 4;
constexpr double kHeadLength = 35.0;
constexpr double kHeadAngle = 15.0 * std::numbers::pi / 180.0;
constexpr int kShadowOffset = 4;

void drawShape(QPainter& painter, QPointF from, QPointF to) {
  painter.drawLine(from, to);
  if (from == to) return;
  // The strokes leave the head backwards along the line, turned 15 degrees either way.
  const double back = std::atan2(from.y() - to.y(), from.x() - to.x());
  for (const double turn : {-kHeadAngle, kHeadAngle})
    painter.drawLine(to, to + QPointF(kHeadLength * std::cos(back + turn), kHeadLength * std::sin(back + turn)));
}

}  // namespace

void fnDrawSuggestionArrow(QPainter& painter, int fromX, int fromY, int toX, int toY) {
  painter.save();
  painter.setBrush(Qt::NoBrush);
  const QPointF from(fromX, fromY), to(toX, toY);
  const QPointF shadow(kShadowOffset, kShadowOffset);
  painter.setPen(QPen(QColor(128, 128, 128), kLineWidth, Qt::DotLine, Qt::RoundCap));
  drawShape(painter, from + shadow, to + shadow);
  painter.setPen(QPen(QColor(255, 240, 0), kLineWidth, Qt::SolidLine, Qt::RoundCap));
  drawShape(painter, from, to);
  painter.restore();
}

}  // namespace engine
