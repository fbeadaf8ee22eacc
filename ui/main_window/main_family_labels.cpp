// The main window draws the family labels that the engine renews after a move or a score update.
#include "engine/family_overlays.h"
#include "table/family_labels.h"
#include "table/joker_labels.h"
#include "ui/main_window/main_window.h"

namespace ui {

void TfrmMain::drawNextRankLabels() { table::fnDrawNextRankLabels(); }
void TfrmMain::drawFamily93Labels() { table::fnDrawFamily93Labels(); }
void TfrmMain::drawFamily23Counter(std::string_view text) { table::fnDrawFamily23CounterLabel(text); }
void TfrmMain::drawColumnSums() { table::fnDrawColumnSums(); }
void TfrmMain::drawPileCountLabels() { table::fnDrawPileCountLabels(); }
void TfrmMain::drawFamily68Labels(int foundation) { table::fnDrawFamily68Labels(foundation); }
void TfrmMain::drawJokerLabels() { table::fnDrawJokerLabels(); }
void TfrmMain::drawDirectionLabels() { engine::fnDrawDirectionLabels(); }

}  // namespace ui
