#pragma once
// Card sizes by size letter and the frame every card-sized picture gets: a crisp one-pixel border
// whose corners follow the drawing code's corner model (one corner pixel below 50 pixels of width,
// else the corner pixel and its two neighbours), so that cards look rounded once those pixels take
// the colour of what lies under them.
#include <QColor>
#include <QImage>
#include <QSize>
#include <vector>

namespace tools::pictures {

struct CardSize {
  char letter;
  int width;
  int height;
  QSize size() const { return {width, height}; }
};

// N, M, B, S, X (the table sizes) and L (the chooser preview size).
const std::vector<CardSize>& tableCardSizes();  // N M B S X
CardSize cardSize(char letter);

// The black border line and the corner points; the corner points take `cornerColour`.
void frameCard(QImage& card, QColor cornerColour = Qt::black);
// True for pixels that the drawing code replaces (the corner set).
bool isCornerPoint(int x, int y, int width, int height);

}  // namespace tools::pictures
