#include "model/program_strings.h"

#include <gtest/gtest.h>

#include "model/settings_record.h"
#include "support/model_fixture.h"

namespace {

using namespace model;
using ProgramStringsTest = testsupport::ModelTest;

TEST_F(ProgramStringsTest, TheWindowsNumberedTextsAreFoundAtTheLanguagesBase) {
  struct Case {
    int n;
    const char* text;
  };
  const Case cases[] = {
      {ProgramString::SaveGameTitle, "Save game"}, {ProgramString::OpenGameTitle, "Open game"},
      {ProgramString::AddPlayer, "Add a player"},  {ProgramString::EditPlayer, "Edit a player"},
      {ProgramString::ResultWon, "Won"},           {ProgramString::ResultLost, "Lost"},
      {ProgramString::ResultTotal, "Total"},       {ProgramString::LogDate, "Date"},
      {ProgramString::LogStart, "Start"},          {ProgramString::LogTime, "Time"},
      {ProgramString::LogGame, "Game"},            {ProgramString::LogWonLost, "W/L"},
      {ProgramString::LogScore, "Score"},          {ProgramString::LogPlayer, "Player"},
      {ProgramString::LogWon, "Won"},              {ProgramString::LogLost, "Lost"},
  };
  fnSetSetting(Setting::Language, 6, "20000");
  for (const Case& c : cases) {
    EXPECT_EQ(fnLanguageString(c.n), c.text) << c.n;
    EXPECT_EQ(fnLoadStr(20000 + c.n), c.text) << c.n;
  }
  // The autoplay question has a text of this program's own.
  EXPECT_FALSE(fnLanguageString(ProgramString::AutoplayQuestion).empty());
}

TEST_F(ProgramStringsTest, ABaseWithoutALanguageAndUnknownNumbersNeverGiveAnotherString) {
  // A language the program does not have falls back to the built-in one, even where base + n
  // happens to be the number of another built-in string (20100 + 1905 is 2005 "W/L").
  for (const char* base : {"10", "20100", "", "x"}) {
    fnSetSetting(Setting::Language, 6, base);
    EXPECT_EQ(fnLanguageString(ProgramString::ResultWon), "Won") << base;
  }
  EXPECT_EQ(fnLoadStr(1905), "");
  EXPECT_EQ(fnLoadStr(22006), "");  // a number between the log window's texts
  EXPECT_EQ(fnLoadStr(-1), "");
}

}  // namespace
