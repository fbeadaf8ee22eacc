#pragma once
// The program's strings by number. A window that labels a control "by number" shows string
// base + n, the base being the Language setting (settings record 68/6, 20000 unless the player
// changed it). One language is built in, at base 20000; every window takes its numbered texts
// from here.
#include <string>

namespace model {

inline constexpr int kBaseLanguage = 20000;

// The numbers (n, without the base) the windows use.
namespace ProgramString {
inline constexpr int SaveGameTitle = 1601;
inline constexpr int OpenGameTitle = 1602;
inline constexpr int AddPlayer = 1803;
inline constexpr int EditPlayer = 1804;
inline constexpr int ResultWon = 1905;
inline constexpr int ResultLost = 1906;
inline constexpr int ResultTotal = 1907;
inline constexpr int LogDate = 2001;
inline constexpr int LogStart = 2002;
inline constexpr int LogTime = 2003;
inline constexpr int LogGame = 2004;
inline constexpr int LogWonLost = 2005;
inline constexpr int LogScore = 2007;
inline constexpr int LogPlayer = 2008;
inline constexpr int LogWon = 2009;
inline constexpr int LogLost = 2010;
inline constexpr int AutoplayQuestion = 9005;
}  // namespace ProgramString

// The string of that whole number ("LoadStr"); empty when the program has none.
std::string fnLoadStr(int number);
// String base + n of the player's language. A base whose language the program does not have
// gives the built-in language's string n, so that no label goes blank.
std::string fnLanguageString(int n);

}  // namespace model
