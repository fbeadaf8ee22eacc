#pragma once
// Card and hand values of the baccarat-like family: a hand of up to three cards is worth 0..9.
#include <string_view>

namespace rules {

// Ace..9 count their rank, 10 and the court cards 0. Ranks above 13 keep their value, as the
// family's value table has it; the family deals no jokers.
int fnBaccaratCardValue(int rank);

// The value of the hand written in `hand`, one group of `step` characters a card (3 for pile
// texts, 4 for stored positions), the card code in each group's first three characters. At most
// three cards are read. The second card brings a total above 9 down by 10; a third card that
// takes the total above 9 makes the hand worth 0.
int fnBaccaratHandValue(std::string_view hand, int step);

}  // namespace rules
