#include "table/pile_layout.h"

#include "model/game_model.h"
#include "model/table_geometry.h"
#include "table/arrangements.h"
#include "table/generic_placements.h"
#include "table/table_host.h"


namespace table {

namespace {

// The reserve check may start the layout once more with the tableau moved right; a second pass
// gives the same overlap again with every tableau code but 002, so it is never checked twice.
constexpr int kMaxPasses = 2;

int16_t i16(int value) { return static_cast<int16_t>(value); }

// True when the last reserve of arrangement 005 lies within 85 pixels beside a tableau pile; the
// tableau row of code 002 then starts right of that reserve.
bool reservesCoverTableau(LayoutContext& c) {
  c.ReserveShiftX = 0;
  if (c.reserve.arrangement != 5 || c.R <= 0) return false;
  const int rx = pileX(Group::Reserve, c.R - 1);
  const int ry = pileY(Group::Reserve, c.R - 1);
  for (int i = 0; i < kTableauPiles; ++i) {
    const int tx = pileX(Group::Tableau, i);
    const int ty = pileY(Group::Tableau, i);
    if (model::fnRectsOverlap(i16(rx), i16(ry), i16(rx + c.W), i16(ry + c.H), i16(tx - 85), i16(ty),
                              i16(tx + c.W + 85), i16(ty + c.H))) {
      const int shift = rx + c.W + 86;
      c.ReserveShiftX = shift > 0 ? shift : c.LeftMargin;
      return true;
    }
  }
  return false;
}

void writePositionCopies() {
  model::TMainGame& game = model::MainGame();
  const int scroll = tableHost().scrollBarPosition();
  for (int i = 0; i < kStockPiles; ++i) {
    game.slot(model::Slot::StockXCopy + i) = i16(game.GetStockX(i));
    game.slot(model::Slot::StockYCopy + i) = i16(game.GetStockY(i));
    game.slot(model::Slot::StockYScrolledCopy + i) = i16(game.GetStockY(i) - scroll);
  }
  for (int j = 0; j < kFoundationPiles; ++j) {
    game.slot(model::Slot::FoundationXCopy + j) = i16(game.GetFoundationX(j));
    game.slot(model::Slot::FoundationYCopy + j) = i16(game.GetFoundationY(j));
    game.slot(model::Slot::FoundationYScrolledCopy + j) = i16(game.GetFoundationY(j) - scroll);
  }
  game.slot(model::Slot::ScrollOffset) = i16(scroll);
}

}  // namespace

int fnLayoutPiles(const LayoutInputs& inputs) {
  model::MainGame().slot(model::Slot::ScrollOffset) = 0;
  LayoutContext ctx;
  fnInitLayoutContext(ctx, inputs);

  const int code = ctx.tableau.arrangement;
  const ArrangementFn arrangement = findArrangement(code);

  int passes = 0;
  while (passes < kMaxPasses) {
    ++passes;
    // Every pass starts from hidden piles, so that a relayout after a resize places exactly what a
    // fresh layout would and nothing from an earlier size stays shown.
    fnHideAllPiles();
    fnComputePassValues(ctx);
    if (arrangement != nullptr) {
      arrangement(ctx);
      break;
    }
    placeGenericGroups(ctx, code);
    if (passes < kMaxPasses && reservesCoverTableau(ctx)) continue;
    if (pileY(Group::Stock, 1) == kHiddenStock) setPileY(Group::Stock, 1, pileY(Group::Stock, 0));
    break;
  }
  writePositionCopies();
  return passes;
}

}  // namespace table
