#pragma once
// Tests of the table's input cycle: a small table laid out by hand (stock and waste top left, four
// foundations in a row, four tableau piles fanned down by 20 pixels a face-up card and 8 a
// face-down one, two reserves on the right), a game in progress, the fake executor, a recording
// window, a recording notifier and simple building rules: foundations up in suit from the Ace,
// tableau down in alternate colours with a King on an empty pile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/drag_state.h"
#include "engine/engine_host.h"
#include "engine/play_services.h"
#include "engine/rule_services.h"
#include "model/cards.h"
#include "model/game_model.h"
#include "model/settings_record.h"
#include "model/snapshot.h"
#include "platform/core/recording_notifier.h"
#include "platform/core/sound.h"
#include "support/fake_play_services.h"
#include "support/model_fixture.h"
#include "support/input_recording_host.h"
#include "table/card_metrics.h"
#include "table/layout_context.h"

namespace testsupport {

class SimpleBuildingRules final : public engine::RuleServices {
 public:
  bool acceptAll = false;
  int questions = 0;

  bool canPlaceCardIn(const rules::RuleContext&, const rules::Placement& q) override {
    ++questions;
    if (acceptAll) return true;
    const int card = q.moving;
    if (card < 1 || card > 208) return false;
    if (q.toFoundation) {
      if (q.target <= 0) return model::fnCardRank(card) == 1;
      return model::fnCardSuit(q.target) == model::fnCardSuit(card) &&
             model::fnCardRank(q.target) + 1 == model::fnCardRank(card);
    }
    if (q.target <= 0) return model::fnCardRank(card) == 13;
    return model::fnIsRedCard(q.target) != model::fnIsRedCard(card) &&
           model::fnCardRank(q.target) == model::fnCardRank(card) + 1;
  }
};

class InputTableTest : public ModelTest {
 protected:
  static constexpr int kFoundationX = 300, kTopRowY = 10, kTableauY = 150, kReserveX = 700, kStep = 90;
  static constexpr int kUpStep = 20, kDownStep = 8;

  void SetUp() override {
    ModelTest::SetUp();
    table::resetCardMetrics();
    engine::resetDragState();
    for (const int position : {model::Setting::CardsAnimate, model::Setting::IrregularPiles,
                               model::Setting::CardsShadowed, model::Setting::SoundsEnabled})
      model::fnSetSetting(position, 1, "N");
    // The click preferences at their defaults.
    for (const int position : {247, 248, 249, 255}) model::fnSetSetting(position, 1, "Y");
    model::fnSetSetting(251, 1, "N");
    setRule(model::Rule::FoundationCount, 4);
    setRule(model::Rule::TableauCount, 4);
    setRule(model::Rule::ReserveCount, 2);
    setRule(3, 1);     // the tableau fans down
    setRule(14, -1);   // any face-up card picks up with the cards on it
    setRule(19, 1);    // foundation cards may come back
    setRule(34, 13);   // a foundation is full at 13 cards
    setRule(35, -1);   // no length limit on the tableau
    setRule(2, 0);     // no group rule
    model::TMainGame& game = model::MainGame();
    for (int i = 0; i < model::kFoundationLines; ++i) {
      game.SetFoundationX(i, i < 4 ? kFoundationX + kStep * i : table::kHiddenFoundation);
      game.SetFoundationY(i, i < 4 ? kTopRowY : table::kHiddenFoundation);
    }
    for (int i = 0; i < model::kTableauPositions; ++i) {
      model::TableauX()[static_cast<size_t>(i)] = static_cast<int16_t>(i < 4 ? 10 + kStep * i : table::kHiddenTableau);
      model::TableauY()[static_cast<size_t>(i)] = static_cast<int16_t>(i < 4 ? kTableauY : table::kHiddenTableau);
    }
    for (int r = 0; r < model::kReserveLines; ++r) {
      game.SetReserveX(r, r < 2 ? kReserveX : table::kHiddenReserve);
      game.SetReserveY(r, r < 2 ? kTableauY + 110 * r : table::kHiddenReserve);
    }
    game.SetStockX(0, 10);
    game.SetStockY(0, kTopRowY);
    game.SetStockX(1, 100);
    game.SetStockY(1, kTopRowY);
    game.SetStockX(2, table::kHiddenStock);
    game.SetStockY(2, table::kHiddenStock);
    game.slot(model::Slot::FanStepUpY) = kUpStep;
    game.slot(model::Slot::FanStepDownY) = kDownStep;
    game.slot(model::Slot::PassNumber) = 1;
    model::fnSetFlag(model::Flag::GameInProgress, 1);
  }

  void TearDown() override {
    engine::resetDragState();
    ModelTest::TearDown();
  }

  static void setRule(int index, int value) { model::RuleTable()[static_cast<size_t>(index)] = static_cast<int16_t>(value); }

  // A pile from its cards, bottom first; a negative code is that card face down.
  static std::string pileOf(const std::vector<int>& cards) {
    std::string text;
    for (const int c : cards) {
      const int card = c < 0 ? -c : c;
      text += model::fnCardText(card);
      if (card >= 1) model::fnSetFaceFlag(card, c < 0 ? "0" : "1");
    }
    return text;
  }
  static void setStock(const std::vector<int>& cards) { model::PileLists().stock[0] = pileOf(cards); }
  static void setWaste(const std::vector<int>& cards) { model::PileLists().stock[1] = pileOf(cards); }
  static void setFoundation(int i, const std::vector<int>& cards) {
    model::PileLists().foundations[static_cast<size_t>(i)] = pileOf(cards);
  }
  static void setTableau(int i, const std::vector<int>& cards) {
    model::PileLists().tableau[static_cast<size_t>(i)] = pileOf(cards);
  }
  static void setReserve(int i, const std::vector<int>& cards) {
    model::PileLists().reserves[static_cast<size_t>(i)] = pileOf(cards);
  }
  static const std::string& tableau(int i) { return model::PileLists().tableau[static_cast<size_t>(i)]; }
  static const std::string& foundation(int i) { return model::PileLists().foundations[static_cast<size_t>(i)]; }

  static model::StringList snapshot() {
    model::StringList lines;
    model::fnSnapshotPiles(lines);
    return lines;
  }

  // Window points: the top card of tableau pile i holding n cards all face up, and the places.
  static int tableauX(int i) { return 10 + kStep * i; }
  static int tableauTopY(int n) { return kTableauY + kUpStep * (n > 0 ? n - 1 : 0); }
  static int foundationX(int i) { return kFoundationX + kStep * i; }

  FakePlayServices services_;
  InputRecordingHost host_;
  SimpleBuildingRules rules_;
  platform::RecordingNotifier notifier_;
  platform::RecordingSoundBackend sounds_;
  engine::ScopedPlayServices servicesScope_{services_};
  engine::ScopedEngineHost hostScope_{host_};
  engine::ScopedRuleServices rulesScope_{rules_};
  platform::ScopedNotifier notifierScope_{notifier_};
  platform::ScopedSoundBackend soundScope_{sounds_};
};

}  // namespace testsupport
