#include "table/table_preparation.h"

#include "model/game_model.h"
#include "model/rule_table.h"
#include "model/settings_record.h"
#include "model/text_helpers.h"
#include "table/card_metrics.h"
#include "table/card_size_check.h"
#include "table/fan_steps.h"
#include "table/pile_layout.h"
#include "table/table_host.h"

namespace table {

std::string fnLayoutCodeOf(int rowRule, int arrangementRule) {
  return std::to_string(rowRule).substr(0, 1) + model::fnZeroPad(arrangementRule, 3);
}

LayoutInputs fnLayoutTableInputs() {
  using model::rule;
  const TableHost& host = tableHost();
  LayoutInputs in;
  in.stockCode = fnLayoutCodeOf(rule(371), rule(370));
  in.stockCount = rule(381);
  in.foundationCode = fnLayoutCodeOf(rule(373), rule(372));
  in.foundationCount = rule(382);
  in.tableauCode = fnLayoutCodeOf(rule(375), rule(374));
  in.tableauCount = rule(383);
  in.reserveCode = fnLayoutCodeOf(rule(378), rule(377));
  in.reserveCount = rule(384);
  in.fifthCode = fnLayoutCodeOf(rule(380), rule(379));
  in.fifthCount = rule(385);
  in.playWidth = host.clientWidth() - (host.scrollBarVisible() ? host.scrollBarWidth() : 0);
  in.formHeight = host.formHeight();
  if (host.statusBarVisible()) {
    in.playHeight = host.statusBarTop();
    in.statusBarHeight = host.statusBarHeight();
  } else {
    in.playHeight = host.clientHeight() - 1;
    in.statusBarHeight = 0;
  }
  in.topOffset = host.toolBarBottom();
  return in;
}

void fnLayoutTable() { fnLayoutPiles(fnLayoutTableInputs()); }

namespace {

// The family whose single-row layouts keep wider gaps between their piles.
constexpr int kWideRowGapFamily = 98;

void setCommandsByRules() {
  using model::rule;
  TableHost& host = tableHost();
  host.enableAutoplayCommand(rule(20) != 0);
  host.setMenuItemEnabled(MenuItem::SuggestMove, rule(47) == 1);
  host.setMenuItemEnabled(MenuItem::Demo, rule(47) == 1);
  // Rule 23 = 1: the game can neither be saved nor taken back.
  const bool keepable = rule(23) != 1;
  host.enableSaveCommand(keepable);
  host.setMenuItemEnabled(MenuItem::Bookmark, keepable);
  host.setMenuItemEnabled(MenuItem::HoldAndExit, keepable);
  host.enableUndoRedoCommands(keepable);
}

}  // namespace

bool fnPrepareTable() {
  using namespace model;
  TMainGame& game = MainGame();
  fnClearRuleTable();
  // The load says what is wrong; a game whose rules did not load is not laid out.
  if (!fnLoadRuleTable()) {
    fnHideAllPiles();
    return false;
  }
  game.slot(Slot::RowGap) = rule(Rule::SpecialGameCode) == kWideRowGapFamily ? 15 : 2;
  game.slot(Slot::PanelX) = -1;
  game.LoadGameTexts(fnGetSettingInteger(Setting::GameId, 4, -1));

  const std::string letter = fnGetSetting(Setting::CardSize, 1);
  fnCheckCardSize();
  if (fnGetSetting(Setting::CardSize, 1) != letter || game.slot(Slot::LoadedFaceLayout) != rule(50)) {
    fnApplyCardSetSize();
    game.slot(Slot::LoadedFaceLayout) = static_cast<int16_t>(rule(50));
  }

  // The wider gaps only where a row of thirteen cards still fits the table with them (a chess
  // board's rows would otherwise run off a 1024 or 800 pixel wide table).
  if (game.slot(Slot::RowGap) > 2 && rule(Rule::TableauFanKind) == 9 && 13 * CardWidth() + 12 * game.slot(Slot::RowGap) + 30 > fnLayoutTableInputs().playWidth)
    game.slot(Slot::RowGap) = 2;

  fnHideAllPiles();
  setCommandsByRules();
  fnSetFanSteps();
  fnLayoutTable();
  return true;
}

}  // namespace table
