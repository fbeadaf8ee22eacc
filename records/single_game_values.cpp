#include "records/single_game_values.h"

#include "model/game_model.h"
#include "model/message_boxes.h"
#include "model/sectioned_file.h"
#include "model/text_helpers.h"
#include "platform/core/paths.h"
#include "records/protected_values.h"
#include "records/record_checks.h"
#include "records/record_files.h"

namespace records {
namespace {

std::string wonKey(int id) { return "GW-" + model::fnZeroPad(id, 4); }
std::string lostKey(int id) { return "GL-" + model::fnZeroPad(id, 4); }

bool changeCounts(int gameId, std::string_view player, bool won, bool clear);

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
  const std::optional<std::string> aside = quarantineFile(path);
  model::fnShowMessage(fnSetAsideText(RecordKind::SingleGameValues, path, "a value fails its check",
                                      aside ? *aside : std::string()));
  if (aside) model::fnCreateEmptyFile(path);
}

bool fnUpdateSingleGameValues(int gameId, std::string_view player, std::string_view /*scoringCode*/, bool won,
                              bool clear) {
  if (!recordFolderReady() || gameId < 0 || gameId >= kFirstCustomGameId) return false;
  if (!clear && (model::MainGame().slot(model::Slot::SingleValuesDue) == 0 || !statisticsOn())) return false;
  if (!fnIsValidPlayerName(player)) return false;
  return changeCounts(gameId, player, won, clear);
}

bool fnAddGameToSingleGameValues(int gameId, std::string_view player, bool won) {
  if (!recordFolderReady() || gameId < 0 || gameId >= kFirstCustomGameId) return false;
  return changeCounts(gameId, player, won, false);
}

bool fnEnsureSingleGameValuesFile() {
  if (!recordFolderReady()) return false;
  const std::string path = recordPath(kSingleGameValuesFile);
  return platform::fileExists(path) || writeRecordFile(path, "");
}

namespace {

bool changeCounts(int gameId, std::string_view player, bool won, bool clear) {
  if (!fnEnsureSingleGameValuesFile() || !fnCheckRecordFile(kSingleGameValuesFile)) return false;
  const std::string path = recordPath(kSingleGameValuesFile);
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

}  // namespace

bool fnReadSingleGameValues(int gameId, std::string_view player, SingleGameValues& values) {
  values = {};
  if (gameId < 0 || gameId >= kFirstCustomGameId || !recordFolderReady() || !fnIsValidPlayerName(player)) return true;
  const std::string path = recordPath(kSingleGameValuesFile);
  if (!platform::fileExists(path)) return true;
  // A damaged file is set aside by the check: the values read as reset, as after a damaged value.
  if (bool setAside = false; !fnCheckRecordFile(kSingleGameValuesFile, &setAside) || setAside) return !setAside;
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
