#pragma once
// Tests of the table drawing: the canvas fixture libraries (every card one flat colour), the
// virtual clock and a recording sound player, and a Klondike-like game laid out on a 1024 x 768
// window and dealt: a stock and waste over the first tableau piles, four foundations over the
// last ones, seven tableau piles of 1..7 cards fanned downwards with their top cards face up.
#include <QImage>
#include <QPainter>
#include <string>

#include "engine/deal.h"
#include "model/cards.h"
#include "model/game_model.h"
#include "model/settings_record.h"
#include "platform/core/clock.h"
#include "platform/core/sound.h"
#include "support/canvas_fixture.h"
#include "table/canvas.h"
#include "table/card_metrics.h"
#include "table/card_pictures.h"
#include "table/card_sets.h"
#include "table/drag_image.h"
#include "table/fan_steps.h"
#include "table/layout_context.h"
#include "table/pile_layout.h"
#include "table/table_overlays.h"

namespace testsupport {

class DrawingTest : public CanvasTest {
 protected:
  static constexpr QRgb kBack = qRgb(0, 0, 160);

  DrawingTest() {
    using namespace engine::DealRule;
    model::fnSetSetting(model::Setting::SpeedMoveCard, 2, "10");
    model::fnSetSetting(model::Setting::CardsShadowed, 1, "Y");
    model::fnSetSetting(model::Setting::IrregularPiles, 1, "N");
    model::fnSetSetting(model::Setting::SoundsEnabled, 1, "Y");
    model::fnSetSetting(149, 1, "Y");  // Sounds_Shuffle
    model::fnSetSetting(model::Setting::GameId, 4, "0000");
    setRule(DeckCards, 52);
    setRule(FoundationCount, 4);
    setRule(TableauCount, 7);
    setRule(StockCards, 24);
    setRule(StockFaceDown, 1);
    setRule(10, 1);  // the stock and the waste are used
    setRule(11, 1);
    setRule(TableauFanKind, 1);
    setRule(8, 0);  // the waste shows its faces
    setRule(16, -1);  // unlimited redeals
    setRule(17, 1);
    for (int k = 0; k < 7; ++k) {
      setRule(TableauCards + k, k + 1);
      setRule(TableauFaceUp + k, 1);
      setRule(TableauStart + k, 13);
    }
    for (int k = 0; k < 4; ++k) setRule(FoundationStart + k, 1);
    table::fnApplyCardSetSize();
    table::fnUpdateShadowOffset();
    host.fillScreen(1024, 768);
    table::WindowSurface().resize(1024, 768);
    table::TableBitmap().resize(1054, 798);
    paintBackground();
    table::fnSetFanSteps();
    layOut();
    deal("1234567");
    model::fnSetFlag(model::Flag::GameInProgress, 1);
  }
  ~DrawingTest() override {
    table::clearRedrawOverlays();
    table::resetDragState();
  }

  static void setRule(int index, int value) { model::RuleTable()[size_t(index)] = static_cast<int16_t>(value); }

  // A background with a different colour at every pixel row and column, so that a corner copied
  // from the wrong place shows.
  static void paintBackground() {
    QImage image(1054, 798, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(0, 96 + (x + y) % 64, 40 + (x * 3) % 50));
    table::BackgroundBitmap().assign(image);
    table::TableBitmap().assign(image);
  }

  void layOut() {
    table::LayoutInputs in;
    in.stockCode = "1004";
    in.stockCount = 2;
    in.foundationCode = "1007";
    in.foundationCount = 4;
    in.tableauCode = "2001";
    in.tableauCount = 7;
    in.reserveCode = in.fifthCode = "0000";
    in.playWidth = host.clientW;
    in.formHeight = host.formH;
    in.playHeight = host.clientH - 1;
    table::fnLayoutPiles(in);
  }

  static void deal(const std::string& number) {
    model::fnSetSetting(model::Setting::GameNumber, 15, number);
    model::PileLists().makeEmptyLines();
    engine::fnDealGame();
  }

  // The fixture colour of a card's face.
  static QRgb faceColour(int card) {
    return cardColour(1, model::fnCardSuit(card), model::fnCardRank(card)) & 0xFFFFFF;
  }
  static QRgb at(const table::Surface& s, int x, int y) { return s.pixel(x, y).value_or(0xDEADBEEF) & 0xFFFFFF; }

  platform::VirtualClock clock;
  platform::ScopedClock scopedClock{clock};
  platform::RecordingSoundBackend sounds;
  platform::ScopedSoundBackend scopedSounds{sounds};
};

}  // namespace testsupport
