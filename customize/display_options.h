#pragma once
// The display, play-control, animation and sound preferences of the Customize dialog's General,
// Animations and Sounds pages: read from the settings record and the preferences when the dialog
// opens, stored to both by its OK and put in force on the main window and the table.
#include <array>
#include <string>

namespace customize {

inline constexpr int kSoundEventCount = 19;

struct DisplayOptions {
  // General
  bool toolBarLarge = true;
  bool toolBarFlat = true;
  bool showToolTips = true;
  bool showTime = true;
  bool showScore = true;
  bool vertScrollBar = true;
  bool pilesSize = false;
  bool statusBar = true;
  bool showMoves = false;
  bool rightFoundations = true;
  bool rightTableaus = true;
  bool doubleFoundations = true;
  bool doubleTableaus = false;
  bool mainPopupMenu = true;
  bool partialHiddenCard = true;
  // Animations
  int speed = 3;  // the track bar: 1 slow .. 5 fast
  bool automaticFaceUp = true;
  bool redealAnimation = true;
  bool dealAnimation = true;
  bool shadowed = true;
  bool irregularPiles = false;
  bool animated = true;
  std::string winningAnimation = "(Random)";
  int winningTime = 30;
  // Sounds
  bool soundsOff = false;                         // "Disable all sounds"
  std::array<bool, kSoundEventCount> events{};    // in the order of soundEvents()
  bool operator==(const DisplayOptions&) const = default;
};

// The winning animations the player chooses from, "(Random)" first and "(None)" last.
const std::array<const char*, 8>& winningAnimationChoices();

// Track-bar position 1..5 and the pause per step of a card in flight (Speed_Move_Card): 50, 25,
// 10, 3, 0. A stored pause between those shows at the nearest position.
int fnSpeedMoveCard(int position);
int fnSpeedPosition(int speedMoveCard);

DisplayOptions fnReadDisplayOptions();
// Writes every value to its preference key and settings-record position.
void fnStoreDisplayOptions(const DisplayOptions& options);
// Puts the stored values in force: the card shadow, the time, score and moves panels, the
// toolbars (which also show or hide the status bar) and the table.
void fnApplyDisplayOptions();

}  // namespace customize
