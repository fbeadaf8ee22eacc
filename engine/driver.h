#pragma once
// Playing without a window: moves written as text, made through the same press, pointer and
// release routines the window calls, the legal moves of a position found by trying every move a
// player could make and taking it back, and the state of the game as text.
//
// Move notation (the program's own pile words):
//   027@Fila03->Dest01   card 027, lying on Fila03, dragged onto Dest01 ("@Fila03" may be left out)
//   stock                a click on the stock: a press and a release, as the Space key makes it
//   press:Fila04         a left press and release on the top card of a pile (or on the empty pile)
//   press:025@Fila04     a left press and release on card 025, lying on Fila04 (a covered card)
//   rpress:025@Fila04    a right press and release on card 025 (the gap families' move)
//   cpress:Fila04        a left press and release with Ctrl held on a pile (turning a column about)
//   027@Fila03->Fila01:5 card 027 dragged onto the fifth place of row pile Fila01, counted from the
//                        row's left end (the board families' exchange: the card takes that place)
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/drag_state.h"
#include "engine/table_input.h"
#include "engine/undo.h"
#include "model/game_model.h"

namespace engine {

struct PlayMove {
  enum class Kind { PileMove, StockClick, Press, RightPress, CtrlPress };
  Kind kind = Kind::PileMove;
  int card = 0;      // PileMove: the card dragged (a run's lowest card); Press: the card pressed, 0 the top
  std::string from;  // PileMove: the pile the card lies on; empty when not given
  std::string to;    // PileMove: the target pile; Press: the pile pressed
  int slot = 0;      // PileMove onto a row pile: the place aimed at, 1 the row's first; 0 the pile's top
  bool operator==(const PlayMove&) const = default;
};

// The move's text in the notation above, pile numbers in two digits.
std::string moveText(const PlayMove& move);
// Reads one move; false with a message saying what is wrong.
bool parseMove(std::string_view text, PlayMove& move, std::string& error);
// Reads moves separated by ";" (blanks around them ignored); false with a message naming the
// first malformed move by its position.
bool parseMoveList(std::string_view text, std::vector<PlayMove>& moves, std::string& error);

// Makes the move the way a player would; true when the table changed. A card whose pile does not
// match `from` is not moved.
bool fnPlayMove(const PlayMove& move);
// The same, without telling whether the table changed (the search makes only listed moves).
void fnMakeMove(const PlayMove& move);

// The player's hand for a move, in window coordinates: a press where the move's card or pile is
// seen, then a release at the same place, or, for a drag, where the card taken hold of comes to
// lie on its target (fnMoveRelease, asked once the press holds the card).
struct MoveGesture {
  int button = Button::Left;  // a Button value
  bool ctrl = false;          // Ctrl is held
  int pressX = 0, pressY = 0;
  bool drag = false;   // the press must take hold of the move's card
  bool stock = false;  // a click on the stock
};
// False when the card is not on the pile the move names, or is nowhere a press finds it.
bool fnMoveGesture(const PlayMove& move, MoveGesture& gesture);
// Where the card held now is let go for a drag move; false when the press did not take hold of it.
bool fnMoveRelease(const PlayMove& move, int& x, int& y);

// Every move of the position that changes the table: each move a player could try (every card a
// press picks up onto every pile in play, a press on every face-down tableau top, the stock click,
// and in the games played by pressing a press on every pile) is made and taken back. Nothing of
// the game changes.
std::vector<PlayMove> fnListLegalMoves();
// The same, calling `whileMade` for each legal move while the table is as the move left it (the
// solver weighs the table there instead of making the move again).
std::vector<PlayMove> fnListLegalMoves(const std::function<void(const PlayMove&)>& whileMade);

// What a search may leave out of the listing because another listed move leaves the same table.
struct LegalMoveShortcuts {
  // A drag is tried only onto a pile whose drop rules take the held card (a drag aimed at a pile
  // that refuses it could only land on a neighbour, which is tried in its own right). Plain games
  // only: a family's own drop may differ.
  bool onlyTakingPiles = false;
  // Once a card has gone onto an empty pile of a group, the other empty piles of the group are
  // not tried for it.
  bool oneEmptyPileOfAGroup = false;
  // In a game played by presses whose family takes only the top cards of the tableau's piles
  // (Fourteen Out, Nestor), the cards under them are not pressed.
  bool topCardsOnly = false;
  // In the pyramid games, only the cards no card of the next row lies on any more, the only ones
  // their press takes (asked of the rules library, as the press asks).
  bool uncoveredOnly = false;
};
std::vector<PlayMove> fnListLegalMoves(const std::function<void(const PlayMove&)>& whileMade,
                                       const LegalMoveShortcuts& shortcuts);
struct SavedGame;
// The same with the game in play already saved (`saved` must be the table in play): the search
// keeps that save for its position anyway.
std::vector<PlayMove> fnListLegalMoves(const std::function<void(const PlayMove&)>& whileMade,
                                       const LegalMoveShortcuts& shortcuts, const SavedGame& saved);

// Where the card lies, as a pile name ("Fila03", "Mazzo_Vis"...); empty when it is not on a pile.
std::string pileOfCard(int card);

// Everything a move may change, to take tried moves back (the legal-move listing, the solver). The
// game catalogue, which no move changes, is not saved, and a restore leaves it as it is.
struct SavedGame {
  model::GameModel game;
  UndoStore undo;
  DragState drag;
  int dragHeight = 0;
};
SavedGame saveGame();
void restoreGame(const SavedGame& saved);
// True when the table (piles, face flags and the directions of columns turned about) is the saved one.
bool sameTable(const SavedGame& saved);

struct GameStatus {
  bool inProgress = false;
  bool won = false;   // also for a game that has ended: the result recorded at its end
  int moves = 0;      // moves made
  int undoSteps = 0;  // undo and redo steps taken
  int pass = 0;       // the pass through the stock
  std::string score;
};
GameStatus fnGameStatus();
// The status as "key: value" lines.
std::string statusText(const GameStatus& status);

// Starts catalogue game `gameId` with the game number as a player starts it; false when the
// catalogue has no such game or its table cannot be prepared. A deal that is over as soon as it
// lies on the table (already won) counts as started.
bool startHeadlessGame(int gameId, std::string_view number);

}  // namespace engine
