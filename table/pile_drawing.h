#pragma once
// Drawing the cards of a pile one position at a time, optionally lifted at the deal's start point,
// turned and flown to their place, and the drawn thickness of the stock group and the foundations.
#include <string>
#include <string_view>

#include "table/canvas.h"

namespace table {

// Pile groups of fnDrawPileDepth.
inline constexpr int kDepthStockGroup = 0;
inline constexpr int kDepthFoundations = 5;

// Draws position g (0-based) of the pile named word + (pileIndex + 1) whose text is `text`: its card
// face or back where the pile geometry puts it; with `animate` the card is first shown at the start
// point (fromX, fromY), turned, lifted and flown there (ending on the TableBitmap), and with
// `restoreStart` the start point's corners are given back the background. Position 0 also finishes
// the bottom of the pile: the empty-place picture of an empty pile, background corners under a
// bottom card (at (baseX, baseY)).
void fnDrawPileCard(std::string_view word, const std::string& text, int pileKind, int pileIndex, int g, int fromX,
                    int fromY, int baseX, int baseY, bool animate, Surface& canvas, bool restoreStart,
                    bool silverCorners);

// The number of one-pixel layers that show a pile's thickness for a text of `length` characters:
// 0 for no card or one, 1 for two, cards / 7 + 1 from three, at most 15 (stock group) or 2
// (foundations).
int pileDepthLayers(int group, int length);
// Draws the thickness of a stock-group pile (group 0) or a foundation (group 5) and moves its live
// position up and left of its base position by the layers. Without `force` nothing happens while
// the live position already matches. Drawn on the canvas and, with `alsoOnTable`, on the TableBitmap.
void fnDrawPileDepth(Surface& canvas, int group, int pileIndex, int length, bool force, bool alsoOnTable);
// Draws the edges of a pile's thickness where the pile lies, wiping nothing around it: a pile drawn
// again where something was erased over it.
void fnDrawPileEdges(Surface& canvas, int group, int pileIndex, int length);

}  // namespace table
