#pragma once
// The whole table drawn from the pile lists: the stock group and the foundations with their
// thickness, the reserves and the tableau card by card, the family overlays and the foundation
// marks. With the deal animation the redraw is the deal as the player sees it: empty places and a
// back at the deal's start point, then every card lifted there, turned and flown to its place, with
// the "Shuffle" sound looping.
#include "table/canvas.h"

namespace table {

// Where an animated deal starts.
namespace DealStart {
inline constexpr int None = 0;
inline constexpr int Stock = 1;
inline constexpr int Reserve = 2;
inline constexpr int SecondWaste = 3;
inline constexpr int Foundation = 4;
inline constexpr int Waste = 5;
inline constexpr int Tableau = 6;
}  // namespace DealStart

struct DealStartPoint {
  int kind = DealStart::None;
  int x = 0, y = 0;
};

// The start point of an animated deal of the table as it stands (kind None when nothing is shown).
DealStartPoint fnChooseDealStart();

// Redraws the whole table; nothing unless a game is in progress (GameFlags [2]). The deal processes
// window events between its cards, so a handler may ask for a redraw while one runs: that redraw is
// held back and made, without animation, once the running one has ended.
void fnRedrawTable(Surface& canvas, bool animateDeal);
// True while a table redraw runs (a window handler can then hold back a new layout).
bool fnTableRedrawRunning();
// The stock group and the foundations with their thickness and top cards.
void fnDrawStockAndFoundations(Surface& canvas, bool animate, int fromX, int fromY, int startKind);
// Stock-group pile i (the stock, the waste, the second waste) with its thickness and top card, or
// its empty place; with `clearAround` the strips a thicker pile covered are wiped first.
void fnDrawStockGroupPile(Surface& canvas, int i, bool animate, bool clearAround);
// The empty-place picture of every shown tableau pile and reserve in play (a row that holds cards
// has none).
void fnDrawTableauAndReservePlaceholders(Surface& canvas);

}  // namespace table
