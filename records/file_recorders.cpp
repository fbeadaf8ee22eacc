#include "records/file_recorders.h"

#include "records/game_journal.h"
#include "records/hi_scores.h"
#include "records/single_game_values.h"
#include "records/statistics.h"

namespace records {
namespace {

FinishedGame finished(const engine::GameResult& r) {
  FinishedGame game;
  game.won = r.won;
  game.seconds = r.seconds;
  game.end = r.end;
  game.gameId = r.gameId;
  game.gameName = r.gameName;
  game.player = r.player;
  game.scoringCode = r.scoringCode;
  game.score = r.score;
  game.gameNumber = r.gameNumber;
  return game;
}

}  // namespace

void FileRecorders::ensureStatisticsFiles() { fnEnsureStatisticsFiles(); }

void FileRecorders::beginGameRecords(const engine::GameResult& result) { fnBeginGameRecords(finished(result)); }

void FileRecorders::endGameRecords() { fnEndGameRecords(); }

void FileRecorders::appendGameLog(const engine::GameResult& result) { fnAppendGameLog(finished(result)); }

void FileRecorders::appendProgression(const engine::GameResult& result) { fnAppendProgression(finished(result)); }

void FileRecorders::recordGameResult(const engine::GameResult& result) { fnRecordGameResult(finished(result)); }

void FileRecorders::updateSingleGameValues(const engine::GameResult& result) {
  fnUpdateSingleGameValues(result.gameId, result.player, result.scoringCode, result.won, false);
}

int FileRecorders::enterHiScore(const engine::GameResult& result) {
  HiScoreResult entry;
  entry.id = result.gameId;
  entry.player = result.player;
  entry.scoringCode = result.scoringCode;
  entry.score = result.score;
  entry.seconds = result.seconds;
  entry.when = result.end;
  entry.won = result.won;
  entry.gameNumber = result.gameNumber;
  return fnEnterHiScore(entry);
}

std::string FileRecorders::hiScoreEntryCaption(std::string_view gameName) { return fnHiScoreEntryCaption(gameName); }

}  // namespace records
