#pragma once
// Building and freeing the game model as a whole. fnCreateGameModel runs once at program start,
// before any window exists; fnLoadSettingsAndGames once while the main window is being created
// (before it shows); fnFreeGameModel once after the main window has closed.
#include <string>
#include <string_view>

namespace model {

inline constexpr std::string_view kProgramTitle = "Kavelund 2003";
inline constexpr std::string_view kPictureLibraryFileName = "SOL.RGF";
// The program's version as four digits; the version marker file is named after it.
inline constexpr std::string_view kProgramVersion = "1600";
// The run counter [Parameters] Run_Exe counts up to this and stays there.
inline constexpr int kRunCountLimit = 51;

// Seeds the random generator, settles (and creates) the data folder, makes the game state with its
// lists and the table pictures, and resets the settings record.
void fnCreateGameModel();
// Loads the picture library (a fatal error when it cannot be loaded), the menu images and cursors,
// the player's preferences into the settings record and MainGame (writing a first player's
// defaults and counting the run), the card records, empty pile lists and the game catalogue (a
// missing "GAMES.DAT" is fatal), and has the windows apply what was read.
void fnLoadSettingsAndGames();
// Frees what the two steps above made, the picture library last.
void fnFreeGameModel();

// The picture library beside the program.
std::string fnPictureLibraryPath();
// The version marker "SOLV" + version + ".DAT", kept in the per-user configuration folder because
// the program folder is not writable.
std::string fnVersionMarkerPath();

// `text` with its first "[Program]" replaced by the program's title, then the first
// "[Program_sw]" of that; a text without them is returned unchanged.
void fnFillPlaceholders(std::string_view text, std::string& result);
std::string fnFillPlaceholders(std::string_view text);

// [Preference] ToolBar_Large, "Y" when missing.
void fnReadToolBarLarge(std::string& text);
// [Preference] ToolBar_XP is "Y" (the default): the toolbar and menu pictures of the newer look.
bool fnToolBarXPStyle();

}  // namespace model
