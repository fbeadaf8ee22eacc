#include "table/canvas.h"

#include <algorithm>
#include <cstring>

#include "model/game_model.h"

namespace table {
namespace {

constexpr QRgb kOpaque = 0xFF000000u;
constexpr QRgb kColourBits = 0x00FFFFFFu;

QImage asRgb32(const QImage& image) {
  if (image.isNull() || image.format() == QImage::Format_RGB32) return image;
  return image.convertToFormat(QImage::Format_RGB32);
}

// Copies `from` (in `source`'s own coordinates) to `to` (in `target`'s own coordinates), both
// clipped; with a key, source pixels of that colour are skipped. Returns the target rectangle
// written, empty when nothing was. `source` must not be `target`.
QRect blit(QImage& target, QPoint to, const QImage& source, QRect from, std::optional<QRgb> key) {
  if (target.isNull() || source.isNull()) return {};
  const QRect clippedFrom = from.intersected(source.rect());
  if (clippedFrom.isEmpty()) return {};
  to += clippedFrom.topLeft() - from.topLeft();
  QRect dest(to, clippedFrom.size());
  const QRect clippedDest = dest.intersected(target.rect());
  if (clippedDest.isEmpty()) return {};
  const QPoint src = clippedFrom.topLeft() + (clippedDest.topLeft() - dest.topLeft());
  const int w = clippedDest.width();
  for (int row = 0; row < clippedDest.height(); ++row) {
    const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(src.y() + row)) + src.x();
    auto* out = reinterpret_cast<QRgb*>(target.scanLine(clippedDest.y() + row)) + clippedDest.x();
    if (!key) {
      std::memcpy(out, in, sizeof(QRgb) * size_t(w));
      continue;
    }
    for (int i = 0; i < w; ++i)
      if ((in[i] & kColourBits) != (*key & kColourBits)) out[i] = in[i] | kOpaque;
  }
  return clippedDest;
}

}  // namespace

Surface::Surface(const QImage& image) : kind_(Kind::Plain) { assign(image); }

int Surface::yOffset() const {
  return kind_ == Kind::Table ? model::MainGame().slot(model::Slot::ScrollOffset) : 0;
}

void Surface::resize(int width, int height, QRgb fill) {
  toMake_.reset();
  image_ = QImage(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
  image_.fill(fill | kOpaque);
  changed(bounds());
}

void Surface::resizeToFill(int width, int height, QRgb fill) {
  image_ = QImage();
  toMake_ = RowsToMake{QSize(std::max(width, 0), std::max(height, 0)), QImage(), fill | kOpaque};
  changed(bounds());
}

void Surface::assignRows(QSize size, const QImage& rows) {
  image_ = QImage();
  const QSize kept = size.expandedTo(QSize(0, 0));
  toMake_ = RowsToMake{kept, asRgb32(rows), 0};
  if (toMake_->rows.width() < 1 || toMake_->rows.height() < kept.height()) toMake_->rows = QImage();
  changed(bounds());
}

void Surface::growTo(QSize size) {
  size = size.expandedTo(pictureSize());
  if (size == pictureSize()) return;
  if (toMake_ && !toMake_->rows.isNull()) {
    QImage rows(1, size.height(), QImage::Format_RGB32);
    const int old = toMake_->size.height();
    for (int y = 0; y < size.height(); ++y)
      rows.setPixel(0, y, toMake_->row(y < old ? y : std::max(old - 1, 0)));
    assignRows(size, old > 0 ? rows : QImage());
    return;
  }
  if (toMake_) {
    toMake_->size = size;
    changed(bounds());
    return;
  }
  const QImage old = image_;
  if (old.isNull()) {
    // Nothing held yet: black, made when first used.
    resizeToFill(size.width(), size.height(), qRgb(0, 0, 0));
    return;
  }
  resize(size.width(), size.height(), old.pixel(0, old.height() - 1));
  const int width = std::min(old.width(), size.width());
  for (int y = 0; y < std::min(old.height(), size.height()); ++y)
    std::copy_n(reinterpret_cast<const QRgb*>(old.constScanLine(y)), width, reinterpret_cast<QRgb*>(image_.scanLine(y)));
}

QRgb Surface::RowsToMake::row(int y) const {
  return rows.isNull() ? colour : reinterpret_cast<const QRgb*>(rows.constScanLine(y))[0] | kOpaque;
}

void Surface::made() const {
  if (!toMake_) return;
  const RowsToMake toMake = std::move(*toMake_);
  toMake_.reset();
  image_ = QImage(toMake.size, QImage::Format_RGB32);
  for (int y = 0; y < image_.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
    std::fill(line, line + image_.width(), toMake.row(y));
  }
}

void Surface::allocate(int width, int height) {
  toMake_.reset();
  image_ = QImage(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
  changed(bounds());
}

void Surface::assign(const QImage& image) {
  toMake_.reset();
  image_ = asRgb32(image);
  changed(bounds());
}

std::optional<QRgb> Surface::pixel(int x, int y) const {
  y += yOffset();
  if (toMake_) {
    if (!bounds().contains(x, y)) return std::nullopt;
    return toMake_->row(y);
  }
  if (!image_.valid(x, y)) return std::nullopt;
  return reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x] | kOpaque;
}

void Surface::setPixel(int x, int y, QRgb colour) {
  made();
  y += yOffset();
  if (!image_.valid(x, y)) return;
  reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = colour | kOpaque;
  changed(QRect(x, y, 1, 1));
}

void Surface::fillRect(const QRect& rect, QRgb colour) {
  made();
  const QRect r = toSurface(rect).intersected(bounds());
  if (r.isEmpty()) return;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
    std::fill(line + r.left(), line + r.left() + r.width(), colour | kOpaque);
  }
  changed(r);
}

