#pragma once
// Actions that clear whole groups of cards off the tableau after a move: a completed run flies to
// an empty foundation, two piles of matching ranks collapse onto the second waste, and a ring of
// ten single cards through the ranks is collected. Every card goes through the host's move
// executor, whose undo state is dropped again, so that the player's move and its consequences
// undo as one step.
#include "rules/family_host.h"
#include "rules/rule_context.h"

namespace rules {

// Foundation start rules that ask for a completed run.
namespace RunStart {
inline constexpr int AnySuitsR = 82;     // 'R': Ace (top) to King, suits by the tableau's build
inline constexpr int OneSuitS = 83;      // 'S': Ace to King in one suit
inline constexpr int KingToAce = 95;     // '_': King (top) to Ace in one suit
inline constexpr int OneSuitA = 97;      // 'a'
inline constexpr int OneColour = 98;     // 'b': Ace to King in one colour
inline constexpr int NeighbourChain = 99;  // 'c': any chain of neighbouring ranks
}  // namespace RunStart
bool isCompletedRunStart(int startRule);

// The completed run lying on top of tableau pile `a` (0-based): the first empty run foundation
// it would go to and its number of cards; foundation -1 when there is none.
struct CompletedRun {
  int foundation = -1;
  int count = 0;
};
CompletedRun fnFindCompletedRun(const RuleContext& ctx, int a);

// The completed-run check on tableau pile `a` (0-based): when its top cards form a complete run
// by the start rule of the first empty run foundation, they fly there one by one (or to the second
// waste when that foundation is not shown). Always false, as its callers expect.
bool fnMoveCompletedRun(const RuleContext& ctx, int a, FamilyHost& host);

// Family 88: the first two tableau piles of more than one card whose ranks match card for card
// are both cleared onto the second waste, the lower index first, and each gets a new card.
void fnCollapsePiles(const RuleContext& ctx, FamilyHost& host);
// Pile `a` goes card by card from its top onto the second waste, then takes the waste's last
// card, else the stock's last card, else nothing.
void fnDiscardPileToSecondWaste(const RuleContext& ctx, int a, FamilyHost& host);

// Tableau pile 1 building by code 69: ten single cards on piles 0-9 forming a run through the
// ranks (King followed by Ace, jokers standing in) go to the second waste; with at most eight of
// piles 10-24 occupied, those and the reserves' cards go too. Always false.
bool fnCircularSequenceMove(const RuleContext& ctx, FamilyHost& host);

}  // namespace rules
