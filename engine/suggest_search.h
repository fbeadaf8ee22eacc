#pragma once
// The search behind the suggested move and the game demo: the possible moves are walked in a
// fixed order (automatic moves, the fill of empty piles, the waste, the reserves, the tableau
// twice, the families' presses, the stock), each through the ordinary move paths with DemoMode
// set, and the first that is useful and not tried ends the search. In the suggestion the move
// paths only point at it; in the demo they make it.
namespace engine {

// Finds and shows (demo false) or makes (demo true, DemoMode already 3) the next move; false when
// there is none (the demo window then reads "End of the Game Demo", the suggestion says "No
// other moves.") and the memory of tried moves starts again.
bool fnSuggestMove(bool demo);
// Ends a shown suggestion, or with force also the demo: the demo command is enabled again, the
// demo window hidden, DemoMode cleared and the arrow wiped by showing the table again.
void fnStopDemo(bool force);
// The reserve step of the search: each reserve's cards from the bottom (only the top when the
// reserves are not fanned to show them) as click moves; found tells whether one was shown or made.
bool fnSuggestReserveMove(bool& found);

}  // namespace engine
