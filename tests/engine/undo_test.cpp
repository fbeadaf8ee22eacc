#include "engine/undo.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/drag_state.h"
#include "model/cards.h"
#include "model/pile_ops.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

using model::Slot::PassNumber;
using model::Slot::SpecialSums;

class UndoTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    startTable(1, 4);
    setPile("Fila01", "0011 0021");
  }

  // A move as the executor stores it: the state first, then the change, then the redo chain ends.
  static void move(int card, int pile, int code = 0) {
    fnPushUndoState(true, true);
    model::fnAppendCard(model::PileLists().tableau, pile, card, "1");
    applyCode(code);
    fnPushUndoState(false, true);
  }
  static void applyCode(int code) {
    if (code == 0) return;
    if (code == JournalCode::SpecialMove) ++model::GameIntegers()[model::Integer::SpecialMoves];
    if (code == JournalCode::RedealPass) ++slot(PassNumber);
    if (code == JournalCode::OncePerGame) slot(SpecialSums) = 1;
    fnJournalMark(code);
  }
  static int special() { return model::fnGetGameInteger(model::Integer::SpecialMoves); }
};

TEST_F(UndoTest, JournalHelpersOnThreeGroups) {
  auto reset = [] { fnSetJournal(kUndoJournal, "002,,003,"); };
  reset();
  EXPECT_EQ(fnJournalGroupCount(kUndoJournal), 3);
  EXPECT_EQ(fnJournalLastGroup(kUndoJournal), "003");
  EXPECT_EQ(fnJournalCodeCount(kUndoJournal, 2), 1);
  EXPECT_TRUE(fnJournalLastHas(kUndoJournal, 3));
  EXPECT_FALSE(fnJournalLastHas(kUndoJournal, 2));
  fnJournalDropGroup(kUndoJournal);
  EXPECT_EQ(fnJournalLastGroup(kUndoJournal), "");
  EXPECT_EQ(fnJournalGroupCount(kUndoJournal), 2);
  reset();
  fnJournalMergeLast(kUndoJournal);
  std::string text;
  fnGetJournal(kUndoJournal, text);
  EXPECT_EQ(text, "002,003,");
  // The merge keeps the codes of both groups, so folding never loses a side effect.
  fnSetJournal(kUndoJournal, "002,003,");
  fnJournalMergeLast(kUndoJournal);
  fnGetJournal(kUndoJournal, text);
  EXPECT_EQ(text, "002003,");
  EXPECT_EQ(fnJournalCodeCount(kUndoJournal, 3), 1);
  // A journal not ended by "," still has a last group; a single group drops to nothing.
  fnSetJournal(kUndoJournal, "004,001");
  EXPECT_EQ(fnJournalLastGroup(kUndoJournal), "001");
  fnSetJournal(kUndoJournal, "004,");
  fnJournalDropGroup(kUndoJournal);
  EXPECT_EQ(fnJournalLength(kUndoJournal), 0);
  // Marking needs a group to mark.
  fnJournalMark(2);
  EXPECT_EQ(fnJournalLength(kUndoJournal), 0);
}

