#pragma once
// Every record file is checked before it is read (record_formats.h). A file that fails is never
// read as "no records" and written over: it is set aside unchanged (name + ".corrupt-" + time),
// the player is told which file it was, where it went and why, and only then a fresh file is
// started. A file that is missing or cannot be read is not damaged: its reader reports it.
#include <string>
#include <string_view>

#include "records/record_formats.h"

namespace records {

// Checks the record file of that name in the data folder (once for as long as it does not change).
// True when it may be used: sound, missing, unreadable, or damaged and now replaced by a fresh one
// (`setAside` then says so). False only for a damaged file that could not be moved aside; nothing
// should be written to it then.
bool fnCheckRecordFile(std::string_view name, bool* setAside = nullptr);

// Checks every record file of the data folder.
void fnCheckRecordFiles();

// The box that tells the player a damaged file was set aside: what the file is, its path, the
// fault, where the file went, and what takes its place.
std::string fnSetAsideText(RecordKind kind, std::string_view path, std::string_view fault, std::string_view aside);

// The record files as a run finds them at its start: the temporary files of writes cut short by a
// crash are removed, old hi-score files upgraded, the records of a game the crash interrupted
// completed, and every record file checked.
void fnOpenRecordFiles();

// Removes what interrupted writes left in the data folder: a file named after one of the program's
// files followed by "." and six letters or digits (the temporary file of an atomic write). The
// number removed.
int fnRemoveLeftoverTemporaryFiles();

}  // namespace records
