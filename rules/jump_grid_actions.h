#pragma once
// The jump grid's (family 71) two actions of its own: the once-per-game exchange of two single
// cards and the closing up of the tableau spaces on a stock press.
#include <string_view>

#include "rules/family_host.h"

namespace rules {

inline constexpr std::string_view kNoSpaceMessage = "No tableau space to fill.";

// Exchanges the single cards of tableau piles a and b (0-based): one undo step.
void fnSwapTableauCards(int a, int b, FamilyHost& host);
// Moves the last occupied piles into the empty piles before them, one undo step for all; a
// message when there is nothing to fill.
void fnFillTableauSpaces(FamilyHost& host);

}  // namespace rules
