#pragma once
// Games of the program's own catalogue played headless with the saved-game and series routines:
// file questions answered from a script, the series commands recorded, and everything of the game
// in play that a saved game must give back gathered in one comparable state.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/driver.h"
#include "engine/status_labels.h"
#include "engine/undo.h"
#include "model/game_model.h"
#include "model/settings_record.h"
#include "records/saved_games.h"
#include "records/series.h"
#include "support/staged_games_fixture.h"
#include "table/table_host.h"

namespace testsupport {

// The file dialogs answer from the script: an empty name cancels.
class ScriptedQuestions final : public records::SavedGameQuestions {
 public:
  std::string saveFileName(std::string_view, std::string_view folder, std::string_view proposed) override {
    savePrompts.push_back(std::string(folder) + "|" + std::string(proposed));
    return next(saveNames);
  }
  std::string openFileName(std::string_view, std::string_view) override { return next(openNames); }
  Replace replaceFile(std::string_view text) override {
    replaceQuestions.emplace_back(text);
    if (replaceAnswers.empty()) return Replace::Cancel;
    const Replace answer = replaceAnswers.front();
    replaceAnswers.pop_front();
    return answer;
  }

  std::deque<std::string> saveNames, openNames;
  std::deque<Replace> replaceAnswers;
  std::vector<std::string> savePrompts, replaceQuestions;

 private:
  static std::string next(std::deque<std::string>& names) {
    if (names.empty()) return {};
    std::string name = names.front();
    names.pop_front();
    return name;
  }
};

// The series commands as the main window keeps them, and what the series show.
class RecordingSeriesHost final : public records::SeriesHost {
 public:
  void enableNextGame(bool enabled) override { nextEnabled = enabled; }
  bool nextGameEnabled() const override { return nextEnabled; }
  void showDisplay(const records::SeriesDisplay& shown) override { display = shown; }
  void hideDisplay() override { ++hidden; }
  void showTotalScore(std::string_view text) override { total = text; }
  void enterSeriesHiScore(const records::SeriesTotals& totals) override { entered.push_back(totals); }
  void openSeriesManager() override { ++managerOpened; }

  bool nextEnabled = true;
  records::SeriesDisplay display;
  std::string total;
  std::vector<records::SeriesTotals> entered;
  int hidden = 0;
  int managerOpened = 0;
};

// Everything of the game in play a saved game carries.
struct PlayState {
  std::string table;
  std::vector<std::string> undo[4], redo[4];
  std::string undoJournal, redoJournal;
  std::string score, scoringCode, gameNumber, player;
  int gameId = -1, moves = 0, undoSteps = 0, seconds = 0, pass = 0, sums[2] = {0, 0}, specialMoves = 0;
  std::vector<int> startRules;
  bool inProgress = false;
  bool operator==(const PlayState&) const = default;

  static PlayState now() {
    PlayState s;
    s.table = engine::tableText();
    for (int g = 0; g < 4; ++g) {
      s.undo[g] = engine::UndoStacks().group(g);
      s.redo[g] = engine::RedoStacks().group(g);
    }
    engine::fnGetJournal(engine::kUndoJournal, s.undoJournal);
    engine::fnGetJournal(engine::kRedoJournal, s.redoJournal);
    s.score = model::fnGetSetting(model::Setting::Score, 6);
    s.scoringCode = model::fnGetSetting(model::Setting::ScoringCode, 2);
    s.gameNumber = model::fnGetSetting(model::Setting::GameNumber, 15);
    s.player = model::fnGetSetting(model::Setting::UserName, 30);
    s.gameId = model::fnGetSettingInteger(model::Setting::GameId, 4, -1);
    s.moves = model::fnGetGameInteger(model::Integer::MovesMade);
    s.undoSteps = model::fnGetGameInteger(model::Integer::UndoRedoSteps);
    s.specialMoves = model::fnGetGameInteger(model::Integer::SpecialMoves);
    s.seconds = engine::fnElapsedSeconds();
    s.pass = model::MainGame().slot(model::Slot::PassNumber);
    s.sums[0] = model::MainGame().slot(model::Slot::SpecialSums);
    s.sums[1] = model::MainGame().slot(model::Slot::SpecialSums + 1);
    for (int r = 55; r <= 70; ++r) s.startRules.push_back(model::rule(r));
    s.inProgress = model::fnGetFlag(model::Flag::GameInProgress) != 0;
    return s;
  }
};

class RecordsPlayTest : public StagedPlayTest {
 protected:
  void SetUp() override {
    StagedPlayTest::SetUp();
    if (IsSkipped()) return;
    records::setSavedGameQuestions(&questions);
    records::setSeriesHost(&series);
    model::fnSetSetting(model::Setting::PreferencesFileName, 20, "Cfg.dat");
    // A player as the program always has one: games ended on the way are recorded under that name.
    model::fnSetSetting(model::Setting::UserName, 30, "Ann");
    records::fnClearSaveFileName();
  }
  void TearDown() override {
    records::setSavedGameQuestions(nullptr);
    records::setSeriesHost(nullptr);
    StagedPlayTest::TearDown();
  }
  platform::RecordingNotifier& shown() { return session_->notifier(); }
  // Plays up to n moves of the position's legal moves (the first each time), while the game runs.
  static void playMoves(int n) {
    for (int k = 0; k < n && model::fnGetFlag(model::Flag::GameInProgress); ++k) {
      const std::vector<engine::PlayMove> moves = engine::fnListLegalMoves();
      if (moves.empty()) return;
      engine::fnPlayMove(moves[static_cast<size_t>(k) % moves.size()]);
    }
  }

  ScriptedQuestions questions;
  RecordingSeriesHost series;
  // A window of 1280 x 1024 on a screen of the same size: every game fits without advice.
  table::ScreenFillingHost window_{1280, 1024};
  table::ScopedTableHost windowScope_{window_};
};

}  // namespace testsupport
