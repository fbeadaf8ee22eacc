#include "table/table_preparation.h"

#include "model/game_model.h"
#include "model/text_helpers.h"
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

}  // namespace table
