#pragma once
// Card flights: a card (or a card back) flies along a straight line from one window point to
// another as the drag image, in steps whose length grows with the distance and whose pace follows
// the player's animation speed (Speed_Move_Card, the delay per step in milliseconds). A flight runs
// to its end without processing window events; its waits go through the clock.
namespace table {

// The card code that flies a card back.
inline constexpr int kFlyCardBack = -1;

// The step length of a flight whose longer axis is `distance` pixels long: about
// distance / (0.0128 distance + 4), shortened for fast flights and halved in a game demo; at least
// 1 and at most the distance (0 for no distance).
int flightStepLength(int distance, bool fast, bool demo);

// Flies `card` (kFlyCardBack for a back) from (x0, y0) to (tx, ty). With `keepImage` the picture
// stays on the TableBitmap where it lands; `fast` shortens steps and waits; `lifted` carries it
// lifted by the shadow and sets it down at the end; `prepareImage` draws the card into the drag
// image first (otherwise the drag image is flown as it is). A hidden target (below -9999) becomes
// a point three cards beyond the left or top edge.
void fnAnimateCardFlight(int card, int x0, int y0, int tx, int ty, bool keepImage, bool fast, bool lifted,
                         bool prepareImage);

}  // namespace table
