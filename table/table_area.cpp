#include "table/table_area.h"

#include <QImage>
#include <algorithm>
#include <array>
#include <utility>

#include "table/canvas.h"

namespace table {
namespace {

struct TableArea {
  QSize area;
  std::optional<QSize> view;
  bool scrolling = false;
};

TableArea& state() {
  static TableArea area;
  return area;
}

QSize keptSize() {
  const TableArea& s = state();
  if (!s.view) return s.area;
  const int width = std::min(s.area.width(), s.view->width());
  const int height = s.scrolling ? s.area.height() : std::min(s.area.height(), s.view->height());
  return {std::max(width, 0), std::max(height, 0)};
}

std::array<Surface*, 2> pictures() { return {&TableBitmap(), &BackgroundBitmap()}; }

// The picture at `size`, what it held kept at the top left, the rest the colour of its last row's
// first pixel.
void growKeeping(Surface& picture, QSize size) {
  const QImage old = std::as_const(picture).image();
  if (old.isNull()) {
    picture.resize(size.width(), size.height());
    return;
  }
  picture.resize(size.width(), size.height(), old.pixel(0, old.height() - 1));
  const int width = std::min(old.width(), size.width());
  for (int y = 0; y < std::min(old.height(), size.height()); ++y)
    std::copy_n(reinterpret_cast<const QRgb*>(old.constScanLine(y)), width,
                reinterpret_cast<QRgb*>(picture.image().scanLine(y)));
}

}  // namespace

void fnMakeTablePictures(QSize area) {
  TableArea& s = state();
  s.area = area;
  s.scrolling = false;
  const QSize kept = keptSize();
  for (Surface* picture : pictures()) {
    picture->allocate(kept.width(), kept.height());
    picture->setArea(area);
  }
}

void fnSetTableArea(QSize area, bool refit) {
  TableArea& s = state();
  const bool changed = area != s.area || s.scrolling;
  s.area = area;
  s.scrolling = false;
  const QSize kept = keptSize();
  for (Surface* picture : pictures()) {
    picture->setArea(area);
    if ((changed || refit) && std::as_const(*picture).image().size() != kept) picture->resize(kept.width(), kept.height());
  }
}

void fnSetTableView(std::optional<QSize> view) {
  state().view = view;
  const QSize kept = keptSize();
  Surface& table = TableBitmap();
  Surface& background = BackgroundBitmap();
  if (table.isNull() && background.isNull()) {
    // Nothing to keep yet: one unpainted picture, shared until the first table paints both.
    if (kept.isEmpty()) return;
    background.allocate(kept.width(), kept.height());
    table.assign(std::as_const(background).image());
    return;
  }
  for (Surface* picture : pictures()) {
    const QSize now = std::as_const(*picture).image().size();
    if (kept.width() > now.width() || kept.height() > now.height()) growKeeping(*picture, now.expandedTo(kept));
  }
}

void fnGrowTableArea(int rows) {
  TableArea& s = state();
  if (rows <= 0) return;
  s.area.rheight() += rows;
  s.scrolling = true;
  const QSize kept = keptSize();
  for (Surface* picture : pictures()) {
    picture->setArea(s.area);
    if (!picture->isNull()) growKeeping(*picture, QSize(std::as_const(*picture).image().width(), kept.height()));
  }
}

QSize fnKeptTableSize() { return keptSize(); }

void fnForgetTableArea() { state() = TableArea{}; }

}  // namespace table
