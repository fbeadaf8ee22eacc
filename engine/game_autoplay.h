#pragma once
// The per-game Autoplay choice, kept in the [Autoplay] section of the preferences file when the
// player lets each game keep its own (Autoplay mode 2, MainGame slot 117): key "Games" holds one
// letter per catalogue game (the letter at position id + 1; "N" off, anything else or nothing on),
// key "Cust_" + the four-digit id one letter for a customized game (default "Y").
#include <string>
#include <string_view>

namespace engine {

inline constexpr std::string_view kAutoplaySection = "Autoplay";
inline constexpr int kPerGameAutoplayMode = 2;
inline constexpr int kAutoplayOffAtStartMode = 3;
inline constexpr int kFirstCustomGameId = 8000;

bool fnGameAutoplayEnabled(int gameId);
// The key of a customized game's letter in the [Autoplay] section.
std::string fnCustomAutoplayKey(int gameId);
// Switches the Autoplay command to the game's choice (mode 2 and the command enabled only);
// returns `value` unchanged.
bool fnApplyGameAutoplay(int gameId, bool value);
// Stores whether Autoplay is on now as the game's choice (mode 2 and the command enabled only).
void fnStoreGameAutoplay(int gameId);
// The "Games" string with the letter stored for the game: a string not longer than id + 1 is
// first filled up with "Y" and cut to exactly id + 10 letters.
std::string fnAutoplayGamesWith(std::string_view games, int gameId, char letter);

}  // namespace engine
