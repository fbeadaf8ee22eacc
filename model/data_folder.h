#pragma once
// The player's data folder and the small file helpers the rest of the program uses.
// All paths use "/"; every folder path returned ends with "/" unless said otherwise.
#include <QDateTime>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/profile_file.h"

namespace model {

// The file that names the data folder; it lives in the per-user configuration folder because the
// program's own folder is not writable.
inline constexpr std::string_view kDataFolderFileName = "sol_fold.dat";
inline constexpr std::string_view kDefaultDataFolderMark = "[Default Data Folder]";

// The path of "sol_fold.dat".
std::string fnDataFolderFile();
// The data folder named by "sol_fold.dat", creating that file first when it is missing.
std::string fnDataFolder();
// The user's application-data folder + "Kavelund/", or the program folder + "Data/" without one.
std::string fnDefaultDataFolder();
// The user's application-data and documents folders without a trailing "/"; empty when unknown.
std::string fnAppDataFolder();
std::string fnMyDocumentsFolder();
// There is no Windows folder here: always empty.
std::string fnWindowsFolder();

// The DataFolder of the run, set once at start-up (and by tests).
const std::string& DataFolder();
void setDataFolder(std::string_view folder);
// fnDataFolder, created with its missing parents (a failure is ignored here; later writes into it
// fail where they happen), made the DataFolder of the run.
const std::string& fnSettleDataFolder();

// The folders of the player's own pictures in the data folder, one spelling each. A folder of an
// older version or of another program whose name differs only in case is found as well.
inline constexpr std::string_view kCustomCardSetsFolder = "Custom Card Sets";
inline constexpr std::string_view kCustomDecksFolder = "Custom Decks";
inline constexpr std::string_view kCustomBackgroundsFolder = "Custom Backgrounds";
// Every folder of the DataFolder named `name` in any case (the exact spelling first): a player may
// hold two that differ only in case, and both are read.
std::vector<std::string> fnDataSubfolders(std::string_view name);
// The folder to read from and write into: the first of fnDataSubfolders, else DataFolder + `name`.
std::string fnDataSubfolder(std::string_view name);
// The file `file` (any case) in the first of those folders that holds it; else the path it gets in
// fnDataSubfolder.
std::string fnDataSubfolderFile(std::string_view name, std::string_view file);

// The player's preferences file: the DataFolder + the file name the settings record holds.
std::string fnPreferencesFilePath();
platform::ProfileFile PreferencesFile();
// A real preferences file holds a few kilobytes; every value read searches the whole file, so one
// of 100 MB would hold the start for minutes. One larger than this is set aside.
inline constexpr long long kLargestPreferencesFile = 1024 * 1024;
// Sets a preferences file larger than kLargestPreferencesFile aside, unchanged (name +
// ".corrupt-" + time), telling the player, so that the run starts at once with the defaults. One
// that cannot be moved ends the run with a fatal error saying so.
void fnSetAsideOversizedPreferences();
// [Preference] Statusbar is "Y" (the default).
bool fnStatusBarVisible();

// A new, unique, empty file in `folder` (the temporary folder when empty): the first three
// characters of the prefix, a hexadecimal number and ".TMP". False when none could be made.
bool fnTempFileName(std::string_view folder, std::string_view prefix, std::string& name);
// The same with the extension (no dot) in place of "TMP"; the file is made under that very name,
// so nothing else is left behind. An empty extension keeps ".TMP".
bool fnTempFileNameExt(std::string_view folder, std::string_view prefix, std::string_view extension,
                       std::string& name);
// Deletes the file; failures are ignored and the result is always true.
bool fnDeleteFile(std::string_view name);
bool fnDirectoryExists(std::string_view path);
// Size in bytes; -1 when the file cannot be read.
long long fnFileSize(std::string_view name);
// Last-write time; 1 January 2000 00:00 when the file is missing.
QDateTime fnFileDate(std::string_view name);
// Makes an existing file writable again; errors are ignored.
void fnClearReadOnlyHidden(std::string_view name);

// The lines of a text file (CR LF or LF), without their line ends; false when it cannot be read.
bool fnReadTextLines(std::string_view path, std::vector<std::string>& lines);
// Writes the lines with CR LF ends, atomically; false (the old file kept) when that fails.
bool fnWriteTextLines(std::string_view path, const std::vector<std::string>& lines);

}  // namespace model
