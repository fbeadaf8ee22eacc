#pragma once
// Drawing surfaces. Every picture of the table is an image with its own y offset: the window
// surface (the client area the table widget shows; offset 0), the TableBitmap and the
// BackgroundBitmap (the whole table, with and without its cards; their offset is the scroll
// position, so window y 100 with the table scrolled by 40 lies at 140) and plain pictures (card
// pictures, the drag image; offset 0).
//
// Surface operations take window coordinates and add the surface's own offset before touching a
// pixel, so a routine can be given any surface as its canvas. Everything is clipped: coordinates
// far outside a surface (a hidden pile at -10000) draw nothing and read nothing.
//
// The window surface reports each change to a repaint handler, which the table widget sets to a
// synchronous repaint of that rectangle; the widget's paint event only copies the surface image.
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace table {

class SurfaceMirror;

class Surface {
 public:
  enum class Kind {
    Plain,   // offset 0, no repaint handler
    Window,  // offset 0; changes go to the repaint handler
    Table,   // offset = the scroll position (MainGame slot ScrollOffset)
    // The table's background: offset = the scroll position, as the TableBitmap's, so that an erase
    // or a corner takes the background of the very place it covers; otherwise a plain picture.
    Background,
  };

  Surface();
  explicit Surface(Kind kind);
  // A plain picture holding `image` (converted to 32-bit RGB).
  explicit Surface(const QImage& image);
  // A copy holds the picture as a picture of its own, and is shown by no window.
  Surface(const Surface& other);
  Surface& operator=(const Surface& other);
  ~Surface();

  Kind kind() const { return kind_; }
  bool isTableBitmap() const { return kind_ == Kind::Table; }
  // The y that window y 0 has on this surface.
  int yOffset() const;

  // The picture; a change made through it is counted (generation) even when not reported.
  QImage& image() {
    made();
    aboutToChange(bounds());
    ++generation_;
    return image_;
  }
  const QImage& image() const {
    made();
    return image_;
  }
  // The picture as far as it has been made: null while a surface sized by resizeToFill (or given
  // its rows by assignRows) has had nothing drawn on it or read from it as a whole, and while a
  // window surface shows the TableBitmap (surface_mirror.h).
  const QImage& pictureIfMade() const { return image_; }
  // Paints `area` (the surface's own coordinates) at the same place, from whatever the surface
  // holds; returns the part painted (the area within the surface).
  QRect paintOn(QPainter& painter, const QRect& area) const;
  // A copy of a rectangle (window coordinates), clipped to the surface.
  QImage copy(const QRect& rect) const;
  // The same into `into`, whose memory is kept when it has the size already: a picture taken
  // again and again (a test comparing whole tables after every move) is allocated once.
  void copyInto(const QRect& rect, QImage& into) const;
  // The bytes of picture the surface holds.
  std::size_t heldBytes() const;
  // Counts the changes the picture may have had: equal counts, unchanged picture.
  std::uint64_t generation() const { return generation_; }
  // The size the picture stands for: its area when one is set (the table pictures keep only part
  // of theirs, see table_area.h), else the picture's own size.
  int width() const { return area_.isEmpty() ? pictureSize().width() : area_.width(); }
  int height() const { return area_.isEmpty() ? pictureSize().height() : area_.height(); }
  void setArea(QSize area) { area_ = area; }
  bool isNull() const { return pictureSize().isEmpty(); }
  // What the surface holds, in its own coordinates: (0, 0) and the picture's size.
  QRect bounds() const { return QRect(QPoint(0, 0), pictureSize()); }

  // A new size; the content is `fill` everywhere (black unless given).
  void resize(int width, int height, QRgb fill = qRgb(0, 0, 0));
  // The same, the picture made only when something is first drawn on it or read from it: a
  // window with nothing on it yet holds no picture.
  void resizeToFill(int width, int height, QRgb fill);
  // A larger size keeping what the picture holds at the top left; the new part takes the colour of
  // the last row's first pixel (a picture kept as its rows keeps them, each as wide as the picture).
  void growTo(QSize size);
  // A picture whose every row is one colour, row y the colour of `rows` (a picture one pixel wide
  // and at least `size` high) at y: kept as that column until something is drawn on the picture or
  // it is read as a whole. Single pixels and copies from it are read from the column.
  void assignRows(QSize size, const QImage& rows);
  // A surface that keeps its picture's memory: a fill or rows of the size it holds are written into
  // the picture it has, and drawing on it makes the whole picture rather than tiles. For scratch
  // pictures drawn again and again at one size (a test's redraw after every move).
  void keepPictureMemory() { keepsPicture_ = true; }
  // A new size whose content is left unpainted (for a picture the background covers first).
  void allocate(int width, int height);
  // The picture becomes a copy of `image` (32-bit RGB), at its size.
  void assign(const QImage& image);
  // No picture and no area.
  void clear() {
    assign(QImage());
    area_ = QSize();
  }

  // Single pixels, in window coordinates; a read outside gives nullopt, a write outside is ignored.
  std::optional<QRgb> pixel(int x, int y) const;
  void setPixel(int x, int y, QRgb colour);

  // Rectangles in window coordinates, clipped to the surface.
  void fillRect(const QRect& rect, QRgb colour);
  // Every pixel of the rectangle becomes its complement (inverting twice restores it).
  void invertRect(const QRect& rect);
  // Copies `source` (a whole picture, in its own coordinates from `sourceRect`) to `at`.
  void drawImage(QPoint at, const QImage& source, const QRect& sourceRect);
  void drawImage(QPoint at, const QImage& source) { drawImage(at, source, source.rect()); }
  // The same, skipping every source pixel of the key colour.
  void drawImageTransparent(QPoint at, const QImage& source, QRgb key);
  // Scales `source` smoothly into the rectangle.
  void stretchImage(const QRect& target, const QImage& source);

  // The window surface's repaint handler (nothing for other surfaces). Changes made inside a
  // RepaintBatch are reported once, as their bounding rectangle, when the batch closes.
  void setRepaintHandler(std::function<void(const QRect&)> handler);
  // Reports a change made directly on image() (in the surface's own coordinates).
  void changed(const QRect& surfaceRect);

 private:
  friend class RepaintBatch;
  // Window coordinates to the surface's own, and back.
  QRect toSurface(const QRect& rect) const { return rect.translated(0, yOffset()); }
  void flush();
  friend void copyRect(const Surface& source, const QRect& sourceRect, Surface& target, QPoint at);
  friend class SurfaceMirror;
  friend class CanvasPainter;
  // Makes the picture that resizeToFill or assignRows left to be made, or that a window surface
  // showing the TableBitmap holds in tiles.
  void made() const;
  QSize pictureSize() const;
  // Draws through `draw` over `rect` (window coordinates, clipped): on the picture, or on each tile
  // under it, given with the part of `rect` it holds.
  void drawInRect(const QRect& rect, const std::function<void(QImage&, const QRect&)>& draw);
  // Draws `sourceRect` of `source` (never this surface's picture) at `at`, skipping `key`.
  void drawPicture(QPoint at, const QImage& source, const QRect& sourceRect, std::optional<QRgb> key);
  // Reading and painting in the surface's own coordinates, clipped to it.
  std::optional<QRgb> pixelRaw(int x, int y) const;
  void readRaw(const QRect& raw, QImage& into, QPoint at) const;
  void paintRaw(QPainter& painter, QPoint at, const QRect& raw) const;
  // Whether `raw` (inside the surface) holds exactly `picture` from `at` on.
  bool holdsRaw(const QRect& raw, const QImage& picture, QPoint at) const;
  // Before a drawing: a TableBitmap kept as its rows becomes tiles over them (surface_mirror.h),
  // so that only the tiles drawn on take pictures of their own.
  void prepareWrite();
  // Takes `other`'s picture as it stands, leaving it none.
  void takePictureFrom(Surface& other);
  // A window showing this surface is told before the picture changes over `raw`.
  void aboutToChange(const QRect& raw) const;
  // Before this surface is given a new picture: a window showing it keeps the old one, and the
  // tiles this surface held are let go.
  void beingReplaced();
  // Shows `source` (a TableBitmap) over the whole surface at y + dy; holds no picture of its own.
  void showWhole(const Surface& source, int dy);
  // Keeps the rows of `source` from y = dy on as this surface's rows.
  void takeRows(const Surface& source, int dy);
  // With keepPictureMemory: writes the rows (or the colour) into the picture held when it has
  // `size` and nothing else shows or shares it; false when it cannot.
  bool fillInPlace(QSize size, const QImage& rows, QRgb colour);
  // Stops showing another surface, dropping the tiles (`keep`: making the picture from them first).
  void dropMirror(bool keep) const;

  // A picture still to be made: every row one colour.
  struct RowsToMake {
    QSize size;
    QImage rows;  // one pixel wide; null: every row `colour`
    QRgb colour = 0;
    QRgb row(int y) const;
    // Writes every row into `picture` (of `size`).
    void fill(QImage& picture) const;
  };
  Kind kind_ = Kind::Plain;
  // Made on first use (made() is const so that reading makes it too).
  mutable QImage image_;
  mutable std::optional<RowsToMake> toMake_;
  // Set while this window surface shows the TableBitmap.
  mutable std::unique_ptr<SurfaceMirror> mirror_;
  // The window surface showing this one.
  mutable Surface* shownBy_ = nullptr;
  QSize area_;
  bool keepsPicture_ = false;
  std::function<void(const QRect&)> repaint_;
  int batchDepth_ = 0;
  QRect pending_;
  std::uint64_t generation_ = 0;
};

// Copies a rectangle of `source` (window coordinates of the source) to `target` at `at` (window
// coordinates of the target); source and target may be the same surface and may overlap.
void copyRect(const Surface& source, const QRect& sourceRect, Surface& target, QPoint at);

// Holds back the window's repaints while several changes are made; one repaint at the end.
class RepaintBatch {
 public:
  explicit RepaintBatch(Surface& surface) : surface_(surface) { ++surface_.batchDepth_; }
  ~RepaintBatch() {
    if (--surface_.batchDepth_ == 0) surface_.flush();
  }
  RepaintBatch(const RepaintBatch&) = delete;
  RepaintBatch& operator=(const RepaintBatch&) = delete;

 private:
  Surface& surface_;
};

// A QPainter on a surface for fills, fades, lines and text. With window coordinates it is
// translated by the surface's offset; with surface coordinates it paints the picture as it is
// (backgrounds cover a whole surface whatever the scroll position). Antialiasing stays off. The
// window is repainted over `touched` (the whole surface when empty) when the painter ends; a
// painter given `touched` must paint within it.
class CanvasPainter {
 public:
  enum class Coordinates { Window, Surface };
  explicit CanvasPainter(Surface& surface, Coordinates coordinates = Coordinates::Window,
                         const QRect& touched = QRect());
  ~CanvasPainter();
  CanvasPainter(const CanvasPainter&) = delete;
  CanvasPainter& operator=(const CanvasPainter&) = delete;

  QPainter& operator*() { return painter_; }
  QPainter* operator->() { return &painter_; }

 private:
  Surface& surface_;
  QRect touched_;
  // A window surface showing the TableBitmap is painted through a picture of the touched area.
  QImage scratch_;
  QPainter painter_;
};

// The three surfaces of the table, created empty; start-up and the main window size them.
Surface& WindowSurface();
Surface& TableBitmap();
Surface& BackgroundBitmap();

// While it lives, the three surfaces above are three others of the same sizes, black: a whole
// redraw made then is made from nothing, and leaves the window's own pictures as they are (a
// test compares the two). Not for use while a drawing runs.
class ScopedTablePictures {
 public:
  ScopedTablePictures();
  ~ScopedTablePictures();
  ScopedTablePictures(const ScopedTablePictures&) = delete;
  ScopedTablePictures& operator=(const ScopedTablePictures&) = delete;

 private:
  Surface window_{Surface::Kind::Window};
  Surface table_{Surface::Kind::Table};
  Surface background_{Surface::Kind::Background};
  Surface* previous_[3] = {};
};

}  // namespace table
