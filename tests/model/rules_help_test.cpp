#include "model/rules_help.h"

#include <gtest/gtest.h>

#include "model/custom_games.h"
#include "model/game_catalogue.h"
#include "model/game_model.h"
#include "model/settings_record.h"
#include "support/model_files_fixture.h"

namespace {

using Topic = platform::RecordingHelpViewer::Topic;

// Rules whose three compared groups the wizard may customize (permissions [506..508] = 1).
std::array<int, model::kRuleCount> baseRules(int cardsPerTurn, int redeals, int firstCard) {
  std::array<int, model::kRuleCount> r{};
  r[10] = 1, r[11] = 1, r[381] = 2, r[382] = 4, r[383] = 7;
  for (int i = 0; i < 40; ++i) r[135 + i] = firstCard;
  r[16] = redeals, r[24] = cardsPerTurn;
  r[506] = r[507] = r[508] = 1;
  return r;
}

class RulesHelpTest : public testsupport::ModelFilesTest {
 protected:
  RulesHelpTest() {
    tools::GamesDat data;
    const struct {
      const char* name;
      int cardsPerTurn, redeals, firstCard;
    } games[] = {{"Klondike", 1, 3, 13}, {"Canfield", 3, -1, -1}, {"Golf", 1, 0, 0}, {"Yukon", 1, 1, 91}};
    for (int id = 0; id < 4; ++id) {
      tools::CatalogueGame g;
      g.type = 5;
      g.id = id;
      g.name = games[id].name;
      g.rules = baseRules(games[id].cardsPerTurn, games[id].redeals, games[id].firstCard);
      data.games.push_back(g);
    }
    data.games[2].rules[506] = data.games[2].rules[507] = data.games[2].rules[508] = 0;  // Golf: nothing to customize
    installGamesDat(data);
  }
  int addCustom(const std::string& name, int base, const std::string& ruleString) {
    const int id = model::fnAddCustomGame(name, base, ruleString);
    EXPECT_GE(id, model::kFirstCustomGameId) << name;
    return id;
  }
  void makeCurrent(int id, const std::string& name) {
    model::fnSetSetting(model::Setting::GameId, 4, std::to_string(id));
    model::fnSetSetting(model::Setting::GameName, 50, name);
  }

  platform::RecordingHelpViewer viewer;
  platform::ScopedHelpViewer scopedViewer{viewer};
};

TEST_F(RulesHelpTest, CatalogueGamesOpenTheirRulesTopic) {
  model::fnShowGameRules(17, "");
  makeCurrent(2, "Golf");
  model::fnShowGameRules(-1, "");
  makeCurrent(-1, "");
  model::fnShowGameRules(-1, "");  // no current game: nothing to show
  EXPECT_EQ(viewer.topics, (std::vector<Topic>{{"rules", 3017}, {"rules", 3002}}));
  EXPECT_TRUE(viewer.customPages.empty());
  EXPECT_TRUE(notes.entries.empty());
}

TEST_F(RulesHelpTest, CurrentCustomizedGameOpensItsOwnWindowBesideItsBaseGame) {
  // Unlimited redeals and any card in spaces, over Klondike whose [16] = 3 means two redeals.
  const int id = addCustom("My Klondike", 0, model::fnMakeCustomRuleString(3, -1, 2, 0, 0, 0, 0));
  makeCurrent(id, "My Klondike");
  model::fnShowGameRules(-1, "");
  ASSERT_EQ(viewer.customPages.size(), 1u);
  platform::CustomRulesPage expected;
  expected.caption = "Help [My Klondike]";
  expected.gameFrom = "Klondike";
  expected.gameFromRules = "Klondike rules";
  expected.customName = "My Klondike";
  expected.baseName = "Klondike";
  expected.cardsPerTurn = {"3", "1"};
  expected.redeals = {"Unlimited", "2"};
  expected.tableauSpaces = {"Any card", "King only"};
  expected.baseTopic = 3000;
  EXPECT_EQ(viewer.customPages[0], expected);
  EXPECT_TRUE(viewer.topics.empty());
  EXPECT_EQ(notes.busyDepth, 0);
}

TEST_F(RulesHelpTest, PanelsShowEachRedealAndSpaceCodeInWords) {
  struct Row {
    int base;
    int redeals;
    int spaces;
    std::array<std::string, 2> redealTexts;
    std::array<std::string, 2> spaceTexts;
  } rows[] = {
      {0, 0, 1, {"0", "2"}, {"King only", "King only"}},
      {1, 1, 3, {"0", "Unlimited"}, {"None", "Any card"}},
      {1, 5, 2, {"4", "Unlimited"}, {"Any card", "Any card"}},
      {3, 4, 0, {"3", "0"}, {"", "King only"}},  // base [16] = 1: no redeal; [135] = 91; code 0 leaves the panel
      {2, 4, 1, {"-", "-"}, {"-", "-"}},          // Golf lets nothing be customized
  };
  int n = 0;
  for (const Row& row : rows) {
    const std::string name = "Variant " + std::to_string(++n);
    const int id = addCustom(name, row.base, model::fnMakeCustomRuleString(1, row.redeals, row.spaces, 0, 0, 0, 0));
    const platform::CustomRulesPage page = model::fnCustomRulesPage(id, name);
    EXPECT_EQ(page.redeals, row.redealTexts) << name;
    EXPECT_EQ(page.tableauSpaces, row.spaceTexts) << name;
  }
  // A name given by the caller titles the window, without its trailing blanks.
  const int id = addCustom("Named", 1, model::fnMakeCustomRuleString(1, 0, 1, 0, 0, 0, 0));
  model::fnShowGameRules(id, "Named   ");
  ASSERT_EQ(viewer.customPages.size(), 1u);
  EXPECT_EQ(viewer.customPages[0].caption, "Help [Named]");
  EXPECT_EQ(viewer.customPages[0].cardsPerTurn, (std::array<std::string, 2>{"1", "3"}));
  EXPECT_EQ(viewer.customPages[0].baseTopic, 3001);
}

TEST_F(RulesHelpTest, CustomizedGameWithoutARecordShowsNoBaseValues) {
  const platform::CustomRulesPage page = model::fnCustomRulesPage(8123, "Gone");
  EXPECT_EQ(page.gameFrom, "");
  EXPECT_EQ(page.cardsPerTurn, (std::array<std::string, 2>{"-", "-"}));
  EXPECT_EQ(page.redeals, (std::array<std::string, 2>{"-", "-"}));
}

}  // namespace