void Surface::invertRect(const QRect& rect) {
  made();
  const QRect r = toSurface(rect).intersected(bounds());
  if (r.isEmpty()) return;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
    for (int x = r.left(); x <= r.right(); ++x) line[x] ^= kColourBits;
  }
  changed(r);
}

void Surface::drawImage(QPoint at, const QImage& source, const QRect& sourceRect) {
  made();
  if (&source == &image_) {
    copyRect(*this, sourceRect.translated(0, -yOffset()), *this, at);
    return;
  }
  changed(blit(image_, at + QPoint(0, yOffset()), asRgb32(source), sourceRect, std::nullopt));
}

void Surface::drawImageTransparent(QPoint at, const QImage& source, QRgb key) {
  made();
  const QImage copy = &source == &image_ ? source.copy() : asRgb32(source);
  changed(blit(image_, at + QPoint(0, yOffset()), copy, copy.rect(), key));
}

void Surface::stretchImage(const QRect& target, const QImage& source) {
  made();
  if (image_.isNull() || source.isNull() || target.isEmpty()) return;
  const QImage copy = &source == &image_ ? source.copy() : source;
  const QRect r = toSurface(target);
  {
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(r, copy);
  }
  changed(r.intersected(bounds()));
}

void Surface::setRepaintHandler(std::function<void(const QRect&)> handler) {
  repaint_ = std::move(handler);
  pending_ = QRect();
}

void Surface::changed(const QRect& surfaceRect) {
  ++generation_;
  if (!repaint_ || surfaceRect.isEmpty()) return;
  if (batchDepth_ > 0) {
    pending_ |= surfaceRect;
    return;
  }
  repaint_(surfaceRect);
}

void Surface::flush() {
  const QRect pending = pending_;
  pending_ = QRect();
  if (repaint_ && !pending.isEmpty()) repaint_(pending);
}

void copyRect(const Surface& source, const QRect& sourceRect, Surface& target, QPoint at) {
  const QRect from = sourceRect.translated(0, source.yOffset());
  const QPoint to = at + QPoint(0, target.yOffset());
  if (source.toMake_ && &source != &target) {
    // Rows of one colour are copied from their column.
    const QRect clippedFrom = from.intersected(source.bounds());
    QImage& picture = target.image();
    const QRect dest = QRect(to + (clippedFrom.topLeft() - from.topLeft()), clippedFrom.size()).intersected(picture.rect());
    if (clippedFrom.isEmpty() || dest.isEmpty()) return;
    const int sourceTop = clippedFrom.top() + (dest.top() - (to.y() + clippedFrom.top() - from.top()));
    for (int row = 0; row < dest.height(); ++row) {
      auto* line = reinterpret_cast<QRgb*>(picture.scanLine(dest.top() + row)) + dest.left();
      std::fill(line, line + dest.width(), source.toMake_->row(sourceTop + row));
    }
    target.changed(dest);
    return;
  }
  if (&source == &target) {
    // Copy through a scratch picture so that overlapping rectangles come out right.
    const QRect clipped = from.intersected(source.bounds());
    if (clipped.isEmpty()) return;
    const QImage scratch = source.image().copy(clipped);
    target.changed(blit(target.image(), to + (clipped.topLeft() - from.topLeft()), scratch, scratch.rect(),
                        std::nullopt));
    return;
  }
  target.changed(blit(target.image(), to, source.image(), from, std::nullopt));
}

CanvasPainter::CanvasPainter(Surface& surface, Coordinates coordinates, const QRect& touched)
    : surface_(surface), touched_(touched.isEmpty() ? surface.bounds() : touched) {
  // A null picture has nothing to paint on; the painter then stays inactive.
  if (!surface.image().isNull()) painter_.begin(&surface.image());
  if (coordinates == Coordinates::Window && !touched.isEmpty()) touched_ = touched.translated(0, surface.yOffset());
  if (!painter_.isActive()) return;
  if (coordinates == Coordinates::Window) painter_.translate(0, surface.yOffset());
  painter_.setRenderHint(QPainter::Antialiasing, false);
}

CanvasPainter::~CanvasPainter() {
  if (painter_.isActive()) painter_.end();
  surface_.changed(touched_.intersected(surface_.bounds()));
}

Surface& WindowSurface() {
  static Surface surface(Surface::Kind::Window);
  return surface;
}

Surface& TableBitmap() {
  static Surface surface(Surface::Kind::Table);
  return surface;
}

Surface& BackgroundBitmap() {
  static Surface surface(Surface::Kind::Plain);
  return surface;
}

}  // namespace table
