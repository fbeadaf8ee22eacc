// The status bar's pile panels on the narrowest screen the program is played on: the longest
// texts any game makes them show (the kinds, rules, stock clicks and redeals the program words
// itself, and every game's own pile names and descriptions) are shown whole.
#include <gtest/gtest.h>

#include <QStatusBar>
#include <array>
#include <string>
#include <vector>

#include "model/game_catalogue.h"
#include "model/game_data_format.h"
#include "model/game_model.h"
#include "model/scramblers.h"
#include "model/settings_record.h"
#include "support/program_fixture.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/pile_info.h"

namespace {

using Panels = ui::PileInfoPanels;
using Texts = std::array<std::string, Panels::kPanels>;

// Every text each panel can show.
std::array<std::vector<std::string>, Panels::kPanels> candidates() {
  std::array<std::vector<std::string>, Panels::kPanels> texts;
  texts[0] = {"Stock", "Waste", "Tableau", "Foundation", "Reserve"};
  texts[1] = {"16", "20"};
  texts[2] = {"1 card", "104 cards", "312 cards"};
  for (int code = 0; code <= 4; ++code)
    for (int direction = -1; direction <= 2; ++direction) texts[3].push_back(ui::fnBuildRuleText(code, direction, -1));
  for (const char* click : {"Click to turn up 3 cards at a time to the waste", "Click to deal a new row of cards to the tableau",
                            "Click to deal a new row of cards to the reserve"})
    texts[3].push_back(click);
  texts[4] = {"Unlimited redeals", "No redeal", "99/99 redeals"};
  // The games' own texts: "nnnnKDnn" keys name a pile ("name,count"), the others describe one.
  model::TMainGame& game = model::MainGame();
  for (const std::string& line : game.GameCatalogue) {
    game.LoadGameTexts(model::fnCatalogueLineId(line));
    for (const std::string& text : game.GameTexts) {
      const size_t equals = text.find('=');
      if (equals == std::string::npos) continue;
      const std::string key = model::fnUnscrambleWithKey(std::string_view(text).substr(0, equals), model::kGameTextsKey);
      const std::string value = model::fnUnscrambleWithKey(std::string_view(text).substr(equals + 1), model::kGameTextsKey);
      if (key.size() > 5 && key[5] == 'D') texts[0].push_back(value.substr(0, value.find(',')));
      else texts[3].push_back(value);
    }
  }
  game.LoadGameTexts(model::fnGetSettingInteger(model::Setting::GameId, 4, -1));
  return texts;
}

class StatusBarTextsTest : public testsupport::ProgramRunTest {};

TEST_F(StatusBarTextsTest, TheLongestPileTextsOfEveryGameAreShownWhole) {
  ASSERT_TRUE(program) << "the program did not start";
  Panels* panels = window().pileInfoPanels();
  ASSERT_NE(panels, nullptr);
  ASSERT_TRUE(window().statusBar()->isVisible());
  ASSERT_LE(window().width(), 800) << "the narrowest screen";
  // The widest text of each panel, as the panel measures it.
  Texts longest;
  const auto all = candidates();
  for (int panel = 0; panel < Panels::kPanels; ++panel) {
    int widest = -1;
    for (const std::string& text : all[static_cast<size_t>(panel)]) {
      Texts one;
      one[static_cast<size_t>(panel)] = text;
      panels->setTexts(one);
      if (panels->textWidth(panel) > widest) {
        widest = panels->textWidth(panel);
        longest[static_cast<size_t>(panel)] = text;
      }
    }
  }
  panels->setTexts(longest);
  for (int panel = 0; panel < Panels::kPanels; ++panel)
    EXPECT_LE(panels->textWidth(panel), panels->textRoom(panel))
        << "panel " << panel << " cuts \"" << longest[static_cast<size_t>(panel)] << "\"";
}

}  // namespace
