#include "engine/game_autoplay.h"

#include "engine/engine_host.h"
#include "model/data_folder.h"
#include "model/game_model.h"
#include "model/text_helpers.h"

namespace engine {
namespace {

constexpr std::string_view kGamesKey = "Games";

bool perGameChoiceInUse() {
  return engineHost().autoplayCommandEnabled() &&
         model::MainGame().slot(model::Slot::AutoplayMode) == kPerGameAutoplayMode;
}

}  // namespace

std::string fnCustomAutoplayKey(int gameId) { return "Cust_" + model::fnZeroPad(gameId, 4); }

std::string fnAutoplayGamesWith(std::string_view games, int gameId, char letter) {
  if (gameId < 0) return std::string(games);
  std::string text(games);
  const size_t position = static_cast<size_t>(gameId);
  if (text.size() <= position + 1) text.resize(position + 10, 'Y');
  text[position] = letter;
  return text;
}

bool fnGameAutoplayEnabled(int gameId) {
  const platform::ProfileFile preferences = model::PreferencesFile();
  if (gameId >= kFirstCustomGameId) {
    const std::string letter = preferences.readString(kAutoplaySection, fnCustomAutoplayKey(gameId), "Y");
    return letter.empty() || letter[0] != 'N';
  }
  const std::string games = preferences.readString(kAutoplaySection, kGamesKey, "");
  return gameId < 0 || static_cast<size_t>(gameId) >= games.size() || games[static_cast<size_t>(gameId)] != 'N';
}

bool fnApplyGameAutoplay(int gameId, bool value) {
  if (!perGameChoiceInUse()) return value;
  EngineHost& host = engineHost();
  const bool wanted = fnGameAutoplayEnabled(gameId);
  if (wanted != host.autoplayOn()) host.switchAutoplay(wanted);
  return value;
}

void fnStoreGameAutoplay(int gameId) {
  if (!perGameChoiceInUse()) return;
  const char letter = engineHost().autoplayOn() ? 'Y' : 'N';
  platform::ProfileFile preferences = model::PreferencesFile();
  if (gameId >= kFirstCustomGameId) {
    preferences.writeString(kAutoplaySection, fnCustomAutoplayKey(gameId), std::string(1, letter));
  } else if (gameId >= 0) {
    const std::string games = preferences.readString(kAutoplaySection, kGamesKey, "");
    preferences.writeString(kAutoplaySection, kGamesKey, fnAutoplayGamesWith(games, gameId, letter));
  }
}

}  // namespace engine
