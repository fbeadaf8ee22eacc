/*
 * Holds the table of card sizes and draws the black frame with its rounded corners. Callers look a
 * size up by its letter and then frame a picture of that size. The frame code and the corner test
 * both switch at a width of 50 pixels, and the two limits must stay equal or the corners break up.
 */
#include "tools/pictures/card_geometry.h"

#include <stdexcept>

namespace tools::pictures {

const std::vector<CardSize>& tableCardSizes() {
  static const std::vector<CardSize> sizes = {
      {'N', 49, 66}, {'M', 59, 80}, {'B', 71, 96}, {'S', 85, 115}, {'X', 102, 138}};
  return sizes;
}

CardSize cardSize(char letter) {
  if (letter == 'L') return {'L', 25, 32};
  for (const CardSize& s : tableCardSizes()) {
    if (s.letter == letter) return s;
  }
  throw std::invalid_argument("unknown card size letter");
}

bool isCornerPoint(int x, int y, int w, int h) {
  // Folds the point onto the top-left corner so that one test serves all four: in a card 59 wide,
  // x = 58 becomes 0.
  const int cx = x < w / 2 ? x : w - 1 - x;
  const int cy = y < h / 2 ? y : h - 1 - y;
  if (w < 50) return cx == 0 && cy == 0;
  return (cx == 0 && cy <= 1) || (cx == 1 && cy == 0);
}

void frameCard(QImage& card, QColor cornerColour) {
  const int w = card.width();
  const int h = card.height();
  const QRgb black = qRgb(0, 0, 0);
  for (int x = 0; x < w; ++x) {
    card.setPixel(x, 0, black);
    card.setPixel(x, h - 1, black);
  }
  for (int y = 0; y < h; ++y) {
    card.setPixel(0, y, black);
    card.setPixel(w - 1, y, black);
  }
  if (w >= 50) {
    // The diagonal step of the rounded corner.
    card.setPixel(1, 1, black);
    card.setPixel(w - 2, 1, black);
    card.setPixel(1, h - 2, black);
    card.setPixel(w - 2, h - 2, black);
  }
  for (int y : {0, 1, h - 2, h - 1}) {
    for (int x : {0, 1, w - 2, w - 1}) {
      if (isCornerPoint(x, y, w, h)) card.setPixel(x, y, cornerColour.rgb());
    }
  }
}

}  // namespace tools::pictures
