#include "table/canvas.h"

#include <algorithm>
#include <cstring>

#include "model/game_model.h"
#include "table/surface_mirror.h"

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

Surface::Surface() = default;

Surface::Surface(Kind kind) : kind_(kind) {}

Surface::Surface(const QImage& image) : kind_(Kind::Plain) { assign(image); }

Surface::Surface(const Surface& other)
    : kind_(other.kind_),
      image_(other.mirror_ ? QImage() : other.image_),
      toMake_(other.toMake_),
      area_(other.area_),
      repaint_(other.repaint_),
      generation_(other.generation_) {
  if (other.mirror_) {
    image_ = QImage(other.pictureSize(), QImage::Format_RGB32);
    other.mirror_->read(other.bounds(), image_, QPoint(0, 0));
  }
}

Surface& Surface::operator=(const Surface& other) {
  if (this == &other) return *this;
  Surface copy(other);
  beingReplaced();
  kind_ = copy.kind_;
  image_ = std::move(copy.image_);
  toMake_ = std::move(copy.toMake_);
  area_ = copy.area_;
  repaint_ = std::move(copy.repaint_);
  generation_ = copy.generation_ + 1;
  return *this;
}

Surface::~Surface() {
  // A window showing this picture keeps what it shows, read while this surface still holds it.
  if (shownBy_) shownBy_->dropMirror(true);
  dropMirror(false);
}

QSize Surface::pictureSize() const {
  if (mirror_) return mirror_->size();
  return toMake_ ? toMake_->size : image_.size();
}

void Surface::dropMirror(bool keep) const {
  if (!mirror_) return;
  if (keep) {
    QImage picture(mirror_->size(), QImage::Format_RGB32);
    mirror_->read(QRect(QPoint(0, 0), mirror_->size()), picture, QPoint(0, 0));
    image_ = std::move(picture);
  }
  if (mirror_->base().shownBy_ == this) mirror_->base().shownBy_ = nullptr;
  mirror_.reset();
}

void Surface::aboutToChange(const QRect& raw) const {
  if (shownBy_ && shownBy_->mirror_) shownBy_->mirror_->baseWillChange(raw);
}

void Surface::beingReplaced() {
  if (shownBy_ && shownBy_->mirror_) shownBy_->mirror_->baseWillBeReplaced(*this);
  dropMirror(false);
}

void Surface::takePictureFrom(Surface& other) {
  dropMirror(false);
  image_ = std::move(other.image_);
  other.image_ = QImage();
  toMake_ = std::move(other.toMake_);
  other.toMake_.reset();
  mirror_ = std::move(other.mirror_);
}

void Surface::prepareWrite() {
  if (kind_ != Kind::Table || keepsPicture_ || !toMake_ || toMake_->size.isEmpty()) return;
  auto rows = std::make_unique<Surface>();
  rows->toMake_ = std::move(toMake_);
  toMake_.reset();
  mirror_ = std::make_unique<SurfaceMirror>(std::move(rows));
}

void Surface::showWhole(const Surface& source, int dy) {
  const QSize size = pictureSize();
  beingReplaced();
  image_ = QImage();
  toMake_.reset();
  if (source.shownBy_ && source.shownBy_ != this) source.shownBy_->dropMirror(true);
  mirror_ = std::make_unique<SurfaceMirror>(source, size, dy);
  source.shownBy_ = this;
}

void Surface::takeRows(const Surface& source, int dy) {
  const QSize size = pictureSize();
  QImage rows;
  if (!source.toMake_->rows.isNull()) {
    rows = QImage(1, size.height(), QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) rows.setPixel(0, y, source.toMake_->row(y + dy));
  }
  beingReplaced();
  image_ = QImage();
  toMake_ = RowsToMake{size, rows, source.toMake_->colour};
}

std::optional<QRgb> Surface::pixelRaw(int x, int y) const {
  if (!bounds().contains(x, y)) return std::nullopt;
  if (mirror_) return mirror_->pixel(x, y) | kOpaque;
  if (toMake_) return toMake_->row(y);
  return reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x] | kOpaque;
}

