#include "table/joker_labels.h"

#include <QRect>
#include <algorithm>
#include <string>

#include "model/cards.h"
#include "model/game_model.h"
#include "table/card_metrics.h"
#include "table/labels.h"
#include "table/pile_geometry.h"
#include "table/table_host.h"

namespace table {
namespace {

constexpr int kWidth = 59;
constexpr int kNoRank = 14;
constexpr int kCardWidth = 3;         // characters of a card in a pile text
constexpr int kShortFoundation = 14;  // after a King the joker is an Ace only on a shorter foundation

const std::string& foundation(int f) { return model::PileLists().foundations[static_cast<size_t>(f)]; }

std::string separatorBefore(const std::string& rank) {
  if (rank.size() == 2) return "=";
  if (rank == "Q") return "= ";
  return " = ";
}

}  // namespace

void fnDrawJokerLabel(int f, int y, int suit, int key, int rank) {
  const int x = pileWindowX(Group::Foundation, f) + CardWidth() / 2 - kWidth / 2;
  if (rank < 1 || rank > 13) {
    fnEraseLabel(QRect(x, y, kWidth, fnLabelLineHeight()));
    return;
  }
  model::MainGame().slot(model::Slot::JokerLabelCache) = static_cast<int16_t>(key);
  fnDrawLabelBox(x, y, x + kWidth, y + fnLabelLineHeight());
  const std::string label = model::fnRankLabel(rank);
  fnDrawLabelText(x + 2, y, std::string(labelsAt96Dpi() ? "Joker" : "J") + separatorBefore(label) + label);
  drawSuitPicture(x + 48, y + 2, suit);
  tableHost().updateMainWindows();
}

void fnDrawJokerLabels() {
  const int foundations = std::clamp(model::rule(model::Rule::FoundationCount), 0, model::kFoundationLines);
  int f = 0, at = -1;
  for (; f < foundations; ++f) {
    const std::string& pile = foundation(f);
    for (int g = 0; g < model::pileGroupCount(pile) && at < 0; ++g)
      if (model::fnIsJoker(model::pileCardAt(pile, g))) at = g;
    if (at >= 0) break;
  }
  // The key of the situation: the foundation and the joker's place in its text.
  const int key = f * 100 + (at < 0 ? 0 : at * kCardWidth + 1) + 100;
  int16_t& remembered = model::MainGame().slot(model::Slot::JokerLabelCache);
  if (key == remembered) return;

  const int y = pileWindowY(Group::Foundation, 0) - 20;
  for (int other = 0; other < foundations; ++other)
    if (other != f || at < 0) fnDrawJokerLabel(other, y, 0, key, kNoRank);
  if (at < 0) return;

  const std::string& pile = foundation(f);
  const int n = model::pileGroupCount(pile);
  int suit = model::fnCardSuit(model::pileCardAt(pile, 0));
  int rank = kNoRank;
  if (at == 0) {
    if (n > 1) {
      const int above = model::pileCardAt(pile, 1);
      rank = model::fnCardRank(above) - 1;
      suit = model::fnCardSuit(above);
    }
  } else {
    const int below = model::pileCardAt(pile, at - 1);
    rank = model::fnCardRank(below) + 1;
    if (model::fnCardRank(below) == 13) rank = n < kShortFoundation ? 1 : kNoRank;
  }
  if (rank == kNoRank) remembered = -1;
  fnDrawJokerLabel(f, y, suit, key, rank);
}

}  // namespace table
