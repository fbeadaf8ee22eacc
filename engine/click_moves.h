#pragma once
// Click moves: a right click, a double click, or any click in games whose rules say so sends the
// pressed card to a pile the engine chooses itself. fnClickMove decides whether the card may
// leave its pile; fnAutoMoveCard offers it to the foundations, tableau piles, reserves and the
// waste in that order through the drop resolution.
#include <string_view>

namespace engine {

// Settings record positions of the click-move preferences ("Y"/"N").
namespace ClickSetting {
inline constexpr int RightClickToFoundations = 247;
inline constexpr int RightClickToTableaus = 248;
inline constexpr int DoubleClickToFoundations = 249;
inline constexpr int DoubleClickToTableaus = 251;
}  // namespace ClickSetting

// Start rules of foundations that the player opens by choice; autoplay never opens them.
inline constexpr int kChosenStartRules[] = {92, 93};

// Sends the card, whose rectangle is given, to the first pile that accepts it; true when one did.
// `automatic`: an automatic move (its foundation moves are "Dest_Autoplay" ones, and empty
// foundations the player opens by choice are left alone). `single`: the card alone, otherwise
// with every card on it (a tableau card only). dropMode 1 marks a click move, 0 autoplay.
bool fnAutoMoveCard(int card, int left, int top, int right, int bottom, bool toFoundation, bool toReserve,
                    bool toTableau, bool automatic, bool single, int dropMode);

// A click move of the card pressed on `pileName`; true when it moved.
bool fnClickMove(bool isDouble, bool isRight, bool checkPickUp, bool toReserves, std::string_view pileName, int card,
                 int left, int top, int right, int bottom);
// The right press: a click move when either right-click preference is on.
void fnRightClickMove(std::string_view pileName, int card, int left, int top, int right, int bottom);
// The double click, at the point of the last press.
void fnDoubleClickMove(bool isDouble, bool checkPickUp);

}  // namespace engine
