#pragma once
// How far apart the cards of a fanned pile lie, set for the card size in use and the game's fan
// kinds (MainGame slots 76-79, 84, 87, 95, 96, 113, 114).
namespace table {

void fnSetFanSteps();

}  // namespace table
