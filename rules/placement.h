#pragma once
// May this card be put on that pile now? The placement interpreter reads the target pile's rule
// values and answers in four layers: the game-wide FoundationGate [37], the rule block of the
// pile's build code, the generic build test (empty-pile start rule, suit or colour group, rank
// step by direction) and, for foundations, the FoundationSuitRule [51] tail.
#include <vector>

#include "rules/rule_context.h"

namespace rules {

// Start codes of empty piles (PileStartRule letters).
namespace StartCode {
inline constexpr int AceFoundation = 'P';    // 80: an Ace (start test only)
inline constexpr int AceBalanced = 'Q';      // 81
inline constexpr int CompletedRunR = 'R';    // 82: nothing (filled by completed runs)
inline constexpr int CompletedRunS = 'S';    // 83
inline constexpr int KingBalanced = 'T';     // 84
inline constexpr int AceSuitsDistinct = 'U';  // 85
inline constexpr int SingleCard = 'V';       // 86
inline constexpr int FromStockGroup = 'W';   // 87
inline constexpr int NotFromTableau = 'X';   // 88
inline constexpr int TwoSuitsDistinct = 'Z';  // 90: a 2
inline constexpr int FirstFoundationRank = '\\';  // 92
inline constexpr int FirstFoundationRankFromReserve = ']';  // 93
inline constexpr int ReserveThenWaste = '`';  // 96
}  // namespace StartCode

// The arguments of one placement question, in the order the callers pass them.
struct Placement {
  int target = -1;      // top card of the target pile; -1 (or 0) when it is empty
  int moving = 0;       // the card to place (a group's bottom card)
  int startRule = -1;   // the pile's start rule: rank, -1 any, 0 none, or a start code
  int baseRank = -1;    // the foundation base rank
  int direction = 0;    // 0 down, 1 up, 2 either; other values take no rank step
  int buildCode = 0;
  bool toFoundation = false;
  bool extraRule = false;  // TableauExtraRule [255+i] above 0
  int pileIndex = 0;       // the target's 0-based index in its group
};

bool fnCanPlaceCard(const RuleContext& ctx, const Placement& p);
bool fnCanPlaceCard(const RuleContext& ctx, int target, int moving, int startRule, int baseRank, int direction,
                    int buildCode, bool toFoundation, bool extraRule, int pileIndex);

// The start test of an empty pile with start code 'Q', 'T', 'U', 'Z' or 'P' (a rank), and for
// any code the colour balance (and for 'T', 'U', 'Z' the distinct suits) among the foundations
// that share the code. A joker shows "Error suit - 1" through the context's sink.
bool fnFoundationStartAllowed(const RuleContext& ctx, int startCode, int card);

// TableauExtraRule 2: an Ace takes a 2 on a pile building up, a King a Queen on one building down.
bool fnBaseCardBuild(const RuleContext& ctx, int target, int moving, int tableauPile);

// The build codes that have a rule block of their own; every other code goes straight to the
// generic build test.
bool hasRuleBlock(int buildCode);
std::vector<int> ruleBlockCodes();

}  // namespace rules
