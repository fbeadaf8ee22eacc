#pragma once
// The 28 built-in card backs, drawn as vector art at each card size so that every size is crisp.
#include <QImage>

namespace tools::pictures {

class Deck;

inline constexpr int kBackCount = 28;
// Back `number` (1..28) at `width` x `height`, framed. `penguinDeck` gives back 24 (the Tux deck's
// own back); without it a drawn penguin is used.
QImage cardBack(int number, int width, int height, const Deck* penguinDeck);

}  // namespace tools::pictures