TEST_F(UndoTest, EachUndoSettingAllowsAndRefuses) {
  struct Step {
    char command;  // 'U' undo, 'R' redo
    bool allowed;
  };
  struct Case {
    const char* setting;
    int moves;
    std::vector<Step> steps;
  };
  const std::vector<Case> cases = {
      {"1", 1, {{'U', true}, {'U', false}, {'R', true}, {'R', false}, {'U', true}}},
      {"2", 1, {{'U', false}, {'R', false}}},
      {"0", 2, {{'U', true}, {'U', true}, {'U', false}, {'R', true}, {'R', true}, {'R', false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    resetUndoStore();
    model::fnSetGameInteger(model::Integer::UndoRedoSteps, 0);
    setPile("Fila01", "0011 0021");
    model::fnSetSetting(model::Setting::UndoEnabled, 1, c.setting);
    for (int m = 0; m < c.moves; ++m) move(40 + m, 1);
    const std::string end = table();
    EXPECT_EQ(fnStoredStateCount(), c.moves) << "moves are stored whatever the setting";
    const int beepsBefore = session_.notifier().beeps;
    int refusals = 0, undos = 0;
    for (const Step& step : c.steps) {
      const std::string before = table();
      EXPECT_EQ(fnUndoRedo(step.command == 'U'), step.allowed) << step.command;
      if (!step.allowed) {
        ++refusals;
        EXPECT_EQ(table(), before);
      } else if (step.command == 'U') {
        ++undos;
      }
    }
    EXPECT_EQ(session_.notifier().beeps - beepsBefore, refusals);
    // Each undo adds one to the moves label; redo adds nothing.
    EXPECT_EQ(model::fnGetGameInteger(model::Integer::UndoRedoSteps), undos);
    if (undos > 0) {
      EXPECT_EQ(host_.movesText, std::to_string(undos));
    }
    if (std::string(c.setting) == "0") {
      EXPECT_EQ(table(), end);
    }
  }
}

TEST_F(UndoTest, NothingToTakeBackWithoutAGameInProgress) {
  move(40, 1);
  model::fnSetFlag(model::Flag::GameInProgress, 0);
  EXPECT_FALSE(fnUndoRedo(true));
  EXPECT_EQ(session_.notifier().beeps, 1);
  EXPECT_EQ(fnStoredStateCount(), 1);
}

TEST_F(UndoTest, UndoRestoresThePilesWithTheirFacesAndRedoRepeats) {
  const std::string before = table();
  fnPushUndoState(true, true);
  setPile("Fila01", "0011");
  setPile("Fila02", "0210");
  model::fnSetFaceFlag(2, "1");
  fnPushUndoState(false, true);
  const std::string after = table();
  ASSERT_TRUE(fnUndoRedo(true));
  EXPECT_EQ(table(), before);
  EXPECT_EQ(model::faceFlagOf(2), '1');
  ASSERT_TRUE(fnUndoRedo(false));
  EXPECT_EQ(table(), after);
  EXPECT_EQ(host_.callsStartingWith("drawTable 0").size(), 2u);
}

TEST_F(UndoTest, TheStockRefillingCorrectsThePassWithoutAJournalCode) {
  setPile("Mazzo_Vis", "0101 0111");
  fnPushUndoState(true, true);
  model::PileLists().stock[1].clear();
  setPile("Mazzo", "0110 0100");
  slot(PassNumber) = 2;
  fnPushUndoState(false, true);
  ASSERT_TRUE(fnUndoRedo(true));
  EXPECT_EQ(slot(PassNumber), 1);
  ASSERT_TRUE(fnUndoRedo(false));
  EXPECT_EQ(slot(PassNumber), 2);

  // A redeal marked with code 003 that also refilled the stock is corrected once, not twice.
  fnPushUndoState(true, true);
  model::PileLists().stock[0].clear();
  fnPushUndoState(false, true);
  fnPushUndoState(true, true);
  setPile("Mazzo", "0110");
  applyCode(JournalCode::RedealPass);
  fnPushUndoState(false, true);
  ASSERT_EQ(slot(PassNumber), 3);
  ASSERT_TRUE(fnUndoRedo(true));
  EXPECT_EQ(slot(PassNumber), 2);
  ASSERT_TRUE(fnUndoRedo(false));
  EXPECT_EQ(slot(PassNumber), 3);
}

// The rules that ask which cell the last move filled compare the table with the newest stored
// state; the play context hands them that state.
TEST_F(UndoTest, ThePlayRulesSeeTheNewestStoredTableau) {
  const rules::StoredStateView& stored = fnNewestStoredState();
  EXPECT_EQ(stored.storedTableau(0), "");
  move(40, 2);
  // Stored in the stored form (card and face flag); only whether a cell was empty matters here.
  EXPECT_EQ(stored.storedTableau(0), "00110021");
  EXPECT_EQ(stored.storedTableau(2), "");
  EXPECT_NE(model::PileLists().tableau[2], "");
  for (int outside : {-1, model::kTableauLines}) EXPECT_EQ(stored.storedTableau(outside), "") << outside;
  EXPECT_EQ(playRuleContext().storedState, &stored);
}

TEST_F(UndoTest, SideEffectsGoBackAndForthWithTheirState) {
  move(40, 1, JournalCode::SpecialMove);
  move(41, 2, JournalCode::SpecialMove);
  move(42, 2, JournalCode::OncePerGame);
  ASSERT_EQ(special(), 2);
  ASSERT_TRUE(fnUndoRedo(true));
  EXPECT_EQ(slot(SpecialSums), 0);
  ASSERT_TRUE(fnUndoRedo(true));
  EXPECT_EQ(special(), 1);
  EXPECT_EQ(fnJournalCodeCount(kRedoJournal, 2), 1);
  ASSERT_TRUE(fnUndoRedo(false));
  EXPECT_EQ(special(), 2);
  // A new move after an undo ends the redo chain and its journal.
  ASSERT_TRUE(fnUndoRedo(true));
  move(43, 3);
  EXPECT_EQ(RedoStacks().stock.size(), 0u);
  EXPECT_EQ(fnJournalLength(kRedoJournal), 0);
  EXPECT_FALSE(fnUndoRedo(false));
  // Storing the state before a change ends the redo chain by itself, whatever follows it.
  ASSERT_TRUE(fnUndoRedo(true));
  ASSERT_FALSE(RedoStacks().stock.empty());
  fnPushUndoState(true, true);
  EXPECT_EQ(RedoStacks().stock.size(), 0u);
  EXPECT_EQ(fnJournalLength(kRedoJournal), 0);
  EXPECT_FALSE(fnUndoRedo(false));
}

TEST_F(UndoTest, AFoldedCommandUndoesAsOneStepWithAllItsSideEffects) {
  const std::string before = table();
  // A stock turn that raises the special-move counter, then a fill that joins it.
  fnPushUndoState(true, true);
  model::fnAppendCard(model::PileLists().tableau, 1, 40, "1");
  applyCode(JournalCode::SpecialMove);
  fnPushUndoState(true, true);
  model::fnAppendCard(model::PileLists().tableau, 2, 41, "1");
  fnDropLastUndoStates(1, 1);
  fnPushUndoState(false, true);
  EXPECT_EQ(fnStoredStateCount(), 1);
  EXPECT_EQ(fnJournalGroupCount(kUndoJournal), 1);
  ASSERT_TRUE(fnUndoRedo(true));
  EXPECT_EQ(table(), before);
  EXPECT_EQ(special(), 0);

  // Folding the first part's state away instead has the same effect.
  ASSERT_TRUE(fnUndoRedo(false));
  EXPECT_EQ(special(), 1);
  resetUndoStore();
  move(42, 3, JournalCode::SpecialMove);
  move(43, 3);
  fnDropPreviousUndoState(1, 1);
  ASSERT_TRUE(fnUndoRedo(true));
  EXPECT_EQ(special(), 1);
  // Trimming more states than there are empties the stores.
  fnDropLastUndoStates(1, 5);
  EXPECT_EQ(fnStoredStateCount(), 0);
  EXPECT_EQ(fnJournalLength(kUndoJournal), 0);
}

TEST_F(UndoTest, SelectionGamesComeBackWithNothingSelected) {
  setRule(54, 3);
  setPile("Dest01", "0011");
  model::PileLists().foundations[0] = "021";  // the selection
  move(40, 1);
  ASSERT_TRUE(fnUndoRedo(true));
  EXPECT_EQ(model::PileLists().foundations[0], "");
  EXPECT_EQ(fnStoredLine(1, 1, 0), "") << "the redo side keeps no selection either";
}

TEST_F(UndoTest, UndoingBackToTheStartOpensTheGameAgain) {
  move(40, 1);
  slot(model::Slot::FillPhase) = 1;
  move(41, 1);
  slot(model::Slot::FillPhase) = 2;
  ASSERT_TRUE(fnUndoRedo(true));
  EXPECT_EQ(slot(model::Slot::FillPhase), 2);
  ASSERT_TRUE(fnUndoRedo(true));
  EXPECT_EQ(slot(model::Slot::FillPhase), 0);
}

TEST_F(UndoTest, StoredLinesAreReadNewestFirst) {
  move(40, 1);
  move(41, 1);
  EXPECT_EQ(fnStoredStateCount(), 2);
  EXPECT_EQ(fnStoredLine(1, 2, 1), "0401");
  EXPECT_EQ(fnStoredLine(2, 2, 1), "");
  EXPECT_EQ(fnStoredLine(2, 2, 0), "00110021");
  EXPECT_EQ(fnStoredLine(3, 2, 0), "");
  EXPECT_EQ(fnStoredLine(1, 4, 0), "");
  EXPECT_EQ(fnStoredLine(1, 2, 40), "");
}

// Random moves (some folded from two parts, some with side effects), undos and redos against a
// model of what each step must give back: the table and the three counters the journal keeps.
TEST_F(UndoTest, RandomSequencesKeepStatesJournalAndSideEffectsInStep) {
  struct State {
    std::string table;
    int special, pass, once;
    bool operator==(const State&) const = default;
  };
  auto now = [&] { return State{table(), special(), slot(PassNumber), slot(SpecialSums)}; };
  for (int seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 random(static_cast<unsigned>(seed));
    resetUndoStore();
    model::PileLists().makeEmptyLines();
    model::fnSetGameInteger(model::Integer::SpecialMoves, 0);
    slot(PassNumber) = 1;
    slot(SpecialSums) = 0;
    std::vector<State> undo, redo;
    int nextCard = 1;
    auto part = [&] {
      const int pile = static_cast<int>(random() % 4);
      std::string& line = model::PileLists().tableau[static_cast<size_t>(pile)];
      if (!line.empty() && random() % 3 == 0) {
        line.resize(line.size() - 3);
      } else {
        model::fnAppendCard(model::PileLists().tableau, pile, nextCard++ % 208 + 1, random() % 2 ? "1" : "0");
      }
      const int pick = static_cast<int>(random() % 5);
      const int code = pick == 4 ? (slot(SpecialSums) == 0 ? 4 : 0) : pick == 1 ? 0 : pick;
      applyCode(code);
    };
    for (int step = 0; step < 60; ++step) {
      switch (random() % 5) {
        case 0:
        case 1: {
          undo.push_back(now());
          redo.clear();
          fnPushUndoState(true, true);
          part();
          if (random() % 2) {  // a second part that folds into the first
            fnPushUndoState(true, true);
            part();
            fnDropLastUndoStates(1, 1);
          }
          fnPushUndoState(false, true);
          break;
        }
        case 2:
        case 3: {
          const State current = now();
          const bool ok = fnUndoRedo(true);
          ASSERT_EQ(ok, !undo.empty());
          if (ok) {
            ASSERT_EQ(now(), undo.back());
            undo.pop_back();
            redo.push_back(current);
          }
          break;
        }
        default: {
          const State current = now();
          const bool ok = fnUndoRedo(false);
          ASSERT_EQ(ok, !redo.empty());
          if (ok) {
            ASSERT_EQ(now(), redo.back());
            redo.pop_back();
            undo.push_back(current);
          }
          break;
        }
      }
      ASSERT_EQ(fnJournalGroupCount(kUndoJournal), fnStoredStateCount());
      ASSERT_EQ(fnJournalGroupCount(kRedoJournal), static_cast<int>(RedoStacks().stock.size()) / 3);
      ASSERT_EQ(static_cast<int>(undo.size()), fnStoredStateCount());
    }
    // Undoing everything returns to the empty table with every counter back at its start.
    while (fnUndoRedo(true)) {
    }
    EXPECT_EQ(now(), (State{std::string(75, '\n'), 0, 1, 0}));
  }
}

}  // namespace
}  // namespace engine
