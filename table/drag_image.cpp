#include "table/drag_image.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "model/cards.h"
#include "model/game_model.h"
#include "model/pile_ops.h"
#include "model/settings_record.h"
#include "table/card_corners.h"
#include "table/card_drawing.h"
#include "table/card_metrics.h"
#include "table/card_pictures.h"
#include "table/pile_repaint.h"

namespace table {
namespace {

// Copies a window rectangle given by its edges from the TableBitmap to the window, one pixel wider
// and higher than the edges say, so that no seam of the old picture stays behind.
void repaintEdges(int left, int top, int right, int bottom) {
  copyRect(TableBitmap(), QRect(left, top, right - left + 1, bottom - top + 1), WindowSurface(), QPoint(left, top));
}

// The part of the drag image in use: its source origin and CardWidth x DragHeight.
QRect sourceRect() {
  const QPoint origin = cardPictures().dragImageRect.topLeft();
  return QRect(origin, QSize(CardWidth(), DragHeight()));
}

// The image must hold its source rectangle; a run can be taller than the picture made at start-up.
void ensureDragImageHolds(const QRect& rect) {
  Surface& image = DragImage();
  if (image.width() >= rect.right() + 1 && image.height() >= rect.bottom() + 1) return;
  QImage larger(std::max(image.width(), rect.right() + 1), std::max(image.height(), rect.bottom() + 1),
                QImage::Format_RGB32);
  larger.fill(Qt::black);
  if (!image.isNull()) {
    QPainter painter(&larger);
    painter.drawImage(0, 0, image.image());
  }
  image.assign(larger);
}

void wipeShadow(const EdgeRect& o) {
  const int s = ShadowOffset();
  copyRect(TableBitmap(), EdgeRect{o.left + s - 1, o.bottom, o.right + s, o.bottom + s}.rect(), WindowSurface(),
           QPoint(o.left + s - 1, o.bottom));
  copyRect(TableBitmap(), EdgeRect{o.right, o.top + s - 2, o.right + s, o.bottom + s}.rect(), WindowSurface(),
           QPoint(o.right, o.top + s - 2));
}

}  // namespace

DragState& dragState() {
  static DragState state;
  return state;
}

void resetDragState() {
  dragState() = DragState{EdgeRect{0, 0, CardWidth(), CardHeight()}, CardHeight(), 0, 0, 0, 0};
  cardPictures().dragImageRect = QRect(0, 0, CardWidth(), CardHeight());
}

int DragHeight() { return dragState().dragHeight > 0 ? dragState().dragHeight : CardHeight(); }

void setDragHeight(int height) { dragState().dragHeight = height; }

bool cardsShadowed() { return model::fnGetSetting(model::Setting::CardsShadowed, 1) != "N"; }

void fnSetDragRects(int left, int top, int right, int bottom) {
  dragState().dragRect = EdgeRect{left, top, right, bottom};
  cardPictures().dragImageRect = QRect(0, 0, CardWidth(), DragHeight());
}

void fnDrawDragImage(int /*unused*/) {
  const int card = model::MainGame().slot(model::Slot::DraggedCard);
  const QRect frame = CardFrameRect();
  ensureDragImageHolds(QRect(0, 0, CardWidth(), std::max(DragHeight(), dragState().dragRect.height())));
  Surface& image = DragImage();
  if (dragState().dragRect.height() == CardHeight()) {
    const int index = model::fnCardImageIndex(card);
    if (index >= 0) image.drawImage(QPoint(0, 0), CardImage(std::min(index, kJokerImage)).image(), frame);
    return;
  }
  model::StringList run;
  model::fnCardRun(run, card);
  const int step = model::MainGame().slot(model::Slot::FanStepUpY);
  int y = 0;
  for (const std::string& text : run) {
    const int index = model::fnCardImageIndex(model::pileCardAt(text, 0));
    if (index >= 0) {
      Surface& picture = CardImage(std::min(index, kJokerImage));
      const QRect place(0, y, CardWidth(), CardHeight());
      fnRestoreTopCorners(image, place, picture, frame);
      image.drawImage(place.topLeft(), picture.image(), frame);
    }
    y += step;
  }
}

bool fnMoveDragImage(int x, int y, bool keepOnTable, bool fitCorners) {
  model::TMainGame& game = model::MainGame();
  if (std::abs(x - game.slot(model::Slot::DragImageX)) < 1 && std::abs(y - game.slot(model::Slot::DragImageY)) < 1)
    return false;
  RepaintBatch batch(WindowSurface());
  const EdgeRect r{x, y, x + CardWidth(), y + DragHeight()};
  const EdgeRect o = dragState().dragRect;

  // The two strips of the old place that the new one leaves uncovered, by the direction of the move.
  const EdgeRect above{o.left, o.top, o.right + 1, y};
  const EdgeRect left{o.left, o.top, x, o.bottom};
  const EdgeRect below{o.left, r.bottom, o.right + 1, o.bottom};
  const EdgeRect right{r.right, o.top, o.right + 2, o.bottom};
  EdgeRect strips[2];
  if (x >= o.left && y >= o.top) {
    strips[0] = above, strips[1] = left;
  } else if (x > o.left && y < o.top) {
    strips[0] = below, strips[1] = left;
  } else if (x <= o.left && y < o.top) {
    strips[0] = below, strips[1] = right;
  } else {
    strips[0] = above, strips[1] = right;
  }
  for (const EdgeRect& s : strips) repaintEdges(s.left, s.top, s.right, s.bottom);
  if (cardsShadowed()) wipeShadow(o);

  const QRect source = sourceRect();
  Surface& image = DragImage();
  if (fitCorners) fnRestoreCardCorners(TableBitmap(), r.rect(), image, QRect(0, 0, CardWidth(), DragHeight()));
  WindowSurface().drawImage(QPoint(x, y), image.image(), source);
  dragState().dragRect = r;

  if (keepOnTable) {
    TableBitmap().drawImage(QPoint(x, y), image.image(), source);
    for (const EdgeRect& s : strips) fnInvalidateRect(QRect(s.left, s.top, s.width() + 1, s.height() + 1));
    fnInvalidateRect(r.rect());
  } else if (cardsShadowed()) {
    if (DragHeight() > CardHeight())
      fnDrawDottedShadow(WindowSurface(), r.rect());
    else
      fnDrawShadowStrips(WindowSurface(), r.rect());
  }
  game.slot(model::Slot::DragImageX) = static_cast<int16_t>(x);
  game.slot(model::Slot::DragImageY) = static_cast<int16_t>(y);
  return true;
}

void fnLandDragImage(int x, int y, bool fitCorners) {
  if (fnMoveDragImage(x, y, true, fitCorners)) return;
  TableBitmap().drawImage(QPoint(x, y), DragImage().image(),
                          QRect(cardPictures().dragImageRect.topLeft(), QSize(CardWidth(), dragState().dragRect.height())));
  fnInvalidateRect(QRect(x, y, CardWidth(), dragState().dragRect.height()));
}

void fnShowDragImageAgain() {
  const EdgeRect r = dragState().dragRect;
  RepaintBatch batch(WindowSurface());
  Surface& image = DragImage();
  fnRestoreCardCorners(TableBitmap(), r.rect(), image, QRect(0, 0, CardWidth(), DragHeight()));
  WindowSurface().drawImage(QPoint(r.left, r.top), image.image(), sourceRect());
  if (!cardsShadowed()) return;
  if (DragHeight() > CardHeight())
    fnDrawDottedShadow(WindowSurface(), r.rect());
  else
    fnDrawShadowStrips(WindowSurface(), r.rect());
}

void fnMoveDragImageBy() {
  const int lift = ShadowOffset() - 2;
  const EdgeRect r = dragState().dragRect;
  fnMoveDragImage(r.left - lift, r.top - lift, false, true);
  dragState().grabX += lift;
  dragState().grabY += lift;
}

void fnDrawShadowStrips(Surface& canvas, const QRect& rect) {
  const int s = ShadowOffset();
  const int right = rect.x() + rect.width(), bottom = rect.y() + rect.height();
  RepaintBatch batch(canvas);
  const auto& strips = cardPictures().shadowStrips;
  canvas.drawImageTransparent(QPoint(right, rect.y() + s - 2), strips[0].image(), kShadowStripKey);
  canvas.drawImageTransparent(QPoint(rect.x() + s - 1, bottom), strips[1].image(), kShadowStripKey);
  if (rect.width() >= 50) {
    canvas.setPixel(right - 1, bottom - 2, qRgb(0, 0, 0));
    canvas.setPixel(right - 2, bottom - 1, qRgb(0, 0, 0));
  }
}

void fnClearShadowStrips() {
  RepaintBatch batch(WindowSurface());
  wipeShadow(dragState().dragRect);
}

}  // namespace table
