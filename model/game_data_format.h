#pragma once
// The layout of the program's game data files, shared by the readers in the model and the writer
// that generates the files at build time. Columns are 0-based byte offsets here.
#include <cstddef>
#include <string_view>

namespace model {

inline constexpr std::string_view kGamesDataFileName = "GAMES.DAT";
inline constexpr std::string_view kGameTextsFileName = "solr.dat";

// Section headers of "GAMES.DAT", matched at line starts, case-sensitively.
inline constexpr std::string_view kCatalogueSection = "[Sect1]";
inline constexpr std::string_view kRuleMatrixSection = "[Sect2]";
inline constexpr std::string_view kSelectedGamesSection = "[SectS]";
inline constexpr std::string_view kChildrenGamesSection = "[SectK]";
inline constexpr std::string_view kOriginalGamesSection = "[SectO]";

// One catalogue line (after unscrambling).
inline constexpr size_t kCatalogueTypeColumn = 0;     // 3 characters, left-justified
inline constexpr size_t kCatalogueTypeWidth = 3;
inline constexpr size_t kCatalogueIdColumn = 4;       // 3 digits
inline constexpr size_t kCatalogueIdWidth = 3;
inline constexpr size_t kCatalogueSkipColumn = 7;     // '9': not part of the catalogue
inline constexpr size_t kCatalogueWideColumn = 8;     // '1': needs a screen at least 650 pixels wide
inline constexpr size_t kCatalogueNewColumn = 9;      // '1': a new game for the chooser
inline constexpr size_t kCatalogueNameColumn = 10;    // blank-padded to 50
inline constexpr size_t kCatalogueNameWidth = 50;
inline constexpr size_t kCatalogueLineLength = kCatalogueNameColumn + kCatalogueNameWidth;
inline constexpr char kCatalogueSkipMark = '9';

// The rule matrix: the r-th line carries rule index r (1..519), the index in plain digits in its
// first four columns, then one scrambled 10-character field per catalogue game k at column 16 + 11k.
inline constexpr size_t kRuleIndexWidth = 4;
inline constexpr size_t kRuleFirstFieldColumn = 16;
inline constexpr size_t kRuleFieldStride = 11;
inline constexpr size_t kRuleFieldWidth = 10;
inline constexpr size_t kRuleLabelColumn = 5;  // an optional label, never read
inline constexpr size_t kRuleLabelWidth = kRuleFirstFieldColumn - kRuleLabelColumn;

constexpr size_t ruleFieldColumn(int cataloguePosition) {
  return kRuleFirstFieldColumn + kRuleFieldStride * static_cast<size_t>(cataloguePosition);
}

// The add-key scrambler's key of "solr.dat", for keys and values alike: 15 bytes of 1..4.
inline constexpr char kGameTextsKeyBytes[] = {3, 1, 4, 1, 2, 4, 2, 3, 1, 4, 3, 2, 2, 1, 4};
inline constexpr std::string_view kGameTextsKey{kGameTextsKeyBytes, sizeof kGameTextsKeyBytes};
// Width of the game id at the start of every "solr.dat" key.
inline constexpr size_t kGameTextsIdWidth = 4;

}  // namespace model
