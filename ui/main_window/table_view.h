#pragma once
// The table: the main window's client area below the toolbars. It shows the window surface (the
// picture the table drawing keeps of the client area) and hands the mouse and the keys to the
// main window. Painting only copies the picture; nothing of the game changes in a paint event.
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <functional>

namespace ui {

class TfrmMain;

class TableView final : public QWidget {
  Q_OBJECT
 public:
  explicit TableView(TfrmMain& owner);

  // Paints the picture shown over a rectangle of the widget and gives the part it painted; the rest
  // shows the table green.
  using Source = std::function<QRect(QPainter&, const QRect&)>;
  void setSource(Source source) { source_ = std::move(source); }
  // Repaints the rectangle at once (the window surface's repaint handler).
  void repaintNow(const QRect& rect) { repaint(rect); }
  int paints() const { return paints_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  TfrmMain& owner_;
  Source source_;
  int paints_ = 0;
  bool relayoutPosted_ = false;
  int wheelRest_ = 0;  // the wheel's turn not yet scrolled, in 1/120 notches
};

}  // namespace ui
