#include "model/rules_help.h"

#include <string>

#include "model/custom_games.h"
#include "model/game_catalogue.h"
#include "model/game_model.h"
#include "model/rule_table.h"
#include "model/settings_record.h"
#include "model/text_helpers.h"
#include "platform/core/notifier.h"

namespace model {
namespace {

constexpr int kCardsPerTurnRule = 24;
constexpr int kRedealsRule = 16;
constexpr int kTableauFirstCardRule = 135;

// Redeals are stored one above their count, with -1 for unlimited and 0 for none.
std::string redealsText(int value) {
  if (value == -1) return "Unlimited";
  return std::to_string(value == 0 ? 0 : value - 1);
}

// The wizard's code for the tableau spaces.
std::string customSpacesText(char code, const std::string& unchanged) {
  switch (code) {
    case '1': return "King only";
    case '2': return "Any card";
    case '3': return "None";
    default: return unchanged;
  }
}

// The base game's first card of an empty tableau pile.
std::string baseSpacesText(int value, const std::string& unchanged) {
  if (value == 13 || value == 91) return "King only";
  if (value == -1) return "Any card";
  if (value == 0) return "None";
  return unchanged;
}

int numberIn(std::string_view ruleString, size_t from, size_t count) {
  int value = 0;
  if (ruleString.size() >= from + count) parseDecimal(ruleString.substr(from, count), value);
  return value;
}

}  // namespace

platform::CustomRulesPage fnCustomRulesPage(int id, std::string_view name) {
  platform::CustomRulesPage page;
  const CustomizableRules permitted = fnCustomizableRules(id);
  int baseId = -1;
  std::string ruleString;
  MainGame().ReadCustomGame(id, baseId, ruleString);
  const std::array<int, 9> base = fnReadGameRules(baseId, {kCardsPerTurnRule, kRedealsRule, kTableauFirstCardRule});
  // A base game that could not be read has no values to show.
  const auto known = [](int value) { return value != kRuleNotRead; };

  page.gameFrom = MainGame().GameNameOf(baseId);
  page.gameFromRules = page.gameFrom + " rules";
  page.baseName = page.gameFrom;
  page.customName = fnTrimRight(name);
  page.caption = "Help [" + page.customName + "]";
  page.baseTopic = platform::kRulesTopicBase + baseId;

  page.cardsPerTurn = {"-", "-"};
  if (permitted.stockTurn)
    page.cardsPerTurn = {std::to_string(numberIn(ruleString, 0, 3)), known(base[0]) ? std::to_string(base[0]) : "-"};
  page.redeals = {"-", "-"};
  if (permitted.redeals)
    page.redeals = {redealsText(numberIn(ruleString, 3, 3)), known(base[1]) ? redealsText(base[1]) : "-"};
  page.tableauSpaces = {"-", "-"};
  if (permitted.spaces) {
    page.tableauSpaces = {"", ""};
    page.tableauSpaces[0] = customSpacesText(ruleString.size() > 6 ? ruleString[6] : ' ', "");
    page.tableauSpaces[1] = baseSpacesText(base[2], "");
  }
  return page;
}

void fnShowGameRules(int id, std::string_view name) {
  std::string title(name);
  if (id == -1) {
    id = fnGetSettingInteger(Setting::GameId, 4, -1);
    if (title.empty()) title = fnGetSetting(Setting::GameName, 50);
  }
  if (id < 0) return;  // no game in play: no rules to show
  if (id < kFirstCustomGameId) {
    platform::helpViewer().showTopic(platform::kRulesHelpWindow, platform::kRulesTopicBase + id);
    return;
  }
  platform::CustomRulesPage page;
  {
    const platform::BusyCursor busy;
    if (title.empty()) MainGame().CustomGameNameOf(id, title);
    page = fnCustomRulesPage(id, title);
  }
  platform::helpViewer().showCustomRules(page);
}

}  // namespace model
