#include "customize/sound_events.h"

#include "model/sounds.h"

namespace customize {
namespace {

using namespace model::SoundSwitch;

constexpr const char* kGroups[] = {"Actions", "Cards", "Dialog box", "System"};

constexpr SoundEvent kEvents[] = {
    {1, "Actions", "New game", "Sounds_NewGame", NewGame, "New"},
    {2, "Actions", "Redo", "Sounds_Redo", Redo, "Redo"},
    {3, "Actions", "Restart game", "Sounds_Restart", Restart, "Restart"},
    {4, "Actions", "Undo", "Sounds_Undo", Undo, "Undo"},
    {5, "Actions", "Automatic deal", "Sounds_Shuffle", Shuffle, "Shuffle"},
    {6, "Actions", "Autoplay move", "Sounds_Autoplay", Autoplay, "Autoplay"},
    {7, "Cards", "Card down", "Sounds_CardDown", CardDown, "Card_down"},
    {8, "Cards", "Card up", "Sounds_CardUp", CardUp, "Card_up"},
    {9, "Cards", "Deal a card from the stock", "Sounds_Stock", Stock, "Stock"},
    {10, "Cards", "Turn a card face up", "Sounds_FaceUp", FaceUp, "Face_up"},
    {11, "Cards", "Pairing cards", "Sounds_Pairing", Pairing, "Pairing"},
    {12, "Cards", "Play a card to a foundation", "Sounds_Foundation", Foundation, "Foundation"},
    {13, "Cards", "Play a card to the tableau", "Sounds_Tableau", Tableau, "Tableau"},
    {14, "Cards", "Redeal with animation", "Sounds_Redeal", Redeal, "Redeal"},
    {15, "Dialog box", "About", "Sounds_About", About, "About"},
    {16, "Dialog box", "Hi-Scores", "Sounds_HiScores", HiScores, "Hi-Scor"},
    {17, "Dialog box", "Enter Hi-Scores", "Sounds_NewHiScores", NewHiScores, "Scores"},
    {18, "System", "Game won (applause)", "Sounds_GameWon", GameWon, "Won"},
    {19, "Cards", "Redeal without animation", "Sounds_Redeal_Without_Animation", RedealWithoutAnimation, "red_no_a"},
};

}  // namespace

std::span<const SoundEvent> soundEvents() { return kEvents; }
std::span<const char* const> soundGroups() { return kGroups; }

}  // namespace customize