void Surface::readRaw(const QRect& raw, QImage& into, QPoint at) const {
  const QRect r = raw.intersected(bounds());
  if (r.isEmpty()) return;
  at += r.topLeft() - raw.topLeft();
  if (mirror_) {
    mirror_->read(r, into, at);
    return;
  }
  uchar* const bits = into.bits();  // detaches once, not at every row
  const qsizetype stride = into.bytesPerLine();
  const auto out = [&](int row) { return reinterpret_cast<QRgb*>(bits + (at.y() + row) * stride) + at.x(); };
  const std::size_t rowBytes = sizeof(QRgb) * std::size_t(r.width());
  if (!toMake_) {
    for (int row = 0; row < r.height(); ++row)
      std::memcpy(out(row), reinterpret_cast<const QRgb*>(image_.constScanLine(r.top() + row)) + r.left(), rowBytes);
    return;
  }
  // A run of rows of one colour is filled once and copied: a copy is far cheaper than a fill under
  // the sanitizers, which check every store of a fill.
  for (int row = 0; row < r.height(); ++row) {
    const QRgb colour = toMake_->row(r.top() + row);
    if (row > 0 && toMake_->row(r.top() + row - 1) == colour) std::memcpy(out(row), out(row - 1), rowBytes);
    else std::fill(out(row), out(row) + r.width(), colour);
  }
}

void Surface::paintRaw(QPainter& painter, QPoint at, const QRect& raw) const {
  const QRect r = raw.intersected(bounds());
  if (r.isEmpty()) return;
  at += r.topLeft() - raw.topLeft();
  if (mirror_) {
    painter.save();
    painter.translate(at - r.topLeft());
    mirror_->paint(painter, r);
    painter.restore();
    return;
  }
  if (!toMake_) {
    painter.drawImage(at, image_, r);
    return;
  }
  // Rows of one colour: one fill for each run of equal rows.
  for (int row = 0; row < r.height();) {
    const QRgb colour = toMake_->row(r.top() + row);
    int end = row + 1;
    while (end < r.height() && toMake_->row(r.top() + end) == colour) ++end;
    painter.fillRect(QRect(at.x(), at.y() + row, r.width(), end - row), QColor::fromRgb(colour));
    row = end;
  }
}

bool Surface::holdsRaw(const QRect& raw, const QImage& picture, QPoint at) const {
  if (!bounds().contains(raw) || !picture.rect().contains(QRect(at, raw.size()))) return false;
  if (mirror_) return mirror_->holds(raw, picture, at);
  for (int row = 0; row < raw.height(); ++row) {
    const auto* mine = reinterpret_cast<const QRgb*>(picture.constScanLine(at.y() + row)) + at.x();
    if (toMake_) {
      const QRgb colour = toMake_->row(raw.top() + row);
      if (std::any_of(mine, mine + raw.width(), [colour](QRgb p) { return (p | kOpaque) != colour; })) return false;
      continue;
    }
    if (std::memcmp(mine, reinterpret_cast<const QRgb*>(image_.constScanLine(raw.top() + row)) + raw.left(),
                    sizeof(QRgb) * std::size_t(raw.width())) != 0)
      return false;
  }
  return true;
}

QRect Surface::paintOn(QPainter& painter, const QRect& area) const {
  const QRect shown = area.intersected(bounds());
  if (shown.isEmpty()) return {};
  if (mirror_) mirror_->paint(painter, shown);
  else paintRaw(painter, shown.topLeft(), shown);
  return shown;
}

QImage Surface::copy(const QRect& rect) const {
  QImage picture;
  copyInto(rect, picture);
  return picture;
}

void Surface::copyInto(const QRect& rect, QImage& into) const {
  const QRect raw = toSurface(rect).intersected(bounds());
  if (into.size() != raw.size() || into.format() != QImage::Format_RGB32 || !into.isDetached())
    into = QImage(raw.size(), QImage::Format_RGB32);
  readRaw(raw, into, QPoint(0, 0));
}

std::size_t Surface::heldBytes() const {
  if (mirror_) return mirror_->heldBytes();
  if (toMake_) return std::size_t(toMake_->rows.sizeInBytes());
  return std::size_t(image_.sizeInBytes());
}

int Surface::yOffset() const {
  return kind_ == Kind::Table || kind_ == Kind::Background ? model::MainGame().slot(model::Slot::ScrollOffset) : 0;
}

