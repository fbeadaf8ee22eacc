#pragma once
// Tests of the table's layout and geometry: a fresh model, "B" cards (71 x 96) with shadows, and a
// recording host whose window fills a 1024 x 768 screen.
#include <gtest/gtest.h>

#include <string>
#include <utility>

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
