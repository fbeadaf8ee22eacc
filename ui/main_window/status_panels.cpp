#include "ui/main_window/status_panels.h"


namespace ui {

StatusPanelsPlace fnStatusPanelsPlace(const StatusPanelsInput& in) {
  StatusPanelsPlace place;
  const int edge = in.right - (in.skins ? 3 : 0);
  place.timeLeft = edge - in.timeWidth - 15;
  // A panel placed left of another keeps 5 pixels from it.
  place.movesLeft = in.showTime ? place.timeLeft - in.movesWidth - 5 : in.right - in.movesWidth - 15;
  if (in.showMoves) place.scoreLeft = place.movesLeft - in.scoreWidth - 5;
  else if (in.showTime) place.scoreLeft = place.timeLeft - in.scoreWidth - 5;
  else place.scoreLeft = in.right - in.scoreWidth - 15;
  const int clear = in.buttonsRight + 3;
  place.scoreVisible = in.showScore && clear < place.scoreLeft;
  place.movesVisible = in.showMoves && clear < place.movesLeft;
  place.timeVisible = in.showTime && clear < place.timeLeft;
  return place;
}

}  // namespace ui
