#pragma once
// The item lists of the add-on package ("plus/b01.dat", "d01.dat", "c01.dat"): one line per item,
// its resource name, "=", its title, under "[group]" header lines.
#include <string>
#include <string_view>

namespace table {

// The resource name of the item with that title; empty when there is none. The kind ("backgrounds",
// "decks" or "cards", in any case) picks the list; another kind shows "File not found:".
void fnAddOnEntryName(std::string_view title, std::string_view kind, std::string& key);
// The title of the item with that resource name; empty when there is none.
void fnAddOnEntryValue(std::string_view key, std::string_view kind, std::string& title);
// A caption "Title (code)" as code + title ("Autumn (B012)" gives "B012Autumn").
void fnAddOnKeyFromCaption(std::string_view caption, std::string& key);

}  // namespace table
