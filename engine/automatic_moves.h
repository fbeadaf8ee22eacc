#pragma once
// The automatic moves the engine makes between the player's moves: autoplay to the foundations,
// filling empty tableau piles, turning up uncovered tableau cards, and the fill after the opening
// move. Each stores its state and then folds it into the move that caused it, so one undo takes
// back the move and what followed it.
namespace engine {

// Autoplay to the foundations (autoplay.cpp); true when a card moved. confirm asks first.
bool fnAutoplay(bool confirm);
// The tableau filling by the game's fill kind (fill_tableaus.cpp); true when a card was placed.
bool fnFillEmptyTableaus();
// Turns up the face-down top cards of the tableau piles in play when the game turns them by
// itself (rule 44) and the player's Automatic_FaceUp is on; true when a card was turned.
bool fnTurnUpTableauTops();
// Turns one face-down tableau card up, as one undo step of its own.
void fnTurnUpTableauCard(int card, int x, int y, int tableauIndex);
// After the opening move of a game with rule 43: every empty tableau pile receives a stock card,
// as part of that move.
void fnFillAfterOpening();
// The card rises a little and settles again at x, y: it has changed place within its pile.
void fnLiftCard(int card, int pileIndex, int x, int y);

}  // namespace engine
