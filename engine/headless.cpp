#include "engine/headless.h"

#include <algorithm>

#include "engine/deal.h"
#include "engine/tried_moves.h"
#include "engine/undo.h"
#include "model/data_folder.h"
#include "model/game_model.h"
#include "model/settings_record.h"
#include "model/snapshot.h"
#include "platform/core/random.h"

namespace engine {

HeadlessSession::HeadlessSession(HeadlessOptions options)
    : clockScope_(clock_),
      notifierScope_(notifier_),
      soundScope_(sounds_),
      hostScope_(host_),
      familyHostScope_(familyHost_) {
  notifier_.yesNoAnswers = std::move(options.yesNoAnswers);
  previousDataFolder_ = model::DataFolder();
  if (!options.dataFolder.empty()) model::setDataFolder(options.dataFolder);
  platform::seedRandom(options.seed);
  model::resetGameModel();
  resetUndoStore();
  fnClearTriedMoves(true);
  applyHeadlessSettings();
}

HeadlessSession::~HeadlessSession() { model::setDataFolder(previousDataFolder_); }

void applyHeadlessSettings() {
  using namespace model::Setting;
  for (const int position : {DealAnimation, CardsAnimate, RedealAnimation, IrregularPiles, SoundsEnabled})
    model::fnSetSetting(position, 1, "N");
  constexpr int kConfirmQuitGame = 185;
  model::fnSetSetting(kConfirmQuitGame, 1, "N");
  model::fnSetSetting(UndoEnabled, 1, "0");
  // The player's defaults the table and its input read: the card size whose fan steps the layout
  // uses, no lifted shadows, the default cursor, and the click-move preferences.
  model::fnSetSetting(CardSize, 1, "B");
  model::fnSetSetting(CardsShadowed, 1, "N");
  model::fnSetSetting(Cursor, 2, "10");
  for (const int position : {247, 248, 249, 255}) model::fnSetSetting(position, 1, "Y");
  model::fnSetSetting(251, 1, "N");
}

bool isGameNumberText(std::string_view text) {
  return !text.empty() && text.size() <= static_cast<size_t>(kGameNumberDigits) &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void dealWithCurrentRules(std::string_view number) {
  model::fnSetSetting(model::Setting::GameNumber, 15, number);
  model::PileLists().makeEmptyLines();
  fnDealGame();
}

std::string tableText() {
  model::StringList lines;
  model::fnSnapshotPiles(lines);
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += '\n';
  }
  return text;
}

}  // namespace engine
