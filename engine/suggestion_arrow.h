#pragma once
// The arrow that points out a suggested move: a yellow line 4 pixels wide with a head of two
// 35-pixel strokes at 15 degrees either side, over a dotted grey shadow 4 pixels right and down.
// The window draws it with this routine on its own surface.
class QPainter;

namespace engine {

// Draws the arrow from (fromX, fromY) to the head at (toX, toY); the painter's pen and brush are
// as before afterwards.
void fnDrawSuggestionArrow(QPainter& painter, int fromX, int fromY, int toX, int toY);

}  // namespace engine
