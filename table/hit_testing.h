#pragma once
// Which pile and card lie under a point of the window, and which rectangle a card covers.
// Rectangles are inclusive on all four sides: a point on the right or bottom edge is inside.
#include <string>
#include <string_view>
#include <vector>

namespace table {

struct CardHit {
  std::string pileName;  // empty when nothing was hit
  int card = 0;          // 0 for an empty pile, or an empty place with acceptEmpty
  int left = 0, top = 0, right = 0, bottom = 0;
  bool hit() const { return !pileName.empty(); }
};

// The stock group, then the tableau, the foundations and the reserves are tried in that order and
// the first hit ends the search. With acceptEmpty a tableau pile or reserve is named even where no
// card lies under the point (card 0).
CardHit fnHitTest(int x, int y, bool acceptEmpty);

// The card of tableau pile `index` ("Fila") or reserve `index` ("Appogg") under the point, with
// its position in left and top; 0 when none.
int fnCardAtPoint(std::string_view word, std::string_view pileText, int index, int x, int y, int& left, int& top,
                  bool acceptEmpty);

// True and the rectangle of the card where it can be found on the table: anywhere in the stock
// group, in the spread row (kind 4) and the row layouts (kinds 8 and 9), else on top of its pile.
bool fnCardRect(int card, int& left, int& top, int& right, int& bottom);

// fnCardRect for many cards of a table that does not change meanwhile: the points it tries, which
// depend only on the piles, are worked out once.
class CardRectFinder {
 public:
  struct Probe {
    int x = 0, y = 0;
    int rowPile = -1;  // a row layout pile (kinds 8 and 9), which finds the card by its own places
  };
  CardRectFinder();
  bool find(int card, int& left, int& top, int& right, int& bottom) const;

 private:
  std::vector<Probe> probes_;
};

// True and the position of a card lying in a tableau pile, a reserve or a foundation in play;
// x = y = -1 when it lies in none of them.
bool fnFindCardPosition(int card, int& x, int& y);

}  // namespace table
