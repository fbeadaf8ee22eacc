#pragma once
// One SVG card deck of the KDE card data (element ids "1_club" ... "king_spade", "back", and
// "joker", "red_joker" or "black_joker" where the deck has one), rendered at exact card sizes.
#include <QColor>
#include <QImage>
#include <QString>
#include <QSvgRenderer>
#include <memory>

namespace tools::pictures {

enum class Suit { Hearts, Diamonds, Clubs, Spades };
inline constexpr Suit kSuits[] = {Suit::Hearts, Suit::Diamonds, Suit::Clubs, Suit::Spades};
char suitLetter(Suit suit);  // H D C S

class Deck {
 public:
  // `folder` is a deck folder such as ".../carddecks/svg-standard"; throws when no SVG loads.
  Deck(const QString& folder, QColor faceColour);

  QString folderName() const { return folderName_; }
  // Rank 1 (ace) .. 13 (king), framed, `width` x `height`.
  QImage face(Suit suit, int rank, int width, int height) const;
  QImage back(int width, int height) const;
  bool hasJoker() const;
  QImage joker(int width, int height) const;

  // The 13 cards of a suit in rows of 5, 5 and 3 (ace to king), 5 cards wide and 3 high.
  QImage suitStrip(Suit suit, int width, int height) const;
  // All 52 cards, 5 wide and 12 high: three rows per suit in the order hearts, diamonds, clubs, spades.
  QImage cardSetImage(int width, int height) const;

  static QString elementId(Suit suit, int rank);

 private:
  QImage render(const QString& id, int width, int height, bool fillFace) const;
  QString folderName_;
  QColor faceColour_;
  std::unique_ptr<QSvgRenderer> svg_;
};

// Puts the 13 cards of one suit (rank order) into a 5 x 3 grid at (0, rowOffset x height).
void placeSuitCells(QImage& target, const std::vector<QImage>& cards, int rowOffset);

}  // namespace tools::pictures
