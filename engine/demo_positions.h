#pragma once
// The positions a game demo has passed through. The memory of tried moves (tried_moves.h) holds
// only the last thirty moves, too few for the longer round trips a demo can make (runs moved from
// pile to pile and back through three or more piles): the demo also refuses a move that would give
// back a position it has already shown, and ends when a step brings one back all the same (only
// stock clicks and the like are left), so that it never repeats itself for ever.
#include <string>

namespace engine {

// The position as the demo compares it: the table, the passes through the stock (when they are
// limited), the special-move counter, the opening phase and the pressed stock.
std::string fnDemoPositionKey();
// Starts a demo's memory with the position on the table.
void fnBeginDemoPositions();
// Forgets the positions (the demo has ended); the move test then refuses nothing.
void fnEndDemoPositions();
// Remembers the position on the table; false when the demo had shown it before.
bool fnRememberDemoPosition();
// While a demo runs: would moving the card (with the cards on it) to the pile of that kind and
// index give a position the demo has shown? The turn-ups and the autoplay that follow a move are
// not foreseen, so such a move always counts as new.
bool fnDemoMoveLeadsBack(int card, int targetKind, int targetIndex);

}  // namespace engine
