#pragma once
// The players list ([Users]) and the counters of multi-player mode ([Multi_Player_Mode]) in the
// preferences file: what the players dialogs write and the game over adds to.
#include <string>
#include <string_view>
#include <vector>

namespace records {

inline constexpr int kMaxPlayers = 20;
inline constexpr int kMultiPlayers = 3;

// Writes [Users] User001 .. User020: the names in their sorted order, then empty values.
bool fnSaveUsers(std::vector<std::string> names);

// The position (1..3) of the first of Player_1 .. Player_3 equal to the name; 0 for none or an
// empty name.
int fnMultiPlayerPosition(std::string_view player);

struct MultiPlayerResult {
  long long score = 0;
  int played = 0;
  int won = 0;
  long long seconds = 0;
  std::string timeText;  // h:mm:ss with two hour digits
};

// Adds one game to the counters of the player's position; nothing for a player not in the mode.
void fnAddMultiPlayerResult(std::string_view player, bool won, int score, int seconds);
// The counters of the player's position (missing ones read 0); "RMPS - Player not found" and
// false for a player not in the mode.
bool fnReadMultiPlayerResult(std::string_view player, MultiPlayerResult& result);
// All twelve counters := 0.
void fnResetMultiPlayerCounters();
// A renamed player keeps his place in multi-player mode.
void fnRenameMultiPlayer(std::string_view oldName, std::string_view newName);

}  // namespace records
