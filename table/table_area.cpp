#include "table/table_area.h"

#include <QImage>
#include <algorithm>
#include <array>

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
    if ((changed || refit) && picture->bounds().size() != kept) picture->resizeToFill(kept.width(), kept.height(), qRgb(0, 0, 0));
  }
}

void fnSetTableView(std::optional<QSize> view) {
  state().view = view;
  const QSize kept = keptSize();
  for (Surface* picture : pictures()) {
    const QSize now = picture->bounds().size();
    if (kept.width() > now.width() || kept.height() > now.height()) picture->growTo(now.expandedTo(kept));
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
    if (!picture->isNull()) picture->growTo(QSize(picture->bounds().width(), kept.height()));
  }
}

void fnForgetTableArea() { state() = TableArea{}; }

}  // namespace table
