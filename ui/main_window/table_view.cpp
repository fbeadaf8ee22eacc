#include "ui/main_window/table_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>

#include "model/game_model.h"
#include "ui/main_window/main_window.h"

namespace ui {
namespace {
// The default table colour (green $008000).
const QColor kTableGreen(0, 128, 0);
// The wheel delta of one notch of a classic mouse wheel.
constexpr int kWheelNotch = 120;
}  // namespace

TableView::TableView(TfrmMain& owner) : QWidget(&owner), owner_(owner) {
  setObjectName("imgSfondo");
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TableView::paintEvent(QPaintEvent* event) {
  ++paints_;
  QPainter painter(this);
  const QRect area = event->rect();
  const QRect painted = source_ ? source_(painter, area) : QRect();
  // What lies beyond the picture (a window grown since it was drawn) shows the table colour.
  const QRegion rest = QRegion(area).subtracted(QRegion(painted));
  for (const QRect& r : rest) painter.fillRect(r, kTableGreen);
}

void TableView::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  owner_.runHandler([&] { owner_.imgSfondoMouseDown(event->button(), event->modifiers(), at.x(), at.y()); });
}

void TableView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  owner_.runHandler([&] { owner_.imgSfondoMouseMove(at.x(), at.y()); });
}

void TableView::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  owner_.runHandler([&] { owner_.imgSfondoMouseUp(event->button(), at.x(), at.y()); });
}

void TableView::mouseDoubleClickEvent(QMouseEvent* event) {
  // Qt has delivered the second press already, as a press of its own. What that press picked up
  // is put back first, so that the double click finds the card lying on its pile. The double click
  // marks the next press as its own second press, to be ignored; that press has been and gone, so
  // the mark is taken off again, or it would swallow the player's next press.
  if (event->button() != Qt::LeftButton) return;
  const QPoint at = event->position().toPoint();
  owner_.runHandler([&] {
    owner_.imgSfondoMouseUp(event->button(), at.x(), at.y());
    owner_.imgSfondoDblClick(at.x(), at.y());
    model::fnSetFlag(model::Flag::DoubleClickMoved, 0);
  });
}

void TableView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The table is laid out again once the window's own layout has settled: laying it out from
  // inside the layout's resize would re-enter the layout.
  if (relayoutPosted_) return;
  relayoutPosted_ = true;
  QTimer::singleShot(0, this, [this] {
    relayoutPosted_ = false;
    owner_.runHandler([this] { owner_.FormResize(); });
  });
}

void TableView::wheelEvent(QWheelEvent* event) {
  // One step per notch of 120; touchpads and fine wheels send smaller deltas, which add up until
  // they make a notch. A turn the other way starts counting afresh.
  const int delta = -event->angleDelta().y();
  if ((delta > 0 && wheelRest_ < 0) || (delta < 0 && wheelRest_ > 0)) wheelRest_ = 0;
  wheelRest_ += delta;
  const int steps = wheelRest_ / kWheelNotch;
  wheelRest_ -= steps * kWheelNotch;
  // The table scrolls only while the scroll bar shows; without one the wheel does nothing.
  if (steps != 0 && owner_.wheelScroll(steps)) event->accept();
  else event->ignore();
}

}  // namespace ui
