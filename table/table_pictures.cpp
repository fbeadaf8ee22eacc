// The table's three surfaces, and the scratch set a test draws a whole table on instead.
#include "table/canvas.h"

namespace table {
namespace {

// The surfaces in use when a scratch set stands in for the program's own.
Surface* standIns[3] = {};

Surface& ownSurface(int which) {
  static Surface window(Surface::Kind::Window);
  static Surface table(Surface::Kind::Table);
  static Surface background(Surface::Kind::Plain);
  Surface* const own[3] = {&window, &table, &background};
  return standIns[which] ? *standIns[which] : *own[which];
}

constexpr int kWindow = 0, kTable = 1, kBackground = 2;

// A black surface of the kind given, as large as `like` holds and standing for the same area.
void sizeLike(Surface& surface, const Surface& like) {
  const QRect held = like.bounds();
  surface.resize(held.width(), held.height());
  surface.setArea(QSize(like.width(), like.height()));
}

}  // namespace

Surface& WindowSurface() { return ownSurface(kWindow); }
Surface& TableBitmap() { return ownSurface(kTable); }
Surface& BackgroundBitmap() { return ownSurface(kBackground); }

ScopedTablePictures::ScopedTablePictures() {
  sizeLike(window_, WindowSurface());
  sizeLike(table_, TableBitmap());
  sizeLike(background_, BackgroundBitmap());
  Surface* const mine[3] = {&window_, &table_, &background_};
  for (int k = 0; k < 3; ++k) {
    previous_[k] = standIns[k];
    standIns[k] = mine[k];
  }
}

ScopedTablePictures::~ScopedTablePictures() {
  for (int k = 0; k < 3; ++k) standIns[k] = previous_[k];
}

}  // namespace table
