#pragma once
// The advanced options: undo level, confirmations, the full-foundation highlight, Autoplay for all
// games or each game, what closing does to an unfinished game, the statistics switch, drag and
// drop, the table's pointer, and the data folder. Read from and
// stored to the preferences and the settings record the rest of the program reads them from.
#include <string>


namespace customize {

struct AdvancedOptions {
  int undoLevel = 0;  // 0 unlimited, 1 one step, 2 none
  bool confirmQuit = false;
  bool confirmQuitGame = true;
  bool confirmHiScores = true;
  bool tips = false;
  int highlightMark = 0;  // 0 none, 1 dots, 2 solid, 3 diagonal, 4 cross, 5 diagonal cross
  int highlightColour = 0;  // the index in the highlight palette
  int autoplayMode = 1;  // 1 all games, 2 each game its own, 3 off at the beginning
  std::string autoplayGames;  // one letter per game at id + 1 ("N" off)
  std::string customAutoplay;  // customized games set in the window: four-digit id + letter each ("8001N")
  bool saveAndExitSignal = false;  // closing asks what to do with an unfinished game
  int saveAndExitType = 0;         // else: 0 abandon it (a loss), 1 hold it for later
  bool statisticsDisabled = false;
  bool dragAndDrop = true;
  int cursor = 10;  // 10 the standard arrow, 11..15 the pointers of the picture library
  // A data folder the player chose and confirmed in the window; the Customize dialog's OK moves
  // to it (fnChangeDataFolder), its Cancel drops it.
  bool changeFolder = false;
  std::string newFolder;  // "" for the default data folder
  bool operator==(const AdvancedOptions&) const = default;
};

AdvancedOptions fnReadAdvancedOptions();
// Stores every value and puts it in force (settings record, MainGame slots, two-click mode).
void fnStoreAdvancedOptions(const AdvancedOptions& options);

// Moving the data folder. The records are copied into the new folder (files already there are
// kept as they are), every copy is read back and compared, and only then is the new folder named
// in "sol_fold.dat" and made the data folder of the run. The old folder is left untouched.
// An empty `folder` chooses the default data folder.
struct FolderChange {
  bool ok = false;
  std::string folder;   // the data folder in force afterwards
  std::string message;  // what happened, for the player
};
FolderChange fnChangeDataFolder(const std::string& folder);
// Whether the folder could become the data folder (it, or the nearest folder above it that exists,
// takes files; it does not lie inside the data folder). Nothing is made or changed.
FolderChange fnCheckDataFolder(const std::string& folder);

}  // namespace customize
