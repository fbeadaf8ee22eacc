#pragma once
// May a card be picked up, together with every card lying on it (PickUpRule, rule 14), and do the
// cards of such a group fit together well enough to move as one (MoveGroupRule, rule 2)? Also the
// Draw: once a game, after the last redeal, a buried card is pulled out to the top of its pile.
#include <string_view>

#include "rules/family_host.h"
#include "rules/rule_context.h"

namespace rules {

inline constexpr std::string_view kDrawAfterLastRedealMessage = "The Draw is allowed after the last Redeal.";
inline constexpr std::string_view kOneDrawMessage = "Only one Draw is permitted.";
// The journal's side-effect code of the Draw: undoing it clears slot 130 again.
inline constexpr int kDrawJournalCode = 4;
// The pass through the stock in which the Draw is allowed (the last redeal).
inline constexpr int kDrawPass = 3;

namespace PickUpRule {
inline constexpr int Any = -1;
inline constexpr int KingLedOrSingle = -12;
inline constexpr int SingleOrWholePile = -13;
inline constexpr int OuterPilesEmpty = -15;
inline constexpr int OpenEndOfRow = -16;
inline constexpr int SingleOrDraw = -17;
inline constexpr int ThreeRowPileFree = -18;
inline constexpr int AnyToo = -19;
inline constexpr int WholeFanOrSingle = -20;
inline constexpr int FreeCells = -5;       // limit by empty reserves and tableau piles
inline constexpr int FreeCellsPlain = -6;  // the same without the extra card off an empty pile
}  // namespace PickUpRule

namespace MoveGroupRule {
inline constexpr int PileBuild = 1;   // each pair as the pile's own build code allows
inline constexpr int SameSuit = 10;
inline constexpr int SameColour = 11;
inline constexpr int LastPassOrTop = 12;
}  // namespace MoveGroupRule

enum class PickUp {
  Refused,
  Allowed,
  DrawDue,  // rule -17 and a group under the card: the Draw is tried instead
};

// The pick-up rule's answer, with no side effect. toEmptyPile: the engine asks for a drop on an
// empty tableau pile (rather than at the start of a drag or a click move).
PickUp pickUpAnswer(const RuleContext& ctx, int card, bool toEmptyPile);

// The engine's pick-up test: sets LastPickedCard (slot 107) to the top card of the card's run on
// every call, answers by the rule, and where the Draw is due tries it through the host. A group
// that triggered the Draw is refused either way.
bool fnCanPickUp(const RuleContext& ctx, int card, bool toEmptyPile, FamilyHost& host);

// The Draw of `card`: refused silently in a demo or for a card off the tableau, with a notice
// through the host before the last pass or after a first Draw; otherwise the card moves to the top
// of its own pile as one undoable move that also clears slot 130's mark on undo. Returns true when
// the card was drawn.
bool fnPerformDraw(const RuleContext& ctx, int card, FamilyHost& host);

// Do the card and the cards lying on it fit together as a run that moves as one on tableau pile i
// (the target of a drop, or the pile it is picked up from)?
bool fnIsMovableSequence(const RuleContext& ctx, int card, int i);

// The piles between the card's pile and the outer edge of its half-row of five (tableau groups of
// ten; reserves 1-5 and 6-10) are all empty.
bool fnOuterPilesEmpty(const RuleContext& ctx, int card);

// The number of cards (holes included) from the card to the top of its tableau pile or reserve;
// 0 when the card lies on neither. (A card lying elsewhere is still picked up as one card.)
int fnRunLength(const RuleContext& ctx, int card);

}  // namespace rules
