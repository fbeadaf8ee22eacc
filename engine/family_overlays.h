#pragma once
// The per-family marks of the table redraw (labels, the poker panel, clock numbers), registered
// with the redraw under its cases. The program registers them once at its start.
namespace engine {

void fnRegisterFamilyOverlays();
// The "Ascending" labels of the direction family's piles, by their direction digits.
void fnDrawDirectionLabels();
// The clock family's check of the centre pile that every redraw of the table runs (a King showing
// there goes under its pile at once); nothing in the other families.
void fnClockCheckOnRedraw();

}  // namespace engine
