#pragma once
// The one routine through which every change of the table that the player can take back passes:
// a card dropped or sent onto a pile, a stock click, a deal from the stock, the removal of the
// selected cards. It applies the opening-move rule, stores the undo state, changes the piles and
// face flags, has the host draw and fly the cards, plays the move's sound, counts the move,
// rescores, sets the won flag, ends the redo chain and runs the families' follow-ups.
#include <string_view>

namespace engine {

// Rule table entries the executor reads.
namespace MoveRule {
inline constexpr int TableauFanKind = 3;
inline constexpr int FoundationFanKind = 4;
inline constexpr int ReserveFanKind = 5;
inline constexpr int StockFaceDown = 7;
inline constexpr int PassesAllowed = 16;   // -1 unlimited
inline constexpr int RedealKind = 17;
inline constexpr int CardsPerTurn = 24;
inline constexpr int ReorderFoundations = 32;
inline constexpr int SelectionSum = 41;
inline constexpr int OpeningRule = 42;
inline constexpr int FillAfterOpening = 43;
inline constexpr int SpecialGameCode = 54;
inline constexpr int FoundationStart = 55;
inline constexpr int FoundationBuild = 87;
inline constexpr int TableauStart = 135;
inline constexpr int TableauBuild = 215;
inline constexpr int TableauDealCode = 294;  // + the 1-based pile
inline constexpr int RowDealFirst = 295;     // 12: every stock turn deals a row first
inline constexpr int ReserveDealCode = 350;  // + the 1-based reserve
inline constexpr int FirstReserveDealCode = 351;
}  // namespace MoveRule

// Carries out the command `target` names: a pile word ("Dest" n, "Dest_Autoplay" n, "Fila" n,
// "Appogg" n, "Waste", "Stock02") for the card `cardOrCount` (for a run onto a tableau pile its
// lowest card), or a command word ("Mazzo"..., "Add_"..., "Fill_Tableaus", "Selezionate_"...,
// "Stock_To_Pile_Monte_Carlo"). True when carried out (or, while a suggestion is shown, pointed
// out); false when the opening-move rule refused it or there was nothing to do. Every call that
// passes the opening-move rule counts as a move.
bool fnExecuteMove(int cardOrCount, std::string_view target);
// The opening-move rule (rule 42 = 1): before the first move only a tableau card to a foundation.
bool fnOpeningMoveAllowed(int card, std::string_view target);

// The height of the dragged picture (DragHeight): the card's own height for one card, more for a
// run. 0 means one card.
int fnDragHeight();
void fnSetDragHeight(int height);

}  // namespace engine
