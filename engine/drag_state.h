#pragma once
// The state of the card being dragged, shared by the press, the pointer moves, the release, the
// drop resolution, the move executor and the drawing of the drag picture: where the picked card
// or run lies on the table, how tall the lifted picture is, and where the pointer holds it.
#include "rules/rule_context.h"

namespace engine {

struct TableRect {
  int left = 0, top = 0, right = 0, bottom = 0;
};

struct DragState {
  TableRect dragRect;       // the picked card or run on the table (DragRect)
  TableRect dragImageRect;  // the part of the drag picture that holds it (DragImageRect)
  int grabX = 0, grabY = 0; // GrabOffset: the pointer's offset from dragRect's top-left
  int peekLeft = 0, peekTop = 0;  // a partly hidden card shown whole; 0, 0 none
};

DragState& dragState();
// Forgets every drag value (a new run of the engine; tests).
void resetDragState();

// DragHeight: CardHeight for one card, the run's height for a tableau run. Until a pick-up has set
// it, one card. The move executor reads the same value.
int DragHeight();
void setDragHeight(int height);
// True when one card is dragged (DragHeight equals CardHeight).
bool fnSingleCardDragged();

// DragRect := the four values; DragImageRect := (0, 0, CardWidth, DragHeight). Callers set
// DragHeight first.
void fnSetDragRects(int left, int top, int right, int bottom);

// Moves DragRect, keeping its size, so that its top-left is (left, top): the picture moved there.
void moveDragRect(int left, int top);

// A rule context that knows the dragged group's height, for every question asked during a drop or
// a pick-up; `messages` receives the rules' notices (none: they are dropped).
rules::RuleContext playRuleContext(rules::MessageSink* messages = nullptr);

}  // namespace engine
