#pragma once
// The preview file of the game chooser, "solp.dat": one line per game id (line n for game n), each
// the game's dealt table as the program lays it out, shrunk to the chooser's 306 x 200 picture and
// written as groups of picture number, x and y (three digits each) after a four-character head,
// scrambled with the preview key. Games the catalogue lacks get an empty line.
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace tools::play {

inline constexpr std::string_view kPreviewKey = "6047193852";
inline constexpr int kPreviewWidth = 306;
inline constexpr int kPreviewHeight = 200;

// One picture of the chooser's preview table at a place of the preview.
struct PreviewPlace {
  int picture = 0;
  int x = 0;
  int y = 0;
};

// The places of the game's table as it is dealt now (the rule table, piles and layout in force).
std::vector<PreviewPlace> previewOfDealtTable();
// The unscrambled text of one line: the id with four digits, then the groups.
std::string previewLineText(int gameId, const std::vector<PreviewPlace>& places);

// preview --out <file>: writes the preview file of every catalogue game.
int previewCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace tools::play
