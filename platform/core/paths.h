#pragma once
// Where the program finds its read-only data and where it keeps the player's files.
// Every root can be replaced by tests.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Joins two path pieces with exactly one "/" between them.
std::string joinPath(std::string_view folder, std::string_view name);
// A folder path with exactly one trailing "/".
std::string withTrailingSlash(std::string_view folder);

// The folder of the program's read-only data: beside the executable when "GAMES.DAT" or "SOL.RGF"
// is there, else ../share/kavelund. Always ends with "/".
std::string programFolder();
// Per-user configuration (XDG config + "Kavelund/"), for files the program folder cannot hold.
std::string configFolder();
// The user's XDG data folder (without the program's own subfolder), ends with "/".
std::string appDataFolder();
std::string documentsFolder();
std::string tempFolder();

struct FolderRoots {
  std::string program;    // empty: keep the real one
  std::string config;
  std::string appData;
  std::string documents;
  std::string temp;
};
// Points the program folder elsewhere (a tool that reads game data it has just written); empty
// restores the real one.
void setProgramFolder(std::string_view folder);
// Replaces the roots (tests); an empty member restores the real folder.
void setFolderRootsForTesting(const FolderRoots& roots);

// The path of an existing entry named `name` in `folder`, matching the name without regard to case
// when no exact match exists; nullopt when nothing matches.
std::optional<std::string> resolveCaseInsensitive(std::string_view folder, std::string_view name);
// `folder/name`, using an existing entry whose name differs only in case when there is one.
std::string findFile(std::string_view folder, std::string_view name);

bool fileExists(std::string_view path);
bool isDirectory(std::string_view path);
bool makePath(std::string_view folder);
bool removeFile(std::string_view path);
// File size in bytes, -1 when it cannot be read.
long long fileSize(std::string_view path);

}  // namespace platform
