#include "model/program_strings.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "model/settings_record.h"

namespace model {
namespace {

struct NumberedString {
  int n;  // the number without the language base
  std::string_view text;
};

// The built-in language, in number order.
constexpr NumberedString kStrings[] = {
    {ProgramString::SaveGameTitle, "Save game"},
    {ProgramString::OpenGameTitle, "Open game"},
    {ProgramString::AddPlayer, "Add a player"},
    {ProgramString::EditPlayer, "Edit a player"},
    {ProgramString::ResultWon, "Won"},
    {ProgramString::ResultLost, "Lost"},
    {ProgramString::ResultTotal, "Total"},
    {ProgramString::LogDate, "Date"},
    {ProgramString::LogStart, "Start"},
    {ProgramString::LogTime, "Time"},
    {ProgramString::LogGame, "Game"},
    {ProgramString::LogWonLost, "W/L"},
    {ProgramString::LogScore, "Score"},
    {ProgramString::LogPlayer, "Player"},
    {ProgramString::LogWon, "Won"},
    {ProgramString::LogLost, "Lost"},
    {ProgramString::AutoplayQuestion, "Move every card that can go to the foundations now?"},
};

std::string_view builtIn(int n) {
  const auto found = std::lower_bound(std::begin(kStrings), std::end(kStrings), n,
                                      [](const NumberedString& row, int wanted) { return row.n < wanted; });
  return found != std::end(kStrings) && found->n == n ? found->text : std::string_view();
}

}  // namespace

std::string fnLoadStr(int number) { return std::string(builtIn(number - kBaseLanguage)); }

std::string fnLanguageString(int n) {
  // The built-in language is the only one: any other base is one the program does not have.
  const int base = fnGetSettingInteger(Setting::Language, 6, kBaseLanguage);
  return fnLoadStr((base == kBaseLanguage ? base : kBaseLanguage) + n);
}

}  // namespace model
