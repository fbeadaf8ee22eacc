#pragma once
// What a joker on the foundations stands for: a label over its foundation reading "Joker = 5"
// with the suit picture of the card it replaces (the joker foundations, build codes 72 and 75).
// The last label drawn is remembered (MainGame slot JokerLabelCache), so that a call after every
// score update draws only when the joker's place changed; the table redraw resets it first.
namespace table {

// Finds the first joker on the foundations and labels it, erasing the labels of the other
// foundations; a joker that stands for nothing yet (alone on its foundation) shows no label.
void fnDrawJokerLabels();
// The label of one foundation at y: rank 1..13 draws "Joker" (or "J" off 96 pixels per inch), an
// equals sign and the rank, and the suit picture, and remembers the key; any other rank erases it.
void fnDrawJokerLabel(int foundation, int y, int suit, int key, int rank);
// The width of the label box, centred over its foundation: the whole text and the suit picture.
int fnJokerLabelWidth();

}  // namespace table
