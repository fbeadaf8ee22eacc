#include "records/single_game_values.h"

#include "model/game_model.h"
#include "model/message_boxes.h"
#include "model/sectioned_file.h"
#include "model/text_helpers.h"
#include "platform/core/paths.h"
#include "records/protected_values.h"
#include "records/record_files.h"

namespace records {
namespace {

constexpr std::string_view kCorruptText =
    "It appears as if the Internet Single Game Values are incorrect or corrupted.\rThe Internet Single Game Values "
    "will be deleted and reset to zero.";

std::string wonKey(int id) { return "GW-" + model::fnZeroPad(id, 4); }
std::string lostKey(int id) { return "GL-" + model::fnZeroPad(id, 4); }

enum class Read { Fine, Damaged, Unreadable };

Read readCounts(const std::string& path, int gameId, std::string_view player, SingleGameValues& values) {
  if (!readRecordFile(path)) return Read::Unreadable;
  const std::string absent = fnScrambleValue(fnAbsentValue(false));
  std::vector<std::string> stored;
  model::fnSectionReadKeys(path, player, {wonKey(gameId), lostKey(gameId)}, stored, {absent, absent});
  values.plainWon = fnUnscrambleValue(model::fnTrimRight(stored[0]));
  values.plainLost = fnUnscrambleValue(model::fnTrimRight(stored[1]));
  long long won = 0, lost = 0;
  if (!fnReadGameValue(values.plainWon, Layout::Score, wonKey(gameId), won) ||
      !fnReadGameValue(values.plainLost, Layout::Time, lostKey(gameId), lost))
    return Read::Damaged;
  values.won = static_cast<int>(won);
  values.lost = static_cast<int>(lost);
  values.plainWon.resize(16);
  values.plainLost.resize(16);
  return Read::Fine;
}

}  // namespace

void fnSingleGameValuesCorrupt() {
  const std::string path = recordPath(kSingleGameValuesFile);
  const bool moved = quarantineFile(path);
  model::fnShowMessage(kCorruptText);
  if (moved) model::fnCreateEmptyFile(path);
}

bool fnUpdateSingleGameValues(int gameId, std::string_view player, std::string_view /*scoringCode*/, bool won,
                              bool clear) {
  if (!recordFolderReady() || gameId < 0 || gameId >= kFirstCustomGameId) return false;
  if (!clear && (model::MainGame().slot(model::Slot::SingleValuesDue) == 0 || !statisticsOn())) return false;
  if (!fnIsValidPlayerName(player)) return false;
  const std::string path = recordPath(kSingleGameValuesFile);
  if (!platform::fileExists(path) && !writeRecordFile(path, "")) return false;
  SingleGameValues values;
  switch (readCounts(path, gameId, player, values)) {
    case Read::Unreadable:
      return false;
    case Read::Damaged:
      fnSingleGameValuesCorrupt();
      return false;
    case Read::Fine:
      break;
  }
  if (clear) {
    values.won = values.lost = 0;
  } else {
    (won ? values.won : values.lost) += 1;
  }
  return model::fnSectionWriteKeys(path, player, {wonKey(gameId), lostKey(gameId)},
                                   {fnScrambleValue(fnProtectGameValue(values.won, Layout::Score, wonKey(gameId))),
                                    fnScrambleValue(fnProtectGameValue(values.lost, Layout::Time, lostKey(gameId)))});
}

bool fnReadSingleGameValues(int gameId, std::string_view player, SingleGameValues& values) {
  values = {};
  if (gameId < 0 || gameId >= kFirstCustomGameId || !recordFolderReady() || !fnIsValidPlayerName(player)) return true;
  const std::string path = recordPath(kSingleGameValuesFile);
  if (!platform::fileExists(path)) return true;
  switch (readCounts(path, gameId, player, values)) {
    case Read::Unreadable:
      values = {};
      return true;
    case Read::Damaged:
      values = {};
      fnSingleGameValuesCorrupt();
      return false;
    case Read::Fine:
      break;
  }
  return true;
}

}  // namespace records
