#include "table/direction_labels.h"

#include <QRect>

#include "model/game_model.h"
#include "table/card_metrics.h"
#include "table/labels.h"
#include "table/pile_geometry.h"
#include "table/table_host.h"

namespace table {
namespace {

constexpr int kWideWidth = 59;
constexpr int kNarrowWidth = 30;

}  // namespace

void fnDrawDirectionLabels(const std::array<bool, kDirectionPiles>& ascending) {
  const bool narrow = CardWidth() < kWideWidth;
  const int width = narrow ? kNarrowWidth : kWideWidth;
  const int piles = model::rule(model::Rule::TableauCount);
  for (int k = 0; k < kDirectionPiles; ++k) {
    const int t = kFirstDirectionPile + k;
    if (t >= piles) break;
    const int left = pileWindowX(Group::Tableau, t) + (CardWidth() - width) / 2;
    const int top = pileWindowY(Group::Tableau, t) - 19;
    if (ascending[static_cast<size_t>(k)]) {
      fnDrawLabelBox(left, top, left + width, top + fnLabelLineHeight());
      fnDrawLabelText(left + 5, top + 1, narrow ? "Asc." : "Ascending");
    } else {
      fnEraseLabel(QRect(left, top, width, fnLabelLineHeight()));
    }
    tableHost().updateMainWindows();
  }
}

}  // namespace table
