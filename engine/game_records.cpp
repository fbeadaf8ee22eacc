// The recorders game over calls, as the host's defaults: each writes the player's record files,
// all of them within one journal of the game.
#include "engine/engine_host.h"
#include "model/settings_record.h"
#include "records/game_journal.h"
#include "records/hi_scores.h"
#include "records/single_game_values.h"
#include "records/statistics.h"

namespace engine {
namespace {

constexpr int kConfirmEnterHiScores = 186;

records::FinishedGame finished(const GameResult& r) {
  records::FinishedGame game;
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

void EngineHost::ensureStatisticsFiles() { records::fnEnsureStatisticsFiles(); }

void EngineHost::beginGameRecords(const GameResult& result) { records::fnBeginGameRecords(finished(result)); }

void EngineHost::endGameRecords() { records::fnEndGameRecords(); }

void EngineHost::appendGameLog(const GameResult& result) { records::fnAppendGameLog(finished(result)); }

void EngineHost::appendProgression(const GameResult& result) { records::fnAppendProgression(finished(result)); }

void EngineHost::recordGameResult(const GameResult& result) { records::fnRecordGameResult(finished(result)); }

void EngineHost::updateSingleGameValues(const GameResult& result) {
  records::fnUpdateSingleGameValues(result.gameId, result.player, result.scoringCode, result.won, false);
}

int EngineHost::enterHiScore(const GameResult& result) {
  records::HiScoreResult entry;
  entry.id = result.gameId;
  entry.player = result.player;
  entry.scoringCode = result.scoringCode;
  entry.score = result.score;
  entry.seconds = result.seconds;
  entry.when = result.end;
  entry.won = result.won;
  entry.gameNumber = result.gameNumber;
  return records::fnEnterHiScore(entry);
}

void EngineHost::announceHiScore(int place, const GameResult& result) {
  if (place >= 0 && model::fnGetSetting(kConfirmEnterHiScores, 1) != "N")
    showNewHiScore(place, records::fnHiScoreEntryCaption(result.gameName));
}

}  // namespace engine
