#pragma once
// Jokers on the foundations (build codes 72 and 75) stand for the card they replace: when the card
// just placed on a foundation does not follow the card under it, the first joker of that
// foundation that it could stand for changes places with it. Play and the solver's table both ask
// this one test.

namespace engine {

// True when the foundations of the game in play take jokers in place of cards.
bool fnFoundationsTakeJokers();
// The place (0 the bottom) of the joker on foundation `foundation` that changes places with the
// pile's top card; -1 when none does.
int fnFoundationJokerToSettle(int foundation);

}  // namespace engine
