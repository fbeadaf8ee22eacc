/*
 * Renders playing cards from one SVG file and lays them out in strips and full sets. The
 * constructor picks and loads the file; face(), back() and joker() then choose an element id and
 * hand it to render(), which scales the element, lays it on the face colour and frames it. The
 * strip and set methods collect 13 faces per suit and let placeSuitCells() put them into the grid.
 * The letter and word tables are indexed by the Suit enum, so their order must follow it.
 */
#include "tools/pictures/deck.h"

#include <QDir>
#include <QPainter>
#include <stdexcept>

#include "tools/pictures/card_geometry.h"

namespace tools::pictures {

char suitLetter(Suit suit) {
  static const char letters[] = {'H', 'D', 'C', 'S'};
  return letters[static_cast<int>(suit)];
}

// Ranks up to 10 keep their number and 11 to 13 index `courts`: for hearts, 1 gives "1_heart" and
// 12 gives "queen_heart".
QString Deck::elementId(Suit suit, int rank) {
  static const char* suitWords[] = {"heart", "diamond", "club", "spade"};
  static const char* courts[] = {"jack", "queen", "king"};
  const QString suitWord = suitWords[static_cast<int>(suit)];
  if (rank >= 11) return QString(courts[rank - 11]) + "_" + suitWord;
  return QString::number(rank) + "_" + suitWord;
}

Deck::Deck(const QString& folder, QColor faceColour) : faceColour_(faceColour) {
  QDir dir(folder);
  folderName_ = dir.dirName();
  // Sorted by name because only the first file is loaded, and that choice should not depend on
  // directory order.
  const QStringList files = dir.entryList({"*.svgz", "*.svg"}, QDir::Files, QDir::Name);
  if (files.isEmpty()) throw std::runtime_error("no SVG deck in " + folder.toStdString());
  svg_ = std::make_unique<QSvgRenderer>(dir.filePath(files.first()));
  if (!svg_->isValid()) throw std::runtime_error("SVG deck does not load: " + folder.toStdString());
}

QImage Deck::render(const QString& id, int width, int height, bool fillFace) const {
  QImage art(width, height, QImage::Format_ARGB32_Premultiplied);
  art.fill(Qt::transparent);
  const QRectF bounds = svg_->boundsOnElement(id);
  if (bounds.isEmpty()) throw std::runtime_error("deck element missing: " + id.toStdString());
  // Keep the deck's proportions within a few percent; a deck of other proportions is centred
  // in the card on its face colour instead of being squeezed.
  const double sx = width / bounds.width();
  const double sy = height / bounds.height();
  double fx = sx, fy = sy;
  const double limit = 1.06;
  // At most one of these two limits applies. A 100 x 100 element on a 71 x 96 card has sx 0.71 and
  // sy 0.96, so fy drops to 0.7526 and the art is about 75 high, with some 10 pixels of face
  // colour above and below.
  if (sx > sy * limit) fx = sy * limit;
  if (sy > sx * limit) fy = sx * limit;
  const double w = bounds.width() * fx;
  const double h = bounds.height() * fy;
  {
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    svg_->render(&p, id, QRectF((width - w) / 2, (height - h) / 2, w, h));
  }
  QImage card(width, height, QImage::Format_RGB32);
  card.fill(fillFace ? faceColour_ : QColor(Qt::white));
  {
    QPainter p(&card);
    p.drawImage(0, 0, art);
  }
  // Framed last, so that the border lies over the edge of the artwork.
  frameCard(card);
  return card;
}

QImage Deck::face(Suit suit, int rank, int width, int height) const {
  return render(elementId(suit, rank), width, height, true);
}

QImage Deck::back(int width, int height) const { return render("back", width, height, true); }

// Tests the same two ids that joker() uses; a deck with just a black joker counts as having none.
bool Deck::hasJoker() const {
  return svg_->elementExists("red_joker") || svg_->elementExists("joker");
}

QImage Deck::joker(int width, int height) const {
  return render(svg_->elementExists("red_joker") ? "red_joker" : "joker", width, height, true);
}

void placeSuitCells(QImage& target, const std::vector<QImage>& cards, int rowOffset) {
  QPainter p(&target);
  for (int k = 0; k < static_cast<int>(cards.size()); ++k) {
    // Index 12, the king, lands in row 2, column 2; the two cells after it keep the target's
    // background.
    const int row = k / 5;
    const int column = k % 5;
    const QImage& card = cards[k];
    p.drawImage(column * card.width(), (rowOffset + row) * card.height(), card);
  }
}

QImage Deck::suitStrip(Suit suit, int width, int height) const {
  QImage strip(width * 5, height * 3, QImage::Format_RGB32);
  strip.fill(Qt::white);
  std::vector<QImage> cards;
  for (int rank = 1; rank <= 13; ++rank) cards.push_back(face(suit, rank, width, height));
  placeSuitCells(strip, cards, 0);
  return strip;
}

QImage Deck::cardSetImage(int width, int height) const {
  QImage image(width * 5, height * 12, QImage::Format_RGB32);
  image.fill(Qt::white);
  int rowOffset = 0;
  for (Suit suit : kSuits) {
    std::vector<QImage> cards;
    for (int rank = 1; rank <= 13; ++rank) cards.push_back(face(suit, rank, width, height));
    placeSuitCells(image, cards, rowOffset);
    rowOffset += 3;
  }
  return image;
}

}  // namespace tools::pictures
