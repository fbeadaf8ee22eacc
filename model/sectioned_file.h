#pragma once
// The player's record files (statistics, hi-scores, overall score, single-game values) are plain
// text files of sections: a header line "[name]" followed by key=value lines (readers also accept
// "key =value"), lines ended by CR LF. Owners write their values with fixed widths, so one value
// can be replaced without moving anything else.
//
// Headers are recognised only at the start of a line: player names are keys and values in these
// files, and a name such as "[0017]" must never be taken for a section. Every change is written as
// a whole new file through a temporary file beside it and renamed over the old one, so a failed
// write leaves the old file as it was. A file that is missing reads as empty; one that exists but
// cannot be read is reported with "Cannot open file " and its name.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace model {

using SectionList = std::vector<std::string>;

// The 0-based byte offset of the header "[name]" (`text` is the whole header) at a line start;
// false when the file is missing or holds no such line.
bool fnSectionFind(std::string_view file, std::string_view text, long long& offset);

// The 1-based position of a line of `text` that begins with `start`, 0 when none: the line after
// the first CR LF + start, else 1 when the text itself begins with start.
int fnLinePos(std::string_view text, std::string_view start);
// fnLinePos of key + "=", else of key + " =".
int fnKeyLinePos(std::string_view sectionText, std::string_view key);

// The key's value in the section without trailing blanks; `value` is `def` and the result false
// when the file, the section or the key is missing.
bool fnSectionReadValue(std::string_view file, std::string_view section, std::string& value,
                        std::string_view def, std::string_view key);
// The values of several keys of one section, untrimmed; a key not found keeps its default. True
// only when every key was found.
bool fnSectionReadKeys(std::string_view file, std::string_view section, const SectionList& keys,
                       SectionList& values, const SectionList& defaults);
// The names of every section, in file order (empty for a missing file).
void fnSectionList(std::string_view file, SectionList& names);
// The keys of one section, in file order, without trailing blanks.
void fnSectionListKeys(std::string_view file, std::string_view section, SectionList& keys);

// Writes the section's values. When the section starts with exactly these keys holding values of
// these widths, only those bytes change; otherwise the given keys are updated (or added) and the
// section is rewritten, keeping its other keys. A missing section is appended.
bool fnSectionWriteKeys(std::string_view file, std::string_view section, const SectionList& keys,
                        const SectionList& values);
// Writes one value: over the stored one when it has the same width, else by rewriting the section;
// a new key is added to the section, a missing section is appended.
bool fnSectionWriteValue(std::string_view file, std::string_view section, std::string_view key,
                         std::string_view value);
// Replaces the section's body by key=value lines in list order followed by one empty line; the
// rest of the file is kept byte for byte. A missing section is appended instead. False, with a
// message and the old file untouched, when the new file cannot be written.
bool fnSectionRewrite(std::string_view file, std::string_view section, const SectionList& values,
                      const SectionList& keys);
// Appends CR LF, the header and the key=value lines at the end of the file (creating the file).
bool fnSectionAppend(std::string_view file, std::string_view section, const SectionList& values,
                     const SectionList& keys);
// True when it created the empty file; false when the file existed (or could not be created).
bool fnCreateEmptyFile(std::string_view file);

// Called after each line with the number of lines done so far, so that a dialog can show progress.
using LineProgress = std::function<void(int linesDone)>;
// In every line whose characters from the 1-based column on begin with `oldText`, those characters
// become `newText`; the lines are written back with CR LF. False, with the file unchanged, when it
// is missing or cannot be written.
bool fnReplaceColumnInLines(std::string_view file, int column, std::string_view oldText,
                            const LineProgress& progress, std::string_view newText);

}  // namespace model
