// The table's three surfaces, and the scratch set a test draws a whole table on instead.
#include "table/canvas.h"

namespace table {
namespace {

// The surfaces in use when a scratch set stands in for the program's own.
Surface* standIns[3] = {};

Surface& ownSurface(int which) {
  static Surface window(Surface::Kind::Window);
  static Surface table(Surface::Kind::Table);
  static Surface background(Surface::Kind::Background);
  Surface* const own[3] = {&window, &table, &background};
  return standIns[which] ? *standIns[which] : *own[which];
}

constexpr int kWindow = 0, kTable = 1, kBackground = 2;

// A black surface of the kind given, as large as `like` holds and standing for the same area. Its
// picture is made only where something is drawn on it or read from it, as a window's is.
void sizeLike(Surface& surface, const Surface& like) {
  const QRect held = like.bounds();
  surface.resizeToFill(held.width(), held.height(), qRgb(0, 0, 0));
  surface.setArea(QSize(like.width(), like.height()));
}

// The scratch set kept from one scope to the next: a check that redraws the whole table after
// every move allocates its pictures once. A scope opened inside another uses its own.
struct KeptSet {
  // Their pictures are written over from one scope to the next, not let go and made again.
  KeptSet() {
    for (Surface* s : {&window, &table, &background}) s->keepPictureMemory();
  }
  Surface window{Surface::Kind::Window};
  Surface table{Surface::Kind::Table};
  Surface background{Surface::Kind::Background};
  bool inUse = false;
};
KeptSet& kept() {
  static KeptSet set;
  return set;
}

}  // namespace

Surface& WindowSurface() { return ownSurface(kWindow); }
Surface& TableBitmap() { return ownSurface(kTable); }
Surface& BackgroundBitmap() { return ownSurface(kBackground); }

ScopedTablePictures::ScopedTablePictures() {
  KeptSet& set = kept();
  const bool reuse = !set.inUse;
  set.inUse = true;
  Surface* const mine[3] = {reuse ? &set.window : &window_, reuse ? &set.table : &table_,
                            reuse ? &set.background : &background_};
  sizeLike(*mine[kWindow], WindowSurface());
  sizeLike(*mine[kTable], TableBitmap());
  sizeLike(*mine[kBackground], BackgroundBitmap());
  for (int k = 0; k < 3; ++k) {
    previous_[k] = standIns[k];
    standIns[k] = mine[k];
  }
}

ScopedTablePictures::~ScopedTablePictures() {
  if (standIns[kWindow] == &kept().window) kept().inUse = false;
  for (int k = 0; k < 3; ++k) standIns[k] = previous_[k];
}

}  // namespace table