void Surface::resize(int width, int height, QRgb fill) {
  beingReplaced();
  toMake_.reset();
  image_ = QImage(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
  image_.fill(fill | kOpaque);
  changed(bounds());
}

void Surface::resizeToFill(int width, int height, QRgb fill) {
  if (keepsPicture_ && fillInPlace(QSize(width, height), QImage(), fill | kOpaque)) return;
  beingReplaced();
  image_ = QImage();
  toMake_ = RowsToMake{QSize(std::max(width, 0), std::max(height, 0)), QImage(), fill | kOpaque};
  changed(bounds());
}

void Surface::assignRows(QSize size, const QImage& rows) {
  if (keepsPicture_ && fillInPlace(size, rows, 0)) return;
  beingReplaced();
  image_ = QImage();
  const QSize kept = size.expandedTo(QSize(0, 0));
  toMake_ = RowsToMake{kept, asRgb32(rows), 0};
  if (toMake_->rows.width() < 1 || toMake_->rows.height() < kept.height()) toMake_->rows = QImage();
  changed(bounds());
}

void Surface::growTo(QSize size) {
  const QSize held = pictureSize();
  if (mirror_ && mirror_->ownsBase() && size.width() <= held.width() && size.height() > held.height() && !held.isEmpty()) {
    // Tiles over rows growing downwards: as a whole picture would, the new rows take the colour of
    // the bottom left pixel; the tiles drawn on are kept.
    const QRgb fill = *pixelRaw(0, held.height() - 1);
    const Surface& base = mirror_->base();
    QImage rows(1, size.height(), QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) rows.setPixel(0, y, y < held.height() ? *base.pixelRaw(0, y) : fill);
    auto column = std::make_unique<Surface>();
    column->assignRows(QSize(held.width(), size.height()), rows);
    auto grown = std::make_unique<SurfaceMirror>(std::move(column));
    mirror_->copyHeldTilesTo(*grown);
    mirror_ = std::move(grown);
    changed(bounds());
    return;
  }
  if (mirror_) made();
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
    std::memcpy(image_.scanLine(y), old.constScanLine(y), sizeof(QRgb) * size_t(width));
}

QRgb Surface::RowsToMake::row(int y) const {
  return rows.isNull() ? colour : reinterpret_cast<const QRgb*>(rows.constScanLine(y))[0] | kOpaque;
}

void Surface::RowsToMake::fill(QImage& picture) const {
  // A row of the colour of the row above is copied from it: one copy costs far less than a fill's
  // pixel stores under the sanitizers, and most pictures are one colour or long bands.
  const size_t rowBytes = sizeof(QRgb) * size_t(picture.width());
  for (int y = 0; y < picture.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
    const QRgb colour = row(y);
    if (y > 0 && row(y - 1) == colour) std::memcpy(line, picture.constScanLine(y - 1), rowBytes);
    else std::fill(line, line + picture.width(), colour);
  }
}

bool Surface::fillInPlace(QSize size, const QImage& rows, QRgb colour) {
  if (mirror_ || toMake_ || shownBy_ || image_.size() != size || image_.isNull() || !image_.isDetached()) return false;
  RowsToMake toMake{size, asRgb32(rows), colour};
  if (toMake.rows.width() < 1 || toMake.rows.height() < size.height()) toMake.rows = QImage();
  toMake.fill(image_);
  changed(bounds());
  return true;
}

void Surface::made() const {
  dropMirror(true);
  if (!toMake_) return;
  const RowsToMake toMake = std::move(*toMake_);
  toMake_.reset();
  image_ = QImage(toMake.size, QImage::Format_RGB32);
  toMake.fill(image_);
}

void Surface::allocate(int width, int height) {
  beingReplaced();
  toMake_.reset();
  image_ = QImage(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
  changed(bounds());
}

void Surface::assign(const QImage& image) {
  beingReplaced();
  toMake_.reset();
  image_ = asRgb32(image);
  changed(bounds());
}

std::optional<QRgb> Surface::pixel(int x, int y) const { return pixelRaw(x, y + yOffset()); }

namespace {

void fillIn(QImage& picture, const QRect& r, QRgb colour) {
  for (int y = r.top(); y <= r.bottom(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
    std::fill(line + r.left(), line + r.left() + r.width(), colour | kOpaque);
  }
}

void invertIn(QImage& picture, const QRect& r) {
  for (int y = r.top(); y <= r.bottom(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = r.left(); x <= r.right(); ++x) line[x] ^= kColourBits;
  }
}

}  // namespace

void Surface::drawInRect(const QRect& rect, const std::function<void(QImage&, const QRect&)>& draw) {
  const QRect r = toSurface(rect).intersected(bounds());
  if (r.isEmpty()) {
    made();
    return;
  }
  prepareWrite();
  aboutToChange(r);
  if (mirror_) {
    mirror_->write(r, [&](QImage& tile, QPoint origin) { draw(tile, r.translated(-origin).intersected(tile.rect())); });
  } else {
    made();
    draw(image_, r);
  }
  changed(r);
}

void Surface::setPixel(int x, int y, QRgb colour) {
  drawInRect(QRect(x, y, 1, 1), [colour](QImage& picture, const QRect& r) { fillIn(picture, r, colour); });
}

void Surface::fillRect(const QRect& rect, QRgb colour) {
  drawInRect(rect, [colour](QImage& picture, const QRect& r) { fillIn(picture, r, colour); });
  // A place filled with its background again costs nothing.
  if (mirror_ && mirror_->ownsBase()) mirror_->settle(toSurface(rect).intersected(bounds()), 0);
}

void Surface::invertRect(const QRect& rect) {
  drawInRect(rect, [](QImage& picture, const QRect& r) { invertIn(picture, r); });
}

void Surface::drawPicture(QPoint at, const QImage& source, const QRect& sourceRect, std::optional<QRgb> key) {
  // `source` is never this surface's own picture here.
  const QPoint to = at + QPoint(0, yOffset());
  const QRect clippedFrom = sourceRect.intersected(source.rect());
  const QRect r = QRect(to + (clippedFrom.topLeft() - sourceRect.topLeft()), clippedFrom.size()).intersected(bounds());
  if (!r.isEmpty()) prepareWrite();
  if (mirror_) {
    aboutToChange(r);
    if (!r.isEmpty())
      mirror_->write(r, [&](QImage& tile, QPoint origin) { blit(tile, to - origin, source, sourceRect, key); });
    changed(r);
    return;
  }
  made();
  aboutToChange(r);
  changed(blit(image_, to, source, sourceRect, key));
}

void Surface::drawImage(QPoint at, const QImage& source, const QRect& sourceRect) {
  prepareWrite();
  if (!mirror_) made();
  if (!mirror_ && &source == &image_) {
    copyRect(*this, sourceRect.translated(0, -yOffset()), *this, at);
    return;
  }
  drawPicture(at, asRgb32(source), sourceRect, std::nullopt);
}

void Surface::drawImageTransparent(QPoint at, const QImage& source, QRgb key) {
  prepareWrite();
  if (!mirror_) made();
  const QImage copy = !mirror_ && &source == &image_ ? source.copy() : asRgb32(source);
  drawPicture(at, copy, copy.rect(), key);
}

void Surface::stretchImage(const QRect& target, const QImage& source) {
  made();
  if (image_.isNull() || source.isNull() || target.isEmpty()) return;
  const QImage copy = &source == &image_ ? source.copy() : source;
  const QRect r = toSurface(target);
  aboutToChange(r);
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
  if (surfaceRect.isEmpty()) return;
  // What now equals the picture a window surface shows is shown from it again.
  if (mirror_ && !mirror_->ownsBase()) mirror_->settle(surfaceRect, mirror_->base().yOffset());
  if (shownBy_ && shownBy_->mirror_) {
    const int dy = yOffset();
    shownBy_->mirror_->settleAfterBaseChange(surfaceRect.translated(0, -dy), dy);
  }
  if (!repaint_) return;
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
  const QRect clippedFrom = from.intersected(source.bounds());
  const QRect dest = QRect(to + (clippedFrom.topLeft() - from.topLeft()), clippedFrom.size()).intersected(target.bounds());
  const QPoint shift = clippedFrom.topLeft() - (to + (clippedFrom.topLeft() - from.topLeft()));
  const bool sourceTiled = source.mirror_ && source.mirror_->ownsBase();
  if (&source != &target && !dest.isEmpty() && shift.x() == 0 && (!source.mirror_ || sourceTiled)) {
    // The TableBitmap shown on a window surface is shown from it, not copied.
    if (source.kind_ == Surface::Kind::Table && target.kind_ == Surface::Kind::Window) {
      if (dest == target.bounds()) target.showWhole(source, shift.y());
      else if (target.mirror_ && &target.mirror_->base() == &source) target.mirror_->show(dest, shift.y());
      if (target.mirror_ && &target.mirror_->base() == &source) {
        target.changed(dest);
        return;
      }
    }
    // Rows of one colour over a whole surface stay rows.
    if (source.toMake_ && !source.mirror_ && dest == target.bounds() && target.kind_ != Surface::Kind::Plain) {
      target.takeRows(source, shift.y());
      target.changed(dest);
      return;
    }
  }
  if (!dest.isEmpty()) target.prepareWrite();
  if (target.mirror_ || source.mirror_) {
    if (!source.mirror_ && !source.toMake_ && &source != &target) {
      // Straight from another surface's whole picture.
      target.drawPicture(at, source.image_, from, std::nullopt);
    } else {
      // Through a copy of the source rectangle, whatever either surface holds.
      const QImage scratch = source.copy(sourceRect);
      target.drawPicture(at + (clippedFrom.topLeft() - from.topLeft()), scratch, scratch.rect(), std::nullopt);
    }
    // A place given back its background costs nothing again.
    if (target.mirror_ && target.mirror_->ownsBase()) target.mirror_->settle(dest, 0);
    return;
  }
  if (source.toMake_ && &source != &target) {
    // Rows of one colour are copied from their column.
    QImage& picture = target.image_;
    target.made();
    if (clippedFrom.isEmpty() || dest.isEmpty()) return;
    target.aboutToChange(dest);
    const int sourceTop = clippedFrom.top() + (dest.top() - (to.y() + clippedFrom.top() - from.top()));
    for (int row = 0; row < dest.height(); ++row) {
      auto* line = reinterpret_cast<QRgb*>(picture.scanLine(dest.top() + row)) + dest.left();
      std::fill(line, line + dest.width(), source.toMake_->row(sourceTop + row));
    }
    target.changed(dest);
    return;
  }
  source.made();
  target.made();
  target.aboutToChange(dest);
  if (&source == &target) {
    // Copy through a scratch picture so that overlapping rectangles come out right.
    if (clippedFrom.isEmpty()) return;
    const QImage scratch = source.image_.copy(clippedFrom);
    target.changed(blit(target.image_, to + (clippedFrom.topLeft() - from.topLeft()), scratch, scratch.rect(),
                        std::nullopt));
    return;
  }
  target.changed(blit(target.image_, to, source.image_, from, std::nullopt));
}

CanvasPainter::CanvasPainter(Surface& surface, Coordinates coordinates, const QRect& touched)
    : surface_(surface), touched_(touched.isEmpty() ? surface.bounds() : touched) {
  if (coordinates == Coordinates::Window && !touched.isEmpty()) touched_ = touched.translated(0, surface.yOffset());
  const QPoint offset(0, coordinates == Coordinates::Window ? surface.yOffset() : 0);
  if (!touched.isEmpty()) surface.prepareWrite();
  if (surface.mirror_ && !touched.isEmpty()) {
    const QRect area = touched_.intersected(surface.bounds());
    if (area.isEmpty()) return;
    surface.aboutToChange(area);
    scratch_ = QImage(area.size(), QImage::Format_RGB32);
    surface.readRaw(area, scratch_, QPoint(0, 0));
    painter_.begin(&scratch_);
    painter_.translate(offset - area.topLeft());
    painter_.setRenderHint(QPainter::Antialiasing, false);
    return;
  }
  surface.made();
  surface.aboutToChange(touched_);
  // A null picture has nothing to paint on; the painter then stays inactive.
  if (!surface.image_.isNull()) painter_.begin(&surface.image_);
  if (!painter_.isActive()) return;
  painter_.translate(offset);
  painter_.setRenderHint(QPainter::Antialiasing, false);
}

CanvasPainter::~CanvasPainter() {
  if (painter_.isActive()) painter_.end();
  const QRect area = touched_.intersected(surface_.bounds());
  if (!scratch_.isNull() && surface_.mirror_) {
    surface_.mirror_->write(area, [&](QImage& tile, QPoint origin) {
      blit(tile, area.topLeft() - origin, scratch_, scratch_.rect(), std::nullopt);
    });
  }
  surface_.changed(area);
}

}  // namespace table
