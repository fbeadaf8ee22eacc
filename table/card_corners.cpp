#include "table/card_corners.h"

#include <initializer_list>

namespace table {
namespace {

// Cards at least this wide have three-pixel corners.
constexpr int kWideCard = 50;

void copyCorners(const Surface& source, const QRect& sourceRect, Surface& target, const QRect& targetRect,
                 std::initializer_list<Corner> corners) {
  RepaintBatch batch(target);
  for (Corner corner : corners) {
    const std::vector<QPoint> from = cornerPoints(sourceRect, corner);
    const std::vector<QPoint> to = cornerPoints(targetRect, corner);
    for (size_t i = 0; i < from.size() && i < to.size(); ++i)
      if (const auto colour = source.pixel(from[i].x(), from[i].y())) target.setPixel(to[i].x(), to[i].y(), *colour);
  }
}

void saveCorners(const Surface& canvas, const QRect& rect, Corner left, Corner right, CornerPairColours& colours) {
  colours.fill(std::nullopt);
  size_t n = 0;
  for (Corner corner : {left, right})
    for (const QPoint& p : cornerPoints(rect, corner)) colours[n++] = canvas.pixel(p.x(), p.y());
}

void putCorners(Surface& canvas, const QRect& rect, Corner left, Corner right, const CornerPairColours& colours) {
  RepaintBatch batch(canvas);
  size_t n = 0;
  for (Corner corner : {left, right})
    for (const QPoint& p : cornerPoints(rect, corner)) {
      const auto& colour = colours[n++];
      if (colour) canvas.setPixel(p.x(), p.y(), *colour);
    }
}

}  // namespace

std::vector<QPoint> cornerPoints(const QRect& rect, Corner corner) {
  const bool left = corner == Corner::TopLeft || corner == Corner::BottomLeft;
  const bool top = corner == Corner::TopLeft || corner == Corner::TopRight;
  const int x = left ? rect.x() : rect.x() + rect.width() - 1;
  const int y = top ? rect.y() : rect.y() + rect.height() - 1;
  if (rect.width() < kWideCard) return {QPoint(x, y)};
  const int inwardX = left ? 1 : -1;
  const int inwardY = top ? 1 : -1;
  return {QPoint(x, y), QPoint(x + inwardX, y), QPoint(x, y + inwardY)};
}

void fnSetCardCorners(QRgb colour, Surface& canvas, const QRect& rect) {
  RepaintBatch batch(canvas);
  for (Corner corner : {Corner::TopLeft, Corner::TopRight, Corner::BottomLeft, Corner::BottomRight})
    for (const QPoint& p : cornerPoints(rect, corner)) canvas.setPixel(p.x(), p.y(), colour);
}

void fnRestoreCardCorners(const Surface& source, const QRect& sourceRect, Surface& target, const QRect& targetRect) {
  copyCorners(source, sourceRect, target, targetRect,
              {Corner::TopLeft, Corner::TopRight, Corner::BottomLeft, Corner::BottomRight});
}

void fnRestoreTopCorners(const Surface& source, const QRect& sourceRect, Surface& target, const QRect& targetRect) {
  copyCorners(source, sourceRect, target, targetRect, {Corner::TopLeft, Corner::TopRight});
}

void fnCopyBottomCorners(const Surface& source, const QRect& sourceRect, Surface& target, const QRect& targetRect) {
  copyCorners(source, sourceRect, target, targetRect, {Corner::BottomLeft, Corner::BottomRight});
}

void fnSilverBottomCorners(const Surface& source, const QRect& sourceRect, Surface& target,
                           const QRect& targetRect) {
  RepaintBatch batch(target);
  copyCorners(source, sourceRect, target, targetRect, {Corner::BottomLeft});
  for (const QPoint& p : cornerPoints(targetRect, Corner::BottomRight)) target.setPixel(p.x(), p.y(), kSilverCorner);
}

void fnCopyBottomRightCorner(const Surface& source, const QRect& sourceRect, Surface& target,
                             const QRect& targetRect) {
  copyCorners(source, sourceRect, target, targetRect, {Corner::BottomRight});
}

void fnCopyCornersRightFan(const Surface& source, const QRect& sourceRect, Surface& target,
                           const QRect& targetRect) {
  RepaintBatch batch(target);
  copyCorners(source, sourceRect, target, targetRect, {Corner::TopLeft, Corner::BottomLeft});
  copyCorners(TableBitmap(), sourceRect, target, targetRect, {Corner::TopRight, Corner::BottomRight});
}

void fnCopyCornersLeftFan(const Surface& source, const QRect& sourceRect, Surface& target,
                          const QRect& targetRect) {
  RepaintBatch batch(target);
  copyCorners(TableBitmap(), sourceRect, target, targetRect, {Corner::TopLeft, Corner::BottomLeft});
  copyCorners(source, sourceRect, target, targetRect, {Corner::TopRight, Corner::BottomRight});
}

void fnSaveTopCorners(const Surface& canvas, const QRect& rect, CornerPairColours& colours) {
  saveCorners(canvas, rect, Corner::TopLeft, Corner::TopRight, colours);
}

void fnSaveBottomCorners(const Surface& canvas, const QRect& rect, CornerPairColours& colours) {
  saveCorners(canvas, rect, Corner::BottomLeft, Corner::BottomRight, colours);
}

void fnPutTopCorners(Surface& canvas, const QRect& rect, const CornerPairColours& colours) {
  putCorners(canvas, rect, Corner::TopLeft, Corner::TopRight, colours);
}

void fnPutBottomCorners(Surface& canvas, const QRect& rect, const CornerPairColours& colours) {
  putCorners(canvas, rect, Corner::BottomLeft, Corner::BottomRight, colours);
}

void fnRestoreCornersFromBackground(Surface& canvas, const QRect& rect) {
  fnRestoreCardCorners(BackgroundBitmap(), rect, canvas, rect);
}

}  // namespace table
