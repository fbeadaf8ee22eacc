#pragma once
// The table without the cards a player lifts: the places the cards left are erased to the
// background, the piles they covered are drawn again, and while a card is dragged the TableBitmap
// shows the table without it although the pile lists keep it.
#include <string>
#include <string_view>

#include "model/game_model.h"
#include "table/canvas.h"

namespace table {

// The scratch copies of the four pile lists.
model::TPileLists& ScratchPileLists();
void fnSavePileLists();
void fnRestorePileLists();

// Erases what the cards that left a pile covered (the pile's current text is `current`, its text
// before they left `saved`, its x `pileX`) and redraws the neighbouring piles they lay over.
// Nothing happens when the saved text is a prefix of the current one.
void fnEraseLiftedCards(const std::string& current, const std::string& saved, int pileX, Surface& canvas,
                        std::string_view pileName);
// Takes the card (with holeMode clear, also every card lying on it) out of its pile in the pile
// lists and repaints that pile on the TableBitmap.
void fnRemoveCardAndRepaint(int card, bool holeMode);
// The TableBitmap shows the table without the card; the pile lists are left exactly as they were.
void fnRedrawWithoutCard(int card, bool holeMode);

// The place of a card of a row layout (tableau fan kind 8, or the row piles of kind 9) given back
// its background on the TableBitmap; false when the card lies in no such row.
bool fnEraseRowLayoutCard(int card);
// The eraser a card of a row layout goes through before it leaves its row: fnEraseRowLayoutCard
// unless a family installs another (nullptr puts it back).
using RowLayoutEraser = bool (*)(int card);
void setRowLayoutEraser(RowLayoutEraser eraser);

}  // namespace table
