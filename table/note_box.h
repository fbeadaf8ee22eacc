#pragma once
// The note box: a box in the tool-tip colour with a black frame and a soft dotted shadow below and
// to the right, on the window and the TableBitmap alike (window coordinates). The pile labels of
// "Show piles' info" stand in it.
namespace table {

// The box covers left..right - 1 and top..bottom - 1; its shadow lies in the three rows below and
// the three columns right of it.
void fnDrawNoteBox(int left, int top, int right, int bottom);

}  // namespace table
