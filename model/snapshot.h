#pragma once
// The text form of the whole table: 75 lines (3 stock-group, 16 foundation, 40 tableau and 16
// reserve lines, in that order), each a run of four-character groups, one per card bottom first:
// the three-digit code and its face flag, "0000" for a hole. Saved games, bookmarks, held games
// and the undo stacks store these lines.
#include <string>
#include <string_view>
#include <vector>

namespace model {

using StringList = std::vector<std::string>;

inline constexpr int kSnapshotLines = 75;

// Clears the list and appends the 75 lines of the current table.
void fnSnapshotPiles(StringList& list);
// True when every whole group of the line is a code 0..212 followed by "0" or "1"; characters
// after the last whole group are ignored.
bool fnIsValidSnapshotLine(std::string_view text);
// Makes the line of the pile list the pile the snapshot line describes, with its face flags.
// A line that is not valid, or a line number outside the list, changes nothing and gives false.
bool fnRestorePileLine(StringList& pileList, int line, std::string_view text);
// Restores the whole table from 75 lines; when any line is not valid nothing changes.
bool fnRestoreSnapshot(const StringList& lines);

}  // namespace model
