#pragma once
// The redeal of the game in play: the typed redeals that gather the cards of the table and deal
// them again. The caller has stored the undo state.
namespace engine {

// (To come with the redeal: until then nothing is redealt.)
void fnRedeal();

}  // namespace engine
