#pragma once
// PlayServices for tests of the table's input cycle: a small move executor that really moves
// cards for the pile words, turns the stock, deals single cards and keeps one stored table per
// carried-out move, and records every call as a line of text ("move 27 Dest1", "drop 1",
// "mark 2", "gameOver"). Family press answers and the won flag are set by the test.
#include <string>
#include <string_view>
#include <vector>

#include "engine/play_services.h"
#include "model/game_model.h"

namespace testsupport {

class FakePlayServices : public engine::PlayServices {
 public:
  std::vector<std::string> calls;
  std::vector<model::StringList> undoStates;  // the table before every carried-out move
  std::vector<int> journal;                   // the side-effect codes marked, newest last
  bool won = false;
  int autoplayMoves = 0;  // how many calls of autoplay report a move
  engine::FamilyAnswer familyAnswer = engine::FamilyAnswer::NotMine;
  bool familyActs = false;

  bool executeMove(int cardOrCount, std::string_view target) override;
  void dropLastUndoStates(bool confirm, int n) override;
  void dropPreviousUndoState(bool confirm, int n) override;
  void journalMark(int code) override;
  int journalCodeCount(int journalNumber, int code) override;
  void updateScore() override { calls.push_back("score"); }
  bool isGameWon() override { return won; }
  void gameOver() override { calls.push_back("gameOver"); }
  bool fillEmptyTableaus() override {
    calls.push_back("fill");
    return false;
  }
  bool autoplay(bool) override;
  void turnUpTableauCard(int card, int x, int y, int index) override;
  void reversePile(int index) override { calls.push_back("reverse " + std::to_string(index)); }
  engine::FamilyAnswer familyPress(engine::FamilyPoint point, const engine::TablePress& press, bool& acted) override;

  // The recorded calls that start with `prefix`.
  std::vector<std::string> callsStartingWith(std::string_view prefix) const;

 private:
  bool movePile(int card, std::string_view target);
  bool deal(std::string_view pileName);
  void store();
};

}  // namespace testsupport
