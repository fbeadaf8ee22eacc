#include "customize/display_options.h"

#include <algorithm>
#include <cstdlib>

#include "customize/sound_events.h"
#include "model/data_folder.h"
#include "model/settings_record.h"
#include "model/shell_hooks.h"
#include "model/startup.h"
#include "platform/core/profile_file.h"
#include "table/card_metrics.h"

namespace customize {
namespace {

constexpr std::string_view kPreference = "Preference";
constexpr int kSpeeds[] = {50, 25, 10, 3, 0};

// A switch kept in a preference key and, where it has one, a settings-record position.
struct Switch {
  bool DisplayOptions::*field;
  const char* key;
  int position;            // 0: the key only
  const char* defaultKey;  // the key's default when there is no position
  bool onlyYes;            // ticked only when "Y" (else: when not "N")
};

using S = Switch;
constexpr Switch kSwitches[] = {
    S{&DisplayOptions::showToolTips, "Show_ToolTips", 244, nullptr, true},
    S{&DisplayOptions::showTime, "Show_Time", 66, nullptr, false},
    S{&DisplayOptions::showScore, "Show_Score", 136, nullptr, false},
    S{&DisplayOptions::vertScrollBar, "VertScrollBar", 243, nullptr, true},
    S{&DisplayOptions::pilesSize, "ShowPilesSize", 245, nullptr, true},
    S{&DisplayOptions::showMoves, "Show_Total_Moves", 0, "N", true},
    S{&DisplayOptions::rightFoundations, "RightClick_To_Foundations", 247, nullptr, false},
    S{&DisplayOptions::rightTableaus, "RightClick_To_Tableaus", 248, nullptr, false},
    S{&DisplayOptions::doubleFoundations, "DoubleClick_To_Foundations", 249, nullptr, false},
    S{&DisplayOptions::doubleTableaus, "DoubleClick_To_Tableaus", 251, nullptr, false},
    S{&DisplayOptions::mainPopupMenu, "Show_Main_Popup_Menu", 253, nullptr, true},
    S{&DisplayOptions::partialHiddenCard, "Show_Partial_Hidden_Card", 255, nullptr, true},
    S{&DisplayOptions::automaticFaceUp, "Automatic_FaceUp", 239, nullptr, false},
    S{&DisplayOptions::redealAnimation, "Redeal_Animation", 242, nullptr, false},
    S{&DisplayOptions::dealAnimation, "Deal_Animation", 241, nullptr, false},
    S{&DisplayOptions::shadowed, "Cards_Shadowed", 178, nullptr, false},
    S{&DisplayOptions::irregularPiles, "Piles_TT", 179, nullptr, false},
    S{&DisplayOptions::animated, "Cards_Animate", 67, nullptr, false},
};

const char* yesNo(bool on) { return on ? "Y" : "N"; }

}  // namespace

const std::array<const char*, 8>& winningAnimationChoices() {
  static const std::array<const char*, 8> choices = {"(Random)",      "Festoons",   "Circles", "Lines",
                                                     "Open order", "Left to right", "Up to down", "(None)"};
  return choices;
}

int fnSpeedMoveCard(int position) { return kSpeeds[std::clamp(position, 1, 5) - 1]; }

int fnSpeedPosition(int speedMoveCard) {
  int best = 1;
  for (int position = 1; position <= 5; ++position)
    if (std::abs(kSpeeds[position - 1] - speedMoveCard) < std::abs(kSpeeds[best - 1] - speedMoveCard)) best = position;
  return best;
}

DisplayOptions fnReadDisplayOptions() {
  const platform::ProfileFile p = model::PreferencesFile();
  DisplayOptions o;
  std::string large;
  model::fnReadToolBarLarge(large);
  o.toolBarLarge = large == "Y";
  // The flat buttons are the only look the program has.
  o.toolBarFlat = true;
  o.statusBar = model::fnStatusBarVisible();
  for (const Switch& s : kSwitches) {
    const std::string value = s.position ? model::fnGetSetting(s.position, 1) : p.readString(kPreference, s.key, s.defaultKey);
    o.*s.field = s.onlyYes ? value == "Y" : value != "N";
  }
  o.speed = fnSpeedPosition(model::fnGetSettingInteger(model::Setting::SpeedMoveCard, 2, 10));
  o.winningAnimation = p.readString(kPreference, "Winning_Animations", "(Random)");
  o.winningTime = p.readInteger(kPreference, "Winning_Animations_Time", 30);
  o.soundsOff = model::fnGetSetting(model::Setting::SoundsEnabled, 1) != "Y";
  for (size_t i = 0; i < soundEvents().size(); ++i) o.events[i] = model::fnSettingIsYes(soundEvents()[i].position);
  return o;
}

void fnStoreDisplayOptions(const DisplayOptions& o) {
  platform::ProfileFile p = model::PreferencesFile();
  p.writeString(kPreference, "ToolBar_Large", yesNo(o.toolBarLarge));
  p.writeString(kPreference, "ToolBar_Flat", yesNo(o.toolBarFlat));
  p.writeString(kPreference, "Statusbar", yesNo(o.statusBar));
  for (const Switch& s : kSwitches) {
    p.writeString(kPreference, s.key, yesNo(o.*s.field));
    if (s.position) model::fnSetSetting(s.position, 1, yesNo(o.*s.field));
  }
  const int speed = fnSpeedMoveCard(o.speed);
  p.writeInteger(kPreference, "Speed_Move_Card", speed);
  model::fnSetSetting(model::Setting::SpeedMoveCard, 2, std::to_string(speed));
  p.writeString(kPreference, "Winning_Animations", o.winningAnimation);
  p.writeInteger(kPreference, "Winning_Animations_Time", o.winningTime);
  p.writeString(kPreference, "Sounds_Enabled", yesNo(!o.soundsOff));
  model::fnSetSetting(model::Setting::SoundsEnabled, 1, yesNo(!o.soundsOff));
  for (size_t i = 0; i < soundEvents().size(); ++i) {
    p.writeString(kPreference, soundEvents()[i].key, yesNo(o.events[i]));
    model::fnSetSetting(soundEvents()[i].position, 1, yesNo(o.events[i]));
  }
}

void fnApplyDisplayOptions() {
  table::fnUpdateShadowOffset();
  model::ShellHooks& hooks = model::shellHooks();
  hooks.showTimePanel(model::fnSettingIsYes(model::Setting::ShowTime), false);
  hooks.showScorePanel(model::fnSettingIsYes(model::Setting::ShowScore), false);
  const platform::ProfileFile p = model::PreferencesFile();
  hooks.showMovesPanel(p.readString(kPreference, "Show_Total_Moves", "N") == "Y", false);
  hooks.setToolBarLarge(p.readString(kPreference, "ToolBar_Large", "Y") == "Y", false);
  hooks.setToolBarFlat(p.readString(kPreference, "ToolBar_Flat", "Y") == "Y", false);
}

}  // namespace customize
