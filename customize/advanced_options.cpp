#include "customize/advanced_options.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdlib>
#include <vector>

#include "engine/game_autoplay.h"
#include "model/data_folder.h"
#include "model/game_model.h"
#include "model/settings_record.h"
#include "model/shell_hooks.h"
#include "model/startup_pictures.h"
#include "platform/core/atomic_file.h"
#include "platform/core/paths.h"
#include "platform/core/profile_file.h"

namespace customize {
namespace {

constexpr std::string_view kPreference = "Preference";
constexpr int kConfirmQuitGame = 185, kConfirmEnterHiScores = 186;

bool notNo(const platform::ProfileFile& p, std::string_view key, std::string_view def) {
  return p.readString(kPreference, key, def) != "N";
}
const char* yesNo(bool on) { return on ? "Y" : "N"; }

QString q(const std::string& text) { return QString::fromStdString(text); }

// A file can be made (and removed again) in the folder.
bool writable(const QString& folder) {
  QTemporaryFile probe(folder + "/~probe-XXXXXX");
  return probe.open();
}

bool sameBytes(const QString& a, const QString& b) {
  QFile left(a), right(b);
  if (!left.open(QIODevice::ReadOnly) || !right.open(QIODevice::ReadOnly)) return false;
  return left.readAll() == right.readAll();
}

}  // namespace

AdvancedOptions fnReadAdvancedOptions() {
  const platform::ProfileFile p = model::PreferencesFile();
  AdvancedOptions o;
  const std::string undo = model::fnGetSetting(model::Setting::UndoEnabled, 1);
  o.undoLevel = undo == "2" ? 2 : undo == "1" ? 1 : 0;
  o.confirmQuit = notNo(p, "ConfirmQuit", "N");
  o.confirmQuitGame = model::fnGetSetting(kConfirmQuitGame, 1) != "N";
  o.confirmHiScores = model::fnGetSetting(kConfirmEnterHiScores, 1) != "N";
  o.tips = notNo(p, "Tips_StartUp", "N");
  o.highlightMark = model::MainGame().slot(model::Slot::FoundationMark);
  o.highlightColour = p.readInteger(kPreference, "HighLights_Foundations_Color", 0);
  o.autoplayMode = model::MainGame().slot(model::Slot::AutoplayMode);
  if (o.autoplayMode < 1 || o.autoplayMode > 3) o.autoplayMode = 1;
  o.autoplayGames = p.readString(engine::kAutoplaySection, "Games", "");
  o.saveAndExitSignal = notNo(p, "ConfirmSaveAndExit", "N");
  o.saveAndExitType = p.readInteger(kPreference, "ConfirmSaveAndExitType", 0);
  o.statisticsDisabled = p.readString(kPreference, "Disable_Statistics", "N") == "Y";
  o.dragAndDrop = notNo(p, "Move_Cards_DragAndDrop", "Y");
  o.cursor = model::fnGetSettingInteger(model::Setting::Cursor, 2, model::CursorNumber::StandardArrow);
  return o;
}

void fnStoreAdvancedOptions(const AdvancedOptions& o) {
  platform::ProfileFile p = model::PreferencesFile();
  model::TMainGame& game = model::MainGame();
  p.writeString(kPreference, "ConfirmQuit", yesNo(o.confirmQuit));
  p.writeString(kPreference, "ConfirmQuitGame", yesNo(o.confirmQuitGame));
  model::fnSetSetting(kConfirmQuitGame, 1, yesNo(o.confirmQuitGame));
  p.writeString(kPreference, "ConfirmEnterHiScores", yesNo(o.confirmHiScores));
  model::fnSetSetting(kConfirmEnterHiScores, 1, yesNo(o.confirmHiScores));
  p.writeString(kPreference, "Tips_StartUp", yesNo(o.tips));
  const std::string undo = std::to_string(std::clamp(o.undoLevel, 0, 2));
  p.writeString(kPreference, "Undo_Enabled", undo);
  model::fnSetSetting(model::Setting::UndoEnabled, 1, undo);
  p.writeString(kPreference, "ConfirmSaveAndExit", yesNo(o.saveAndExitSignal));
  p.writeInteger(kPreference, "ConfirmSaveAndExitType", o.saveAndExitType);
  p.writeString(kPreference, "Disable_Statistics", yesNo(o.statisticsDisabled));
  game.slot(model::Slot::StatisticsDisabled) = o.statisticsDisabled ? 1 : 0;
  p.writeString(kPreference, "Move_Cards_DragAndDrop", yesNo(o.dragAndDrop));
  game.slot(model::Slot::TwoClickSetting) = o.dragAndDrop ? 0 : 1;
  game.slot(model::Slot::TwoClickActive) = game.slot(model::Slot::TwoClickSetting);
  model::fnResetTwoClickMove();
  game.slot(model::Slot::AutoplayMode) = static_cast<int16_t>(std::clamp(o.autoplayMode, 1, 3));
  p.writeInteger(kPreference, "AutoPlay_All_Games", game.slot(model::Slot::AutoplayMode));
  p.writeString(engine::kAutoplaySection, "Games", o.autoplayGames);
  for (size_t at = 0; at + 5 <= o.customAutoplay.size(); at += 5)
    p.writeString(engine::kAutoplaySection, engine::fnCustomAutoplayKey(std::atoi(o.customAutoplay.substr(at, 4).c_str())),
                  o.customAutoplay.substr(at + 4, 1));
  const int mark = std::clamp(o.highlightMark, 0, 5);
  p.writeInteger(kPreference, "HighLights_Foundations_Mark", mark);
  p.writeInteger(kPreference, "HighLights_Foundations_Color", o.highlightColour);
  game.slot(model::Slot::FoundationMark) = static_cast<int16_t>(mark);
  p.writeInteger(kPreference, "Cursor", o.cursor);
  model::fnSetSetting(model::Setting::Cursor, 2, std::to_string(o.cursor));
  // The standard arrow is no picture of the library.
  model::shellHooks().setTableCursor(o.cursor == model::CursorNumber::StandardArrow ? 0 : o.cursor);
}

FolderChange fnCheckDataFolder(const std::string& folder) {
  FolderChange check;
  const std::string to = platform::withTrailingSlash(folder.empty() ? model::fnDefaultDataFolder() : folder);
  check.folder = to;
  const QString source = QDir(q(model::DataFolder())).absolutePath();
  const QString target = QDir(q(to)).absolutePath();
  if (!model::DataFolder().empty() && target.startsWith(source + "/")) {
    check.message = "The data folder cannot be moved into itself:\r" + to;
    return check;
  }
  // The folder, or the nearest folder above it that exists, must take files; nothing is made yet.
  QFileInfo nearest(target);
  while (!nearest.exists() && !nearest.isRoot() && nearest.absoluteFilePath() != nearest.absolutePath())
    nearest = QFileInfo(nearest.absolutePath());
  if (!nearest.isDir() || !writable(nearest.absoluteFilePath())) {
    check.message = "The folder cannot be written:\r" + to + "\rThe data folder stays " + model::DataFolder();
    return check;
  }
  check.ok = true;
  return check;
}

FolderChange fnChangeDataFolder(const std::string& folder) {
  FolderChange change;
  const std::string from = model::DataFolder();
  const std::string to = platform::withTrailingSlash(folder.empty() ? model::fnDefaultDataFolder() : folder);
  change.folder = from;
  const QString source = QDir(q(from)).absolutePath(), target = QDir(q(to)).absolutePath();
  if (source == target) {
    change.ok = true;
    change.message = "The data folder is already " + to;
    return change;
  }
  if (target.startsWith(source + "/")) {
    change.message = "The data folder cannot be moved into itself:\r" + to;
    return change;
  }
  if (!QDir().mkpath(target) || !writable(target)) {
    change.message = "The folder cannot be written:\r" + to + "\rThe data folder stays " + from;
    return change;
  }
  // Copy what the new folder does not hold yet; what it holds is kept.
  std::vector<QString> copied, kept;
  QDirIterator files(source, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    const QString path = files.next();
    const QString relative = QDir(source).relativeFilePath(path);
    const QString destination = target + "/" + relative;
    if (QFileInfo::exists(destination)) {
      kept.push_back(relative);
      continue;
    }
    const bool done = QDir().mkpath(QFileInfo(destination).absolutePath()) && QFile::copy(path, destination) &&
                      sameBytes(path, destination);
    if (!done) {
      // Nothing is switched: the copies made so far are taken back.
      QFile::remove(destination);
      for (const QString& made : copied) QFile::remove(target + "/" + made);
      change.message = "The file could not be copied:\r" + path.toStdString() + "\rThe data folder stays " + from;
      return change;
    }
    copied.push_back(relative);
  }
  const std::string line = folder.empty() ? std::string(model::kDefaultDataFolderMark) : to;
  if (!platform::writeFileAtomically(model::fnDataFolderFile(), line + "\r\n")) {
    change.message = "Error saving the file: " + model::fnDataFolderFile() + "\rThe data folder stays " + from;
    return change;
  }
  model::setDataFolder(to);
  change.ok = true;
  change.folder = to;
  change.message = "The data folder is now " + to + "\r" + std::to_string(copied.size()) + " file(s) copied from " + from;
  if (!kept.empty()) {
    change.message += "\r" + std::to_string(kept.size()) + " file(s) already in the new folder were kept as they are:";
    for (size_t i = 0; i < kept.size() && i < 8; ++i) change.message += "\r  " + kept[i].toStdString();
  }
  change.message += "\rThe old folder is left as it was.";
  return change;
}

}  // namespace customize
