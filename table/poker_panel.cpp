#include "table/poker_panel.h"

#include <QImage>

#include "model/game_model.h"
#include "table/card_metrics.h"
#include "table/highlights.h"
#include "table/labels.h"
#include "table/library_pictures.h"
#include "table/pile_geometry.h"
#include "table/table_host.h"

namespace table {
namespace {

constexpr int kTextLeft = 7;
constexpr int kRightMargin = 10;
constexpr int kLine1 = 5;
constexpr int kLine2 = 21;
constexpr int kLine3 = 41;

// One piece of text on the panel; the rest of the line is cleared so shorter text replaces longer.
void writePiece(int x, int y, const std::string& text, bool bold, int lineEnd) {
  fillLabelWhite(QRect(QPoint(x, y), QPoint(lineEnd - 1, y + labelTextHeight(bold))));
  fnDrawLabelText(x, y, text, bold);
}

}  // namespace

void fnDrawPokerPanel(Surface& canvas) {
  QImage picture;
  if (!fnLoadLibraryBitmap(picture, "Panel_pk")) return;
  model::TMainGame& game = model::MainGame();
  const int left = game.slot(model::Slot::StockXCopy + 1) - (picture.width() - CardWidth()) / 2;
  // Under the waste, clear of the stock above it and of the card waiting there to be placed.
  const int top = pileWindowY(Group::Stock, 1) + CardHeight() + 10;
  canvas.drawImage(QPoint(left, top), picture);
  if (&canvas != &TableBitmap() && !TableBitmap().isNull()) TableBitmap().drawImage(QPoint(left, top), picture);
  if (&canvas != &WindowSurface() && !WindowSurface().isNull()) WindowSurface().drawImage(QPoint(left, top), picture);
  game.slot(model::Slot::PanelX) = static_cast<int16_t>(left);
  game.slot(model::Slot::PanelY) = static_cast<int16_t>(top);
  game.slot(model::Slot::PanelTableY) = static_cast<int16_t>(top + tableHost().scrollBarPosition());
  game.slot(model::Slot::PanelWidth) = static_cast<int16_t>(picture.width());
}

void fnWritePokerPanel(const std::optional<std::string>& line1, const std::optional<std::string>& line2,
                       const std::string& value3, const std::string& label3) {
  const model::TMainGame& game = model::MainGame();
  const int left = game.slot(model::Slot::PanelX);
  if (left < 0 || game.slot(model::Slot::PanelWidth) <= 0) return;
  const int top = game.slot(model::Slot::PanelY);
  const int x = left + kTextLeft;
  const int lineEnd = left + game.slot(model::Slot::PanelWidth) - kRightMargin;
  if (line1) writePiece(x, top + kLine1, *line1, true, lineEnd);
  if (line2) writePiece(x, top + kLine2, *line2, false, lineEnd);
  writePiece(x, top + kLine3, label3, true, lineEnd);
  writePiece(x + fnLabelTextWidth(label3, true), top + kLine3, value3, false, lineEnd);
}

void fnFlashPokerHand(const std::array<int, 5>& tableauIndexes) {
  for (const int i : tableauIndexes) {
    const QRect rect(pileWindowX(Group::Tableau, i), pileWindowY(Group::Tableau, i), CardWidth(), CardHeight());
    for (Surface* s : {&WindowSurface(), &TableBitmap()})
      if (!s->isNull()) fnInvertCardRect(*s, true, rect);
  }
}

}  // namespace table
