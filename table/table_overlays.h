#pragma once
// The per-family marks that the table redraw puts over a finished table: labels, score panels and
// clock marks. The routines belong to the game families; each is registered here under the case of
// the redraw that calls it, and the redraw calls the first case that applies to the game in play.
// A case without a registered routine draws nothing.
#include <functional>
#include <optional>

#include "table/canvas.h"

namespace table {

// The cases in the order the redraw tries them.
enum class RedrawOverlay {
  PokerSquares,       // families 9 and 59: the poker panel on the window, then the scores
  NextRankLabels,     // families 10 and 50
  Family93Labels,     // family 93
  Family23Counter,    // family 23
  JokerLabels,        // foundation BuildCode [87] = 72 (the label cache is reset first)
  ClockCheck,         // family 40, run with the saved message handler in place
  PileCountLabels,    // family 42
  ClockMarks,         // family 56
  RowSumLabels,       // family 57
  TargetSumLabel,     // family 58
  BaccaratScore,      // family 64
  Family65Labels,     // family 65
  Family68Labels,     // family 68
  NoteArrow,          // tableau arrangement [374] = 172
  CribbageLabels,     // family 76
  DirectionLabels,    // family 79
  CribbageSquareTotals,  // family 77
};

using OverlayRoutine = std::function<void(Surface& canvas)>;

// Registers (or, with an empty routine, removes) the routine of a case.
void setRedrawOverlay(RedrawOverlay overlay, OverlayRoutine routine);
// Every registered routine removed (tests).
void clearRedrawOverlays();
// The first case that applies to the game in play, none when no case does.
std::optional<RedrawOverlay> fnRedrawOverlayOf();
// Runs the routine of that case on the canvas.
void fnDrawRedrawOverlays(Surface& canvas);

}  // namespace table
