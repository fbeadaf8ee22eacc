#pragma once
// A window surface that shows the TableBitmap holds only where it differs from it.
//
// Once the whole table picture is copied to the window, the window keeps no picture of its own: it
// is cut into tiles, each shown from the picture it was copied from (at the y offset of that copy)
// until something is drawn on the window there, when the tile takes a small picture of its own.
// Before the table picture changes under a tile it shows, the tile takes its own copy, so the
// window keeps exactly what it held; when the table picture is replaced as a whole (a new
// background), the tiles keep the old picture instead of a copy. A tile whose own picture comes to
// equal the table picture again is shown from it again, which is how the pile drawn on both comes
// back to costing nothing.
//
// Coordinates are the surfaces' own (the window's are the widget's; the table picture's add the
// scroll position).
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace table {

class Surface;

class SurfaceMirror {
 public:
  static constexpr int kTile = 64;
  // A window of `size` showing `base` at y + dy; `base` must hold that whole rectangle.
  SurfaceMirror(const Surface& base, QSize size, int dy);
  // A picture of the size of `rows` (a surface kept as its rows) held as tiles over them.
  explicit SurfaceMirror(std::unique_ptr<Surface> rows);
  ~SurfaceMirror();
  SurfaceMirror(const SurfaceMirror&) = delete;
  SurfaceMirror& operator=(const SurfaceMirror&) = delete;

  QSize size() const { return size_; }
  const Surface& base() const { return *base_; }
  // Whether the tiles lie over rows of the mirror's own rather than another surface.
  bool ownsBase() const { return ownedBase_ != nullptr; }

  QRgb pixel(int x, int y) const;
  // Copies `rect` (inside the window) into `into` at `at`.
  void read(const QRect& rect, QImage& into, QPoint at) const;
  // Paints `area` (inside the window) at the same place.
  void paint(QPainter& painter, const QRect& area) const;
  // Whether `rect` (inside the window) holds `picture` from `at` on.
  bool holds(const QRect& rect, const QImage& picture, QPoint at) const;
  // Draws through `draw` on every tile under `rect`, each given its picture and its top left.
  void write(const QRect& rect, const std::function<void(QImage& tile, QPoint origin)>& draw);
  // `rect` of the window now shows the base at y + dy: whole tiles are shown from it, the edges of
  // the rectangle are copied.
  void show(const QRect& rect, int dy);
  // Tiles under `rect` whose own picture equals the base at y + dy are shown from the base again.
  void settle(const QRect& rect, int dy);
  // The same after the base changed over `rect` (the window's coordinates): only tiles drawn on
  // since they last differed from the base are compared, so a base drawn on alone costs one
  // comparison a tile.
  void settleAfterBaseChange(const QRect& rect, int dy);

  // The base is about to change over `baseRect` (the base's coordinates).
  void baseWillChange(const QRect& baseRect);
  // The base is about to be given a new picture: the tiles keep the one it holds, taken from it.
  void baseWillBeReplaced(Surface& base);

  // Draws every tile that holds a picture of its own, or shows a kept old picture, on `other` at
  // the same place (a mirror grown from this one).
  void copyHeldTilesTo(SurfaceMirror& other) const;

  // The bytes the tiles' own pictures and the kept old pictures hold.
  std::size_t heldBytes() const;

 private:
  struct Tile {
    QImage own;                     // null while shown from `from`
    const Surface* from = nullptr;  // the base or a kept old picture of it
    int dy = 0;
    bool fresh = false;  // own, and drawn on since it last differed from the base
  };
  QRect tileRect(std::size_t index) const;
  // The indices of the tiles under `rect`.
  template <typename Visit>
  void forTiles(const QRect& rect, Visit visit) const;
  // The tiles under `r` (inside the mirror): each own tile with its part of `r` (and that part
  // within the tile), each run of neighbouring shown tiles of one picture and offset as one part.
  template <typename OwnTile, typename SharedRun>
  void forRuns(const QRect& r, OwnTile ownTile, SharedRun sharedRun) const;
  void makeOwn(std::size_t index);
  void shareFrom(std::size_t index, const Surface& from, int dy);
  void dropUnusedOldPictures();
  // Shows from the base again the own tiles under `rect` that equal it (`freshOnly`: of those
  // drawn on since they last differed, marking the others as differing).
  void settleTiles(const QRect& rect, int dy, bool freshOnly);
  void countShared(int dy, int change);

  std::unique_ptr<Surface> ownedBase_;
  const Surface* base_;
  QSize size_;
  int columns_ = 0;
  std::vector<Tile> tiles_;
  // How many tiles are shown from the base, at each y offset.
  std::vector<std::pair<int, int>> sharedAt_;
  // Old pictures of the base that tiles still show.
  std::vector<std::unique_ptr<Surface>> old_;
};

}  // namespace table
