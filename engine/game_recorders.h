#pragma once
// The recorders a finished game is handed to: the engine says what it needs of them, the records
// write the player's files. The program installs them at its start (and so do the play tool and
// the test runner); game over without them is refused, never passed over in silence, since a
// game that ended would otherwise leave no trace in the player's records.
#include <QDateTime>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// The result of a finished game as the records receive it.
struct GameResult {
  bool won = false;
  int seconds = 0;     // playing time
  QDateTime end;       // when the game ended
  int gameId = -1;
  std::string player;
  std::string scoringCode;
  int score = 0;
  std::string gameName;
  std::string gameNumber;
};

// Game over calls them in its own order (game_over.cpp); each writes one kind of record file.
class GameRecorders {
 public:
  virtual ~GameRecorders() = default;
  // The statistics files made when missing.
  virtual void ensureStatisticsFiles() = 0;
  // Around the others: the game's records are written all or nothing.
  virtual void beginGameRecords(const GameResult& result) = 0;
  virtual void endGameRecords() = 0;
  virtual void appendGameLog(const GameResult& result) = 0;
  virtual void appendProgression(const GameResult& result) = 0;
  virtual void recordGameResult(const GameResult& result) = 0;
  virtual void updateSingleGameValues(const GameResult& result) = 0;
  // The 0-based place the result entered the game's hi-scores at, or -1.
  virtual int enterHiScore(const GameResult& result) = 0;
  // The caption of the hi-score window that shows a new entry of the game.
  virtual std::string hiScoreEntryCaption(std::string_view gameName) = 0;
};

// Thrown when a game is handed to the recorders before any were installed.
class MissingRecorders : public std::logic_error {
 public:
  MissingRecorders() : std::logic_error("no game recorders are installed: the finished game cannot be recorded") {}
};

bool gameRecordersInstalled();
// The installed recorders; throws MissingRecorders when there are none.
GameRecorders& gameRecorders();
// Installs `recorders` (not owned); nullptr removes them.
void setGameRecorders(GameRecorders* recorders);

// Installs recorders (or none, with nullptr) for the lifetime of the object and puts the previous
// ones back.
class ScopedGameRecorders {
 public:
  explicit ScopedGameRecorders(GameRecorders* recorders);
  ~ScopedGameRecorders();
  ScopedGameRecorders(const ScopedGameRecorders&) = delete;
  ScopedGameRecorders& operator=(const ScopedGameRecorders&) = delete;

 private:
  GameRecorders* previous_;
};

}  // namespace engine
