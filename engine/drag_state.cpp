#include "engine/drag_state.h"

#include "engine/move_executor.h"
#include "engine/undo.h"
#include "table/card_metrics.h"
#include "table/drag_image.h"

namespace engine {

DragState& dragState() {
  static DragState state;
  return state;
}

void resetDragState() {
  dragState() = DragState{};
  fnSetDragHeight(0);
}

int DragHeight() {
  const int height = fnDragHeight();
  return height > 0 ? height : table::CardHeight();
}

void setDragHeight(int height) { fnSetDragHeight(height); }

bool fnSingleCardDragged() { return DragHeight() == table::CardHeight(); }

void fnSetDragRects(int left, int top, int right, int bottom) {
  DragState& state = dragState();
  state.dragRect = {left, top, right, bottom};
  state.dragImageRect = {0, 0, table::CardWidth(), DragHeight()};
  // The drag picture is drawn and moved from the table's own drag state: it must know the run's
  // height and where the picked cards lie, or a run is drawn as its first card alone.
  table::setDragHeight(DragHeight());
  table::fnSetDragRects(left, top, right, bottom);
}

void moveDragRect(int left, int top) {
  TableRect& rect = dragState().dragRect;
  rect = {left, top, left + rect.right - rect.left, top + rect.bottom - rect.top};
}

rules::RuleContext playRuleContext(rules::MessageSink* messages) {
  rules::RuleContext ctx;
  ctx.dragHeight = DragHeight();
  ctx.cardHeight = table::CardHeight();
  ctx.messages = messages;
  ctx.storedState = &fnNewestStoredState();
  return ctx;
}

}  // namespace engine
