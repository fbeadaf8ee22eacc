#pragma once
// Whether the chosen card size fits the screen for the game about to be played. A game that needs
// a wide screen ([40]) lowers a large card size to a library set that fits, keeps the player's own
// choice aside and says so once per run in an advice box; the first game that needs no lowering
// gives the player's choice back.
namespace table {

// Switches to a library card set of the given CardSizeLetter.
void fnUseLibraryCardSize(char letter);
// The check, made by fnPrepareTable before the card pictures are loaded.
void fnCheckCardSize();

}  // namespace table
