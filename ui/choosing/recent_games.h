#pragma once
// The player's recent games and deal numbers in the preferences file: [Last Played Games] and
// [Game_Numbers], twenty values each under the keys Game001..Game020, the newest first.
#include <string_view>

namespace ui {

inline constexpr int kRecentCount = 20;

// The game goes first unless it already is among the last played games (the list then stays).
void fnAddLastPlayedGame(int gameId);
// The deal number goes first; its older places are taken out.
void fnAddRecentGameNumber(std::string_view number);

}  // namespace ui
