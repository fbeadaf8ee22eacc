#include "table/card_flight.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "model/game_model.h"
#include "model/settings_record.h"
#include "model/waits.h"
#include "table/card_drawing.h"
#include "table/card_metrics.h"
#include "table/card_pictures.h"
#include "table/drag_image.h"

namespace table {
namespace {

using model::Setting::CardsShadowed;

bool demoRuns() {
  const model::TMainGame& game = model::MainGame();
  return game.slot(model::Slot::DemoMode) == 3 && game.slot(model::Slot::FillingTableau) == 0;
}

// Cards_Shadowed is "N" while a flight runs and comes back whatever way the flight ends.
class ShadowsOff {
 public:
  explicit ShadowsOff(bool active) : active_(active), saved_(model::fnGetSetting(CardsShadowed, 1)) {
    if (active_) model::fnSetSetting(CardsShadowed, 1, "N");
  }
  ~ShadowsOff() {
    if (active_) model::fnSetSetting(CardsShadowed, 1, saved_);
  }
  ShadowsOff(const ShadowsOff&) = delete;
  ShadowsOff& operator=(const ShadowsOff&) = delete;

 private:
  bool active_;
  std::string saved_;
};

// One axis of a flight: where it starts, where it ends, where it is.
struct Axis {
  int from, to, at;
  bool arrived;
  // Moves to `value`; reaching or passing the target stops it there.
  void moveTo(int value) {
    const bool passed = to >= from ? value >= to : value <= to;
    at = passed ? to : value;
    arrived = passed;
  }
};

void prepareDragImage(int card, int x0, int y0) {
  model::TMainGame& game = model::MainGame();
  game.slot(model::Slot::DraggedCard) = static_cast<int16_t>(card);
  setDragHeight(CardHeight());
  fnSetDragRects(x0, y0, x0 + CardWidth(), y0 + CardHeight());
  fnDrawDragImage(0);
  if (card == kFlyCardBack) DragImage().drawImage(QPoint(0, 0), CardBackImage().image(), CardFrameRect());
  for (int slot : {model::Slot::DraggedCard, model::Slot::LastPickedCard, model::Slot::DragImageX,
                   model::Slot::DragImageY})
    game.slot(slot) = 0;
}

}  // namespace

int flightStepLength(int distance, bool fast, bool demo) {
  if (distance <= 0) return 0;
  const double d = distance;
  int s = static_cast<int>(std::trunc(d / (d / 50 * 100 / 6.25 * 4 / 100 + 4) + 0.5));
  if (fast) s = static_cast<int>(std::trunc(s * 0.9));
  if (demo) s = static_cast<int>(std::trunc(s * 0.5));
  return std::clamp(s, 1, distance);
}

void fnAnimateCardFlight(int card, int x0, int y0, int tx, int ty, bool keepImage, bool fast, bool lifted,
                         bool prepareImage) {
  const bool demo = demoRuns();
  int delay = model::fnGetSettingInteger(model::Setting::SpeedMoveCard, 2, 10);
  if (demo) delay *= 3;
  const int shadow = ShadowOffset();
  if (lifted) {
    tx -= shadow;
    ty -= shadow;
  }
  if (tx < kHiddenBelow) tx = -3 * CardWidth();
  if (ty < kHiddenBelow) ty = -3 * CardHeight();

  Axis x{x0, tx, x0, x0 == tx};
  Axis y{y0, ty, y0, y0 == ty};
  const bool yLeads = std::abs(tx - x0) < std::abs(ty - y0);
  Axis& major = yLeads ? y : x;
  Axis& minor = yLeads ? x : y;
  const int distance = std::abs(major.to - major.from);
  const int step = flightStepLength(distance, fast, demo) * (major.to >= major.from ? 1 : -1);

  if (prepareImage) prepareDragImage(card, x0, y0);
  {
    ShadowsOff shadowsOff(!demo);
    fnClearShadowStrips();
    while (step != 0) {
      major.moveTo(major.at + step);
      const int p = static_cast<int>(std::trunc(std::abs(major.at - major.from) * 100.0 / distance + 0.5));
      minor.moveTo(static_cast<int>(std::trunc((minor.to - minor.from) * p / 100.0)) + minor.from);
      if (fast)
        model::fnBusyWait(delay / 2);
      else if (delay > 0)
        model::fnBusyWait(delay);
      if (major.arrived && minor.arrived) break;
      fnMoveDragImage(x.at, y.at, false, false);
    }
  }

  int restX = tx, restY = ty;
  if (lifted) {
    fnMoveDragImage(tx, ty, false, true);
    restX += shadow;
    restY += shadow;
    if (delay > 0) model::fnBusyWait(2 * delay);
  }
  if (keepImage)
    fnLandDragImage(restX, restY, true);
  else
    fnMoveDragImage(restX, restY, false, true);
}

}  // namespace table
