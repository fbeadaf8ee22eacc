#pragma once
// The on-table labels of the game families: pile numbers, pile counts, the ranks foundations need,
// the captions of the cribbage table, the line totals of Cribbage Square, the baccarat hand and
// the sums of the addition families. Each draws on the window and the TableBitmap (labels.h).
#include <QRect>
#include <array>
#include <string_view>

#include "table/pile_geometry.h"

namespace table {

// Pile numbers 1, 2, ... above the tableau piles (kind 4) or the foundations (kind 5); family 56
// also labels reserve 1 "13".
void fnDrawClockMarks(int kind);
// Where the number of a pile is drawn, on the window.
QRect fnPileNumberBox(Group group, int index);
// "1 card", "n cards" or "Completed" above each tableau pile (family 42).
void fnDrawPileCountLabels();
// The rank each foundation needs next (families 10 and 50).
void fnDrawNextRankLabels();
// The rank foundation 1 needs and how many of it are still due (family 93).
void fnDrawFamily93Labels();
// The rank below each foundation's first card with its suit (family 68); -1 for every foundation.
void fnDrawFamily68Labels(int foundation);
// "Suit " and the suit picture of the game over foundations 3 and 4 (family 65).
void fnDrawFamily65Labels(int suit);
// Family 23's counter "k/20" under the waste.
void fnDrawFamily23CounterLabel(std::string_view text);
// The white arrow of arrangement 172, from (x, y) 20 pixels to the right.
void fnDrawNoteArrow(int x, int y);

// The cribbage table's captions "Crib", "Hand" and "Starter" (family 76).
void fnDrawCribbageLabels();
void fnDrawCribbageLabel(std::string_view text, int x, int y);
// Cribbage Square's line totals beside the rows and under the columns.
void fnDrawSquareTotals(const std::array<int, 4>& rows, const std::array<int, 4>& columns);
void fnDrawTotalBox(int x, int y, int value);

// The baccarat-like family: the value of the hand over piles 1..3 (under them when the hand lies
// at the table's top edge) and the instruction beside the second waste.
void fnDrawBaccaratScore(int handValue);
// Where the box with the hand's value is drawn, on the window.
QRect fnBaccaratScoreBox(int handValue);

// The addition families: the sum to reach (family 58), the row sums with plus signs and row
// separators (family 57), one operator sign right of a tableau pile, the columns adding up to 30
// (family 74).
void fnDrawTargetSumLabel(int target);
void fnDrawRowSumLabels();
void fnDrawOperatorSign(std::string_view text, int tableauIndex);
void fnDrawColumnSums();

}  // namespace table
