#pragma once
// The player's own card sets and card backs as files, and the card the editors cut from a picture.
// A card set is one bitmap 5 card widths by 12 card heights on grey (192, 192, 192): each suit
// (hearts, diamonds, clubs, spades) takes three rows, ranks 1-5, 6-10, then jack, queen and king in
// the first three cells. A card back is one bitmap of a card's size. The card size is given only
// by the picture's size (N 49 x 66, M 59 x 80, B 71 x 96, S 85 x 115, X 102 x 138).
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <array>
#include <string>
#include <string_view>

namespace table {

inline constexpr int kCardSetFaces = 52;
inline constexpr QRgb kCardSetGrey = 0xFFC0C0C0;
using CardFaces = std::array<QImage, kCardSetFaces>;

// The cell of face `index` (0..51) in a card-set picture of cards `width` x `height`.
QRect fnCardSetCell(int index, int width, int height);
// The card-set picture of 52 faces of one size (each face drawn at its cell, cut to the card size).
QImage fnComposeCardSet(const CardFaces& faces, int width, int height);
// The 52 faces of a card-set picture; false when the picture is not of a card-set size.
bool fnSplitCardSet(const QImage& picture, CardFaces& faces);

// The border a face starts with in the card editor (rank 1..13, suit 0..3 hearts, diamonds,
// clubs, spades), by the card size letter.
void fnFaceBorderDefaults(char letter, int index, int& width, int& height);

// The card the editor makes: white, the picture under `frame` (less the border on each side)
// inside the border, the border taken from `border` when it is given (else white), and the corner
// pixels in `corner` (the four corners; on cards at least 50 wide also their two neighbours).
QImage fnMakeEditedCard(const QImage& picture, QPoint frame, QSize card, int borderWidth, int borderHeight,
                        const QImage& border, QColor corner);

// Sets the corner pixels of a card to `corner` (see fnMakeEditedCard).
void fnPaintCardCorners(QImage& card, QColor corner);

// A name the player may give a set or deck: not empty, no path separators, no characters that are
// not allowed in file names, no control characters. `problem` says what is wrong.
bool fnCustomNameValid(std::string_view name, std::string& problem);
// Saves a card-set picture (or a card back) as name + ".crs" in the card-set folder (or name +
// ".bmp" in the deck folder) of the data folder, creating the folder when missing. A picture of the
// wrong size, a bad name or a folder that cannot be written gives `error` and writes nothing; a
// file of the same name is replaced only as a whole.
bool fnSaveCustomCardSet(std::string_view name, const QImage& picture, std::string& error);
bool fnSaveCustomDeck(std::string_view name, const QImage& back, std::string& error);
// Loads a saved card back; a null image when it cannot be read.
QImage fnLoadCustomDeck(std::string_view name);

}  // namespace table
