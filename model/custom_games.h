#pragma once
// The player's customized games in "GAM_CUST.DAT" (data folder): a header line, then records of
// 30 lines each (id + name + base id; the rule string; 28 empty lines). The lookups are methods of
// TMainGame (game_model.h); this header holds the rest.
#include <string>
#include <string_view>

namespace model {

inline constexpr std::string_view kCustomGamesFileName = "GAM_CUST.DAT";
inline constexpr std::string_view kCustomGamesHeader = "[R-0301]";
inline constexpr int kCustomRecordLines = 30;
inline constexpr int kLastCustomGameId = 9999;
inline constexpr int kCustomNameWidth = 50;
inline constexpr int kCustomRuleStringLength = 17;

// Which rule groups the rules wizard may change for a game (a customized game answers for its
// base game); a customized game's rule string changes only these groups.
struct CustomizableRules {
  bool stockTurn = false;
  bool redeals = false;
  bool spaces = false;
  bool tableauDirection = false;
  bool tableauSuit = false;
  bool foundationDirection = false;
  bool foundationSuit = false;
  bool operator==(const CustomizableRules&) const = default;
};

std::string fnCustomGamesFilePath();

CustomizableRules fnCustomizableRules(int gameId);
// Applies the permitted groups of a rule string to the RuleTable. A direction is applied only
// together with its building group, as the wizard offers them.
void fnApplyCustomRuleString(std::string_view ruleString, const CustomizableRules& permitted);
// The rule string of the wizard's codes: cards per turn, redeals (-1 unlimited, 0 none, n + 1 for
// n redeals), spaces (0 not offered, 1 king, 2 any, 3 none), tableau direction (0 up, 1 down,
// 2 both), tableau building (0 suit, 1 alternating, 2 regardless, 3 colour, 4 any but own), and
// the foundation direction and building.
std::string fnMakeCustomRuleString(int cardsPerTurn, int redeals, int spaces, int tableauDirection,
                                   int tableauBuilding, int foundationDirection, int foundationBuilding);

// The lowest id from 8000 up that no record uses; -1 when all 2,000 are taken.
int fnNextCustomGameId();
// Appends a new customized game and returns its id. Refuses, with a message and -1, a name
// shorter than 3 characters, one that holds control characters, brackets or a character file names
// cannot hold, one that a game already has (compared as stored: cut to 50 and trimmed), and a
// full file.
int fnAddCustomGame(std::string_view name, int baseId, std::string_view ruleString);
// Asks the player, then removes the game's record, its favourites and autoplay entries, and has
// its statistics and hi-scores cleared. Mode 1 is the game chooser, any other the rules wizard.
// False when the player says No (or the file could not be written).
bool fnDeleteCustomGame(int id, int mode, std::string_view name);

}  // namespace model
