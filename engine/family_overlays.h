#pragma once
// The per-family marks of the table redraw (labels, the poker panel, clock numbers), registered
// with the redraw under its cases. The program registers them once at its start.
namespace engine {

void fnRegisterFamilyOverlays();

}  // namespace engine
