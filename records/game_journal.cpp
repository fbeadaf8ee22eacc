#include "records/game_journal.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <algorithm>
#include <array>
#include <map>

#include "model/data_folder.h"
#include "model/game_model.h"
#include "model/message_boxes.h"
#include "model/text_helpers.h"
#include "platform/core/atomic_file.h"
#include "platform/core/paths.h"
#include "records/hi_scores.h"
#include "records/overall_score.h"
#include "records/record_checks.h"
#include "records/record_files.h"
#include "records/single_game_values.h"

namespace records {
namespace {

constexpr std::string_view kTimeFormat = "yyyyMMddHHmmss";

constexpr std::array<std::pair<RecordStep, std::string_view>, 6> kStepNames = {{
    {RecordStep::GameLog, "GameLog"},
    {RecordStep::Progression, "Progression"},
    {RecordStep::Statistics, "Statistics"},
    {RecordStep::SingleGameValues, "SingleGameValues"},
    {RecordStep::HiScores, "HiScores"},
    {RecordStep::OverallScore, "OverallScore"},
}};

std::string sha256(std::string_view bytes) {
  const QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
  return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex().toStdString();
}

std::string line(std::string_view key, std::string_view value) {
  return std::string(key) + "=" + std::string(value) + std::string(kLineEnd);
}

HiScoreResult hiScoreResultOf(const FinishedGame& game) {
  HiScoreResult entry;
  entry.id = game.gameId;
  entry.player = game.player;
  entry.scoringCode = game.scoringCode;
  entry.score = game.score;
  entry.seconds = game.seconds;
  entry.when = game.end;
  entry.won = game.won;
  entry.gameNumber = game.gameNumber;
  return entry;
}

void applyStep(RecordStep step, const FinishedGame& game) {
  switch (step) {
    case RecordStep::GameLog:
      fnAddGameToLog(game);
      break;
    case RecordStep::Progression:
      fnAddGameToProgression(game);
      break;
    case RecordStep::Statistics:
      fnAddGameToStatistics(game);
      break;
    case RecordStep::SingleGameValues:
      fnAddGameToSingleGameValues(game.gameId, game.player, game.won);
      break;
    case RecordStep::HiScores:
      fnAddGameToHiScores(hiScoreResultOf(game));
      break;
    case RecordStep::OverallScore:
      fnAddGameToOverallScore(game.gameId, game.player, game.score, game.seconds);
      break;
  }
}

bool parseNumber(std::string_view text, int& value) { return !text.empty() && model::parseDecimal(text, value); }

}  // namespace

std::string fnJournalText(const GameJournal& journal) {
  const FinishedGame& g = journal.game;
  std::string text = "[Game]" + std::string(kLineEnd);
  text += line("Result", g.won ? "Won" : "Lost");
  text += line("Seconds", std::to_string(g.seconds));
  text += line("End", g.end.toString(QString::fromLatin1(kTimeFormat.data(), kTimeFormat.size())).toStdString());
  text += line("Id", model::fnZeroPad(g.gameId, 4));
  text += line("Name", g.gameName);
  text += line("Player", g.player);
  text += line("Code", g.scoringCode);
  text += line("Score", std::to_string(g.score));
  text += line("Number", g.gameNumber);
  text += "[Files]" + std::string(kLineEnd);
  for (const PlannedStep& s : journal.steps)
    for (const auto& [step, name] : kStepNames)
      if (step == s.step) text += line(name, s.file + "|" + s.fingerprint);
  return text + "[Check]" + std::string(kLineEnd) + line("Sum", sha256(text));
}

bool fnParseJournal(std::string_view text, GameJournal& journal) {
  journal = {};
  const size_t check = text.rfind("[Check]\r\n");
  if (check == std::string_view::npos || text.substr(check) != "[Check]\r\n" + line("Sum", sha256(text.substr(0, check))))
    return false;
  const std::vector<std::string> lines = splitLines(text.substr(0, check));
  constexpr std::array<std::string_view, 9> kGameKeys = {"Result", "Seconds", "End",    "Id",    "Name",
                                                         "Player", "Code",    "Score", "Number"};
  if (lines.size() < kGameKeys.size() + 2 || lines[0] != "[Game]" || lines[kGameKeys.size() + 1] != "[Files]") return false;
  std::map<std::string_view, std::string> game;
  for (size_t k = 0; k < kGameKeys.size(); ++k) {
    const std::string& l = lines[k + 1];
    if (!l.starts_with(std::string(kGameKeys[k]) + "=")) return false;
    game[kGameKeys[k]] = l.substr(kGameKeys[k].size() + 1);
  }
  FinishedGame& g = journal.game;
  g.won = game["Result"] == "Won";
  g.end = QDateTime::fromString(QString::fromStdString(game["End"]), QString::fromLatin1(kTimeFormat.data(), kTimeFormat.size()));
  g.gameName = game["Name"];
  g.player = game["Player"];
  g.scoringCode = game["Code"];
  g.gameNumber = game["Number"];
  if ((!g.won && game["Result"] != "Lost") || !g.end.isValid() || !parseNumber(game["Seconds"], g.seconds) ||
      !parseNumber(game["Id"], g.gameId) || !parseNumber(game["Score"], g.score) || !isRecordGameId(g.gameId) ||
      !fnIsValidPlayerName(g.player))
    return false;
  for (size_t n = kGameKeys.size() + 2; n < lines.size(); ++n) {
    const std::string& l = lines[n];
    const size_t eq = l.find('='), bar = l.rfind('|');
    if (eq == std::string::npos || bar == std::string::npos || bar < eq) return false;
    const auto named = std::find_if(kStepNames.begin(), kStepNames.end(),
                                    [&](const auto& entry) { return entry.second == std::string_view(l).substr(0, eq); });
    if (named == kStepNames.end()) return false;
    journal.steps.push_back({named->first, l.substr(eq + 1, bar - eq - 1), l.substr(bar + 1)});
  }
  return true;
}

std::string fnFileFingerprint(const std::string& path) {
  if (!platform::fileExists(path)) return "none";
  const std::optional<std::string> bytes = platform::readAllBytes(path);
  if (!bytes) return "unreadable";
  return std::to_string(bytes->size()) + ":" + sha256(*bytes);
}

bool fnBeginGameRecords(const FinishedGame& game) {
  if (!recordFolderReady() || !statisticsOn() || !isRecordGameId(game.gameId) || !acceptPlayerName(game.player))
    return false;
  // A game a crash left unfinished is completed before this one is begun.
  fnCompleteGameRecords();
  fnEnsureStatisticsFiles();
  GameJournal journal{game, {}};
  const auto plan = [&](RecordStep step, std::string_view file) { journal.steps.push_back({step, std::string(file), {}}); };
  const bool catalogueGame = game.gameId < kFirstCustomGameId;
  plan(RecordStep::GameLog, kGameLogFile);
  plan(RecordStep::Progression, fnProgressionFileName(game.player));
  plan(RecordStep::Statistics, kStatisticsFile);
  if (catalogueGame && model::MainGame().slot(model::Slot::SingleValuesDue) != 0) {
    fnEnsureSingleGameValuesFile();
    plan(RecordStep::SingleGameValues, kSingleGameValuesFile);
  }
  plan(RecordStep::HiScores, kHiScoreFile);
  if (catalogueGame && game.score >= 0) plan(RecordStep::OverallScore, kOverallScoreFile);
  // A damaged file is set aside (and a fresh one made) before its fingerprint is taken.
  for (const PlannedStep& s : journal.steps) fnCheckRecordFile(s.file);
  for (PlannedStep& s : journal.steps) s.fingerprint = fnFileFingerprint(recordPath(s.file));
  writeRecordFile(recordPath(kGameJournalFile), fnJournalText(journal));
  return true;
}

void fnEndGameRecords() {
  if (model::DataFolder().empty()) return;
  const std::string path = recordPath(kGameJournalFile);
  if (platform::fileExists(path)) platform::removeFile(path);
}

bool fnCompleteGameRecords() {
  if (model::DataFolder().empty()) return false;
  const std::string path = recordPath(kGameJournalFile);
  if (!platform::fileExists(path)) return false;
  const std::optional<std::string> bytes = readRecordFile(path);
  if (!bytes) return false;
  GameJournal journal;
  if (!fnParseJournal(*bytes, journal)) {
    const std::optional<std::string> aside = quarantineFile(path);
    model::fnShowMessage("The record of a game that was being recorded when the program stopped is damaged:\r" + path +
                         "\rThat game may be missing from some record files.\r" +
                         (aside ? "The record was set aside as:\r" + *aside : std::string("It could not be set aside.")));
    return true;
  }
  for (const PlannedStep& s : journal.steps)
    if (fnFileFingerprint(recordPath(s.file)) == s.fingerprint) applyStep(s.step, journal.game);
  platform::removeFile(path);
  return true;
}

}  // namespace records
