#pragma once
// Loading a game's 520 rule values from the rule matrix of "GAMES.DAT" into the RuleTable, the
// save area of the start rules, and the readers that take rule values of any game straight from
// the file. Every call reads the file afresh; nothing is cached.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace model {

// A rule value that was not read.
inline constexpr int kRuleNotRead = -99;
inline constexpr int kStartRuleSaveCount = 56;

// Loads the rules of the current game (settings record 62/4); a customized game loads its base
// game's column and then the permitted groups of its rule string. Every entry is cleared first.
// False, with the table left cleared, when the game is not in the catalogue or the file cannot be
// read or holds a field that is not a number (that one is reported).
bool fnLoadRuleTable();
// Sets all 520 entries to 0.
void fnClearRuleTable();
// restore false copies the tableau start rules [135..174] and the foundation start rules [55..70]
// into the save area; restore true copies them back.
void fnSaveStartRules(bool restore);
std::array<int16_t, kStartRuleSaveCount>& StartRuleSaveArea();

// Up to nine rule values of a catalogue game; rows below 1 are not read and stay -99, as do all
// values of a game the catalogue does not hold.
std::array<int, 9> fnReadGameRules(int gameId, const std::array<int, 9>& rows);
// The same for any number of rows; false when the game is not in the catalogue or the file cannot
// be read (every value is then -99).
bool fnReadGameRuleRows(int gameId, const std::vector<int>& rows, std::vector<int>& values);
// One line per catalogue game, in catalogue order: its values of the two rows, each zero-padded
// to 10 characters.
void fnReadRuleColumns(int row1, int row2, std::vector<std::string>& list);

}  // namespace model
