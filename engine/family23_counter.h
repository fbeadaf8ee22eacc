#pragma once
// Family 23's counter: of every twenty moves from the waste to the tableau, how many are left
// before a tableau card may go to a foundation again; shown as "k/20" under the waste.
#include <string>

namespace engine {

// The moves still to come in the current round of twenty (at most the waste's cards); `restart`
// when a round has just ended or the waste is empty.
int fnFamily23Remaining(bool& restart);
// The counter's text, "k/20".
std::string fnFamily23CounterText();
// Redraws the counter (after a drop that moved a card).
void fnDrawFamily23Counter();

}  // namespace engine
