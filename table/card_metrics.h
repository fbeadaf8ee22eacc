#pragma once
// The size of the cards in use and the offset of a lifted card's shadow. Every layout, drawing and
// hit test reads them; they change only when another card size is chosen.
namespace table {

inline constexpr int kDefaultCardWidth = 71;
inline constexpr int kDefaultCardHeight = 96;
inline constexpr int kDefaultShadowOffset = 9;

int CardWidth();
int CardHeight();
int ShadowOffset();
void setCardSize(int width, int height);
void setShadowOffset(int offset);
// ShadowOffset from the settings record: 0 when Cards_Shadowed (178/1) is "N", else 9.
void fnUpdateShadowOffset();
// Back to the "B" size with shadows (tests).
void resetCardMetrics();

// Width and height of a CardSizeLetter ("N", "M", "B", "S", "X" and the preview size "L"); false,
// with the values untouched, for any other letter.
bool cardSizeOfLetter(char letter, int& width, int& height);
// Fixes the card size for the chosen card set (CardWidth and CardHeight follow the CardSizeLetter
// of the settings record, 128/1; another letter leaves them unchanged) and loads the card pictures
// of that size; see card_sets.h.
void fnApplyCardSetSize();

}  // namespace table
