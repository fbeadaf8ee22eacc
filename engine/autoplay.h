#pragma once
// Autoplay to the foundations: after a move, every card that a foundation takes goes there, in
// rounds of three passes (the reserves, the waste, the tableau) until a round moves nothing. The
// loop yields to the window after every card and stops when the game ends during one of its waits
// (GameFlags 9). In the suggestion and the demo it makes, or points at, one move only.
#include <string_view>

#include "engine/automatic_moves.h"

namespace engine {

// Rule table entries of autoplay.
namespace AutoplayRule {
inline constexpr int NoWastePlay = 8;
inline constexpr int GridRows = 27;
inline constexpr int GridColumns = 28;
inline constexpr int TurnsUpByItself = 44;
}  // namespace AutoplayRule

// The three passes of fnAutoplay; each returns whether a card moved. nothingMoved is cleared when
// one did; stop is set when automatic play is to stop (GameFlags 9, or a move in the demo modes).
// oneOnly ends a pass after its first move.
bool fnAutoplayFromReserves(bool& nothingMoved, bool& stop, bool oneOnly);
bool fnAutoplayFromWaste(bool& nothingMoved, bool& stop);
bool fnAutoplayFromTableau(bool& nothingMoved, bool& stop, bool oneOnly);

}  // namespace engine
