#include "table/surface_mirror.h"

#include <algorithm>
#include <cstring>

#include "table/canvas.h"

namespace table {

SurfaceMirror::SurfaceMirror(const Surface& base, QSize size, int dy)
    : base_(&base), size_(size.expandedTo(QSize(0, 0))), columns_((size_.width() + kTile - 1) / kTile) {
  const int rows = (size_.height() + kTile - 1) / kTile;
  tiles_.assign(std::size_t(columns_) * std::size_t(std::max(rows, 0)), Tile{QImage(), base_, dy});
  countShared(dy, int(tiles_.size()));
}

void SurfaceMirror::countShared(int dy, int change) {
  auto at = std::find_if(sharedAt_.begin(), sharedAt_.end(), [dy](const auto& p) { return p.first == dy; });
  if (at == sharedAt_.end()) at = sharedAt_.insert(sharedAt_.end(), {dy, 0});
  at->second += change;
  if (at->second <= 0) sharedAt_.erase(at);
}

SurfaceMirror::SurfaceMirror(std::unique_ptr<Surface> rows)
    : SurfaceMirror(*rows, rows->bounds().size(), 0) {
  ownedBase_ = std::move(rows);
}

SurfaceMirror::~SurfaceMirror() = default;

QRect SurfaceMirror::tileRect(std::size_t index) const {
  const int column = int(index % std::size_t(columns_)), row = int(index / std::size_t(columns_));
  return QRect(column * kTile, row * kTile, kTile, kTile).intersected(QRect(QPoint(0, 0), size_));
}

template <typename Visit>
void SurfaceMirror::forTiles(const QRect& rect, Visit visit) const {
  const QRect r = rect.intersected(QRect(QPoint(0, 0), size_));
  if (r.isEmpty()) return;
  for (int row = r.top() / kTile; row <= r.bottom() / kTile; ++row)
    for (int column = r.left() / kTile; column <= r.right() / kTile; ++column)
      visit(std::size_t(row) * std::size_t(columns_) + std::size_t(column));
}

void SurfaceMirror::makeOwn(std::size_t index) {
  Tile& tile = tiles_[index];
  if (!tile.own.isNull()) return;
  const QRect rect = tileRect(index);
  tile.own = QImage(rect.size(), QImage::Format_RGB32);
  tile.from->readRaw(rect.translated(0, tile.dy), tile.own, QPoint(0, 0));
  if (tile.from == base_) countShared(tile.dy, -1);
  tile.from = nullptr;
  tile.fresh = true;
}

void SurfaceMirror::shareFrom(std::size_t index, const Surface& from, int dy) {
  Tile& tile = tiles_[index];
  if (tile.from == base_) countShared(tile.dy, -1);
  tile.own = QImage();
  tile.from = &from;
  tile.dy = dy;
  tile.fresh = false;
  if (tile.from == base_) countShared(dy, 1);
}

QRgb SurfaceMirror::pixel(int x, int y) const {
  const Tile& tile = tiles_[std::size_t(y / kTile) * std::size_t(columns_) + std::size_t(x / kTile)];
  if (tile.own.isNull()) return *tile.from->pixelRaw(x, y + tile.dy);
  return reinterpret_cast<const QRgb*>(tile.own.constScanLine(y % kTile))[x % kTile];
}

template <typename OwnTile, typename SharedRun>
void SurfaceMirror::forRuns(const QRect& r, OwnTile ownTile, SharedRun sharedRun) const {
  // Runs of neighbouring tiles shown from one picture at one offset are handled in one go.
  for (int row = r.top() / kTile; row <= r.bottom() / kTile; ++row) {
    int column = r.left() / kTile;
    const int last = r.right() / kTile;
    while (column <= last) {
      const std::size_t index = std::size_t(row) * std::size_t(columns_) + std::size_t(column);
      const Tile& tile = tiles_[index];
      QRect part = tileRect(index).intersected(r);
      if (!tile.own.isNull()) {
        ownTile(tile, part, part.translated(-tileRect(index).topLeft()));
        ++column;
        continue;
      }
      int end = column + 1;
      for (; end <= last; ++end) {
        const Tile& next = tiles_[index + std::size_t(end - column)];
        if (!next.own.isNull() || next.from != tile.from || next.dy != tile.dy) break;
        part |= tileRect(index + std::size_t(end - column)).intersected(r);
      }
      sharedRun(tile, part);
      column = end;
    }
  }
}

void SurfaceMirror::read(const QRect& rect, QImage& into, QPoint at) const {
  const QRect r = rect.intersected(QRect(QPoint(0, 0), size_));
  if (r.isEmpty()) return;
  uchar* const bits = into.bits();
  const qsizetype stride = into.bytesPerLine();
  forRuns(
      r,
      [&](const Tile& tile, const QRect& part, const QRect& inTile) {
        const QPoint to = at + (part.topLeft() - rect.topLeft());
        for (int y = 0; y < part.height(); ++y)
          std::memcpy(reinterpret_cast<QRgb*>(bits + (to.y() + y) * stride) + to.x(),
                      reinterpret_cast<const QRgb*>(tile.own.constScanLine(inTile.top() + y)) + inTile.left(),
                      sizeof(QRgb) * size_t(part.width()));
      },
      [&](const Tile& tile, const QRect& part) {
        tile.from->readRaw(part.translated(0, tile.dy), into, at + (part.topLeft() - rect.topLeft()));
      });
}

void SurfaceMirror::paint(QPainter& painter, const QRect& area) const {
  const QRect r = area.intersected(QRect(QPoint(0, 0), size_));
  if (r.isEmpty()) return;
  forRuns(
      r,
      [&](const Tile& tile, const QRect& part, const QRect& inTile) {
        painter.drawImage(part.topLeft(), tile.own, inTile);
      },
      [&](const Tile& tile, const QRect& part) {
        tile.from->paintRaw(painter, part.topLeft(), part.translated(0, tile.dy));
      });
}

bool SurfaceMirror::holds(const QRect& rect, const QImage& picture, QPoint at) const {
  bool same = true;
  forTiles(rect, [&](std::size_t index) {
    if (!same) return;
    const Tile& tile = tiles_[index];
    const QRect part = tileRect(index).intersected(rect);
    const QPoint from = at + (part.topLeft() - rect.topLeft());
    if (tile.own.isNull()) {
      same = tile.from->holdsRaw(part.translated(0, tile.dy), picture, from);
      return;
    }
    const QRect inTile = part.translated(-tileRect(index).topLeft());
    for (int row = 0; row < part.height() && same; ++row)
      same = std::equal(reinterpret_cast<const QRgb*>(picture.constScanLine(from.y() + row)) + from.x(),
                        reinterpret_cast<const QRgb*>(picture.constScanLine(from.y() + row)) + from.x() + part.width(),
                        reinterpret_cast<const QRgb*>(tile.own.constScanLine(inTile.top() + row)) + inTile.left());
  });
  return same;
}

void SurfaceMirror::write(const QRect& rect, const std::function<void(QImage&, QPoint)>& draw) {
  forTiles(rect, [&](std::size_t index) {
    makeOwn(index);
    draw(tiles_[index].own, tileRect(index).topLeft());
    tiles_[index].fresh = true;
  });
  dropUnusedOldPictures();
}

void SurfaceMirror::show(const QRect& rect, int dy) {
  const QRect held = base_->bounds();
  forTiles(rect, [&](std::size_t index) {
    const QRect whole = tileRect(index);
    const QRect part = whole.intersected(rect);
    if (part == whole && held.contains(whole.translated(0, dy))) {
      shareFrom(index, *base_, dy);
      return;
    }
    makeOwn(index);
    base_->readRaw(part.translated(0, dy), tiles_[index].own, part.topLeft() - whole.topLeft());
  });
  dropUnusedOldPictures();
}

void SurfaceMirror::settle(const QRect& rect, int dy) { settleTiles(rect, dy, false); }

void SurfaceMirror::settleAfterBaseChange(const QRect& rect, int dy) { settleTiles(rect, dy, true); }

void SurfaceMirror::settleTiles(const QRect& rect, int dy, bool freshOnly) {
  const QRect held = base_->bounds();
  bool any = false;
  forTiles(rect, [&](std::size_t index) {
    Tile& tile = tiles_[index];
    if (tile.own.isNull() || (freshOnly && !tile.fresh)) return;
    const QRect whole = tileRect(index).translated(0, dy);
    if (!held.contains(whole) || !base_->holdsRaw(whole, tile.own, QPoint(0, 0))) {
      if (freshOnly) tile.fresh = false;
      return;
    }
    shareFrom(index, *base_, dy);
    any = true;
  });
  if (any) dropUnusedOldPictures();
}

void SurfaceMirror::baseWillChange(const QRect& baseRect) {
  if (baseRect.isEmpty()) return;
  // Only the tiles shown from the base at each offset in use are looked at.
  const std::vector<std::pair<int, int>> offsets = sharedAt_;
  for (const auto& [dy, count] : offsets)
    forTiles(baseRect.translated(0, -dy), [&, dy = dy](std::size_t index) {
      const Tile& tile = tiles_[index];
      if (tile.from == base_ && tile.dy == dy) makeOwn(index);
    });
}

void SurfaceMirror::baseWillBeReplaced(Surface& base) {
  if (std::none_of(tiles_.begin(), tiles_.end(), [this](const Tile& t) { return t.from == base_; })) return;
  auto old = std::make_unique<Surface>();
  old->takePictureFrom(base);
  for (Tile& tile : tiles_)
    if (tile.from == base_) tile.from = old.get();
  sharedAt_.clear();
  old_.push_back(std::move(old));
}

void SurfaceMirror::dropUnusedOldPictures() {
  std::erase_if(old_, [this](const std::unique_ptr<Surface>& picture) {
    return std::none_of(tiles_.begin(), tiles_.end(), [&](const Tile& t) { return t.from == picture.get(); });
  });
}

void SurfaceMirror::copyHeldTilesTo(SurfaceMirror& other) const {
  for (std::size_t index = 0; index < tiles_.size(); ++index) {
    const Tile& tile = tiles_[index];
    if (tile.from == base_) continue;
    const QRect rect = tileRect(index);
    QImage picture = tile.own;
    if (picture.isNull()) {
      picture = QImage(rect.size(), QImage::Format_RGB32);
      tile.from->readRaw(rect.translated(0, tile.dy), picture, QPoint(0, 0));
    }
    other.write(rect, [&](QImage& into, QPoint origin) {
      const QRect part = rect.translated(-origin).intersected(into.rect());
      for (int row = 0; row < part.height(); ++row)
        std::memcpy(reinterpret_cast<QRgb*>(into.scanLine(part.top() + row)) + part.left(),
                    reinterpret_cast<const QRgb*>(picture.constScanLine(part.top() - (rect.top() - origin.y()) + row)) +
                        (part.left() - (rect.left() - origin.x())),
                    sizeof(QRgb) * size_t(part.width()));
    });
  }
}

std::size_t SurfaceMirror::heldBytes() const {
  std::size_t bytes = 0;
  for (const Tile& tile : tiles_) bytes += std::size_t(tile.own.sizeInBytes());
  for (const auto& picture : old_) bytes += picture->heldBytes();
  if (ownedBase_) bytes += ownedBase_->heldBytes();
  return bytes;
}

}  // namespace table
