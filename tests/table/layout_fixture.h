#pragma once
// Tests of the table's layout and geometry: a fresh model, "B" cards (71 x 96) with shadows, and a
// recording host whose window fills a 1024 x 768 screen.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "model/cards.h"
#include "model/game_model.h"
#include "model/settings_record.h"
#include "support/model_fixture.h"
#include "support/recording_table_host.h"
#include "table/card_metrics.h"
#include "table/layout_context.h"

namespace testsupport {

class LayoutTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    table::resetCardMetrics();
    model::fnSetSetting(model::Setting::CardSize, 1, "B");
    model::fnSetSetting(model::Setting::IrregularPiles, 1, "N");
    table::fnHideAllPiles();
  }
  void TearDown() override {
    table::resetCardMetrics();
    ModelTest::TearDown();
  }

  static void setRule(int index, int value) { model::RuleTable()[static_cast<size_t>(index)] = static_cast<int16_t>(value); }

  // Unscrolled position of a pile.
  static std::pair<int, int> at(table::Group group, int index) {
    return {table::pileX(group, index), table::pileY(group, index)};
  }

  RecordingTableHost host;
  table::ScopedTableHost scopedHost{host};
};

}  // namespace testsupport

namespace testsupport {

// The layout inputs of a game on the host's window, as the table preparation gathers them.
inline table::LayoutInputs layoutInputs(const RecordingTableHost& host, std::string stockCode, int stockCount,
                                        std::string foundationCode, int foundationCount, std::string tableauCode,
                                        int tableauCount, std::string reserveCode = "0000", int reserveCount = 0,
                                        std::string fifthCode = "0000", int fifthCount = 0) {
  table::LayoutInputs in;
  in.stockCode = std::move(stockCode);
  in.stockCount = stockCount;
  in.foundationCode = std::move(foundationCode);
  in.foundationCount = foundationCount;
  in.tableauCode = std::move(tableauCode);
  in.tableauCount = tableauCount;
  in.reserveCode = std::move(reserveCode);
  in.reserveCount = reserveCount;
  in.fifthCode = std::move(fifthCode);
  in.fifthCount = fifthCount;
  in.playWidth = host.clientW - (host.scrollBar ? host.scrollBarW : 0);
  in.formHeight = host.formH;
  in.playHeight = host.statusBar ? host.statusTop : host.clientH - 1;
  in.statusBarHeight = host.statusBar ? host.statusH : 0;
  in.topOffset = host.toolBar;
  return in;
}

}  // namespace testsupport

namespace testsupport {

// Piles laid by hand at fixed places with the "B" fan steps: face-up step 18 down and 12 right,
// face-down step 4, spread gap 6, reserve step 3, narrow step 7, row steps 12 and 8, row gap 2.
class GeometryTest : public LayoutTest {
 protected:
  void SetUp() override {
    LayoutTest::SetUp();
    model::TMainGame& game = model::MainGame();
    using namespace model::Slot;
    game.slot(FanStepUpY) = 18;
    game.slot(FanStepDownY) = 4;
    game.slot(FanStepUpX) = 12;
    game.slot(FanStepDownX) = 4;
    game.slot(FanStepRowX) = 6;
    game.slot(FanStepRowY) = 3;
    game.slot(NarrowStepX) = 7;
    game.slot(NarrowStepDownX) = 7;
    game.slot(RowStepX) = 12;
    game.slot(RowStepY) = 8;
    game.slot(RowGap) = 2;
  }

  // Lays tableau pile i (0-based) at (x, y) with the given cards, bottom first; a negative code
  // is that card face down, 0 a hole.
  static void layTableau(int i, int x, int y, std::initializer_list<int> cards) {
    model::TableauX()[static_cast<size_t>(i)] = static_cast<int16_t>(x);
    model::TableauY()[static_cast<size_t>(i)] = static_cast<int16_t>(y);
    model::PileLists().tableau[static_cast<size_t>(i)] = pileOf(cards);
  }
  static void layPile(table::Group group, int i, int x, int y, std::initializer_list<int> cards) {
    if (group == table::Group::Tableau) return layTableau(i, x, y, cards);
    table::setPile(group, i, x, y);
    model::StringList& list = group == table::Group::Stock        ? model::PileLists().stock
                              : group == table::Group::Foundation ? model::PileLists().foundations
                                                                  : model::PileLists().reserves;
    list[static_cast<size_t>(i)] = pileOf(cards);
  }
  static std::string pileOf(std::initializer_list<int> cards) {
    std::string text;
    for (int c : cards) {
      const int card = c < 0 ? -c : c;
      if (card > 0) model::fnSetFaceFlag(card, c < 0 ? "0" : "1");
      text += model::fnCardText(card);
    }
    return text;
  }
};

}  // namespace testsupport
