#pragma once
// The random appearance: at the start of a game (and at program start when random backgrounds are
// on) the background, the card back and the card set are drawn at random from the items the
// player has marked. The marks live in "Rnd_cfg.dat" in the data folder, one INI section per kind
// ([Cards], [Decks], [Backgrounds]), one line per item: key = caption, value = mark ("y"
// included, "n" excluded), size letter (cards only, else a blank) and number. "Rnd_read.dat"
// beside it says the file is up to date with the item lists.
#include <string>
#include <utility>
#include <vector>
#include <string_view>

#include "table/appearance_items.h"

namespace table {

std::string fnRandomConfigPath();
// The section name of a kind: "Cards", "Decks", "Backgrounds".
std::string_view fnRandomSection(AppearanceKind kind);

// Rewrites the three sections from the current item lists, keeping each item's stored mark (an
// item without one is included), then creates "Rnd_read.dat". False when the file cannot be written.
bool fnWriteRandomConfig();
// The stored mark of an item (included when it has none).
bool fnRandomItemIncluded(AppearanceKind kind, std::string_view caption);
// Marks one item in or out; the file is rewritten first when it is missing.
bool fnSetRandomItemIncluded(AppearanceKind kind, std::string_view caption, bool included);
// Marks many items of a kind at once, writing the file once.
bool fnSetRandomItemsIncluded(AppearanceKind kind, const std::vector<std::pair<std::string, bool>>& marks);

// The size letter stored for a card-set item of the given group and caption.
char fnRandomCardSizeLetter(const AppearanceItem& item);

// The draw: for each of random backgrounds (152), random cards (187) and random decks (188) that is
// on, one marked item is chosen (platform::random) and applied; the background is then painted.
void fnApplyRandomAppearance();

}  // namespace table
