#pragma once
// Card sets: the card size, the 52 faces and the joker, the back, the shadow and pile-edge strips,
// from the picture library, a card set the player made (name + ".crs" in the data folder's card-set
// folder) or a set of the add-on package ("plus/c01.rgf"). A chosen set that is missing or
// invalid is reported and the built-in set takes its place, with the preferences corrected so that
// the failure does not come back at the next start.
//
// Settings used: 21/3 back number, 24/3 built-in set number, 128/1 CardSizeLetter, 256..259 the
// switches customized back, customized set, add-on set, add-on back; RuleTable [50] maps suits.
#include <QImage>
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace table {

// The player's own pictures in the data folder: the file of a name (found in any case), and the
// names there are (file names without extension, right-trimmed, sorted without regard to case).
std::string fnCustomCardSetFile(std::string_view name);
std::string fnCustomDeckFile(std::string_view name);
std::vector<std::string> fnCustomCardSetNames();
std::vector<std::string> fnCustomDeckNames();
// Deletes "Rnd_read.dat" in the data folder, so that the random-appearance list is rebuilt.
void fnDeleteRandomAppearanceMarker();

// Fixes the card size for the chosen set and loads every card picture again.
void fnApplyCardSetSize();
// Cuts the 52 faces from the chosen set; unless `facesOnly` also loads "W?009", the back and the
// strips; always the joker. Nothing while the card records are still empty or no picture library
// is installed.
void fnLoadCardImages(bool facesOnly);
// Cuts one library suit picture ("C" + size + set + suit) into 13 card pictures from `startIndex`
// (0, 13, 26, 39 for the suit letters H, D, C, S).
void fnLoadSuitImages(char suitLetter, int startIndex);
// Cuts the 52 faces from a customized or add-on card-set picture (the chosen one when `name` is
// empty); false when it could not be used, after the box and, with `resetOnError`, the built-in set.
bool fnLoadCardSetImage(std::string_view name, bool resetOnError);
// The size letter of a card set by its picture size; false (letter ' ') when the set is not valid.
bool fnCardSetSizeLetter(std::string_view name, char& letter);
// The card size of a size letter; 71 x 96 for a letter other than N, M, B, S, X.
void fnCardSizeOfLetter(char letter, int& width, int& height);
// Back to the built-in set and back at size "B".
void fnResetCardSet();
// Start-up: when the library has no "CB004H", the built-in set becomes "001".
void fnCheckDefaultCardSet();

// The 52 faces of the chosen set at the current size in card-code order (hearts, diamonds, clubs,
// spades), whatever suits the game in play shows; false when the set's pictures cannot be had.
bool fnChosenSetFaces(std::array<QImage, 52>& faces);

// The size letter of a card-set picture ("N", "M", "B", "S", "X"), ' ' for any other size.
char cardSetLetterOfSize(int width, int height);

}  // namespace table
