// Build codes decided by the two cards, the target pile itself (length, start rule, direction,
// index) and, for foundations built in order, the neighbouring foundation.
#include <array>

#include "rules/build_codes.h"
#include "rules/foundation_constraints.h"

namespace rules {

namespace {

using model::fnCardRank;
using model::fnCardSuit;

// Foundation k holds exactly 13 cards (a finished suit), or k is the first foundation.
bool previousFoundationDone(const Query& q) { return q.i == 0 || cardCount(q.foundation(q.i - 1)) == 13; }

// The suit group of four foundations that foundation i belongs to.
bool suitsDistinctInGroup(const Query& q, int pileIndex) {
  const int b = q.i <= 3 ? 0 : 4;
  return fnGroupSuitsDistinct(q.ctx, b, b + 1, b + 2, b + 3, q.M, pileIndex);
}

// hearts -> clubs -> diamonds -> spades -> hearts
int nextSuitInCycle(int suit) {
  static constexpr std::array<int, 4> kNext{2, 3, 1, 0};
  return suit >= 0 && suit <= 3 ? kNext[static_cast<size_t>(suit)] : -2;
}

Outcome refuseAll(const Query&) { return decide(false); }

Outcome acceptAll(const Query&) { return decide(true); }

Outcome noQueenOnKingOrJack(const Query& q) {
  if (q.rM == 12 && (q.rT == 13 || q.rT == 11)) return decide(false);
  return handOver(q, false);
}

// Steps of 2, 3 and 4 that count on past the King.
template <int Step>
Outcome stepCount(const Query& q) {
  return decide(q.rM == q.rT + Step || q.rM == (q.rT + Step) % 13);
}

Outcome upFromAce(const Query& q) {
  return decide(q.up() || (q.targetEmpty() && q.rM == 1) || q.upWrap());
}

Outcome otherSuitByGeneric(const Query& q) {
  if (q.targetEmpty()) return handOver(q, false);
  if (q.sameSuit()) return decide(false);
  return handOver(q, false);
}

Outcome suitNoCourtSwap(const Query& q) {
  if ((q.rT == 13 && q.rM == 12) || (q.rT == 12 && q.rM == 13)) return decide(false);
  if (!q.sameSuit()) return decide(false);
  return handOver(q, false);
}

// Two ranks at a time in suit, up or down by the pile's direction.
bool suitByTwo(const Query& q) {
  const int step = q.p.direction == 1 ? 2 : -2;
  return q.rM == q.rT + step && q.sameSuit();
}

Outcome suitByTwoOrGeneric(const Query& q) {
  if (q.targetEmpty()) return handOver(q, false);
  return decide(suitByTwo(q));
}

Outcome suitByTwoThenWrapOrFull(const Query& q) {
  if (q.targetEmpty()) return handOver(q, false);
  if (suitByTwo(q)) return decide(true);
  if (cardCount(q.foundation(q.i)) >= 13) return handOver(q, false);
  return decide(q.sameSuit() && ((q.rT == 13 && q.rM == 2) || (q.rT == 12 && q.rM == 1)));
}

Outcome shortPileEitherWay(const Query& q) {
  if (q.targetEmpty()) {
    const int start = q.ctx.tableauStart(q.i);
    if (start == 13) return decide(q.rM == 13);
    return decide(start == -1);
  }
  if (cardCount(q.tableau(q.i)) >= 3) return decide(false);
  return decide(q.up() || q.down());
}

Outcome eitherWayAceTakesTwo(const Query& q) {
  if (q.targetEmpty()) return decide(true);
  if (q.rT == 1) return decide(q.rM == 2);
  if (q.rT == 13) return decide(q.rM == 12);
  return decide(q.up() || q.down());
}

Outcome eitherWayAceTakesTwoInSuit(const Query& q) {
  if (q.targetEmpty()) return decide(true);
  return decide(q.sameSuit() && eitherWayAceTakesTwo(q).result);
}

// Up to the King, a second King, then down again.
Outcome upToKingThenDown(const Query& q) {
  if (q.targetEmpty()) return decide(fnFoundationStartAllowed(q.ctx, q.p.startRule, q.M));
  if (!q.sameSuit()) return decide(false);
  const int n = cardCount(q.foundation(q.i));
  if (n <= 12) return decide(q.up());
  if (n == 13) return decide(q.rM == 13);
  return decide(q.down());
}

// A pile keeps the direction its top two cards set.
Outcome keepsDirection(const Query& q) {
  if (q.upWrap() || q.downWrap()) return decide(false);
  if (q.targetEmpty() || !q.sameSuit()) return decide(false);
  const std::string_view pile = q.targetPile();
  if (cardCount(pile) <= 1) return decide(q.up() || q.down());
  return decide(fnCardRank(cardUnderTop(pile)) > q.rT ? q.down() : q.up());
}

Outcome suitDownNotOnAce(const Query& q) { return decide(q.rT != 1 && q.sameSuit() && q.down()); }

Outcome suitUpNotOnKing(const Query& q) { return decide(q.rT != 13 && q.sameSuit() && q.up()); }

Outcome downOrGeneric(const Query& q) {
  if (q.targetEmpty()) return handOver(q, false);
  return decide(q.down());
}

Outcome anyStepOrGeneric(const Query& q) {
  if (q.targetEmpty()) return handOver(q, false);
  return decide(q.anyStep());
}

Outcome downOpeningInOrder(const Query& q) {
  if (q.targetEmpty()) return decide(q.rM == q.p.baseRank && (q.i == 0 || !q.foundation(q.i - 1).empty()));
  return decide(q.downOrWrap());
}

Outcome doubling(const Query& q) {
  if (q.targetEmpty()) return handOver(q, false);
  const bool kingAllowed = q.rM == 13 && cardCount(q.foundation(0)) >= 48;
  return decide(q.rM == (2 * q.rT) % 13 || kingAllowed);
}

Outcome upNoCourtFromAce(const Query& q) {
  if (q.targetMinusOne()) return decide(q.rM == 1);
  return decide(q.up() && q.rM != 12 && q.rM != 13);
}

Outcome suitByTwoWrapping(const Query& q) {
  if (q.targetEmpty()) return decide(q.rM == q.ctx.foundationStart(q.i) && suitsDistinctInGroup(q, -1));
  return decide(q.sameSuit() && (q.rM == q.rT + 2 || q.rM == (q.rT + 2) % 13));
}

// A King only while the foundation six places on shows a King; a missing or empty one refuses.
Outcome suitUpKingAfterPartner(const Query& q) {
  if (!q.sameSuit() || !q.up()) return decide(false);
  if (q.rM != 13) return decide(true);
  const std::string_view partner = q.foundation(q.i + 6);
  return decide(!partner.empty() && fnCardRank(topCard(partner)) == 13);
}

Outcome suitByTwoNoWrap(const Query& q) { return decide(q.sameSuit() && q.rM == q.rT + 2); }

Outcome upNoKingFromAce(const Query& q) {
  if (q.targetMinusOne()) return decide(q.rM == 1);
  return decide(q.up() && q.rM != 13);
}

bool opensWithStartRank(const Query& q) { return q.rM == q.ctx.foundationStart(q.i); }

Outcome upNoCourt(const Query& q) {
  if (q.targetEmpty()) return decide(opensWithStartRank(q));
  return decide(q.up() && q.rM != 12 && q.rM != 13);
}

Outcome upNoCourtBesideTableau(const Query& q) {
  if (q.targetEmpty()) return decide(opensWithStartRank(q) && !q.tableau(q.i).empty());
  return upNoCourt(q);
}

Outcome upNoCourtBesideTableauSuit(const Query& q) {
  if (q.targetEmpty()) {
    const std::string_view beside = q.tableau(q.i);
    return decide(opensWithStartRank(q) && !beside.empty() && fnCardSuit(bottomCard(beside)) == fnCardSuit(q.M));
  }
  return upNoCourt(q);
}

Outcome downNoQueen(const Query& q) {
  if (q.targetEmpty()) return decide(opensWithStartRank(q));
  return decide(q.downOrWrap() && q.rM != 12);
}

// The tableau pile one row (eight piles) before the foundation, when there is one.
Outcome downNoQueenBelowTableau(const Query& q) {
  if (q.targetEmpty()) return decide(opensWithStartRank(q) && (q.i < 8 || !q.tableau(q.i - 8).empty()));
  return downNoQueen(q);
}

Outcome downNoQueenBelowTableauSuit(const Query& q) {
  if (q.targetEmpty()) {
    if (!opensWithStartRank(q)) return decide(false);
    if (q.i < 8) return decide(true);
    const std::string_view above = q.tableau(q.i - 8);
    return decide(!above.empty() && fnCardSuit(bottomCard(above)) == fnCardSuit(q.M));
  }
  return downNoQueen(q);
}

Outcome upAfterFirstFoundationDone(const Query& q) {
  if (q.i != 0 && cardCount(q.foundation(0)) != 13) return decide(false);
  if (q.targetEmpty()) return decide(opensWithStartRank(q));
  return decide(q.upOrWrap());
}

Outcome anyStepNotEmpty(const Query& q) { return decide(!q.targetEmpty() && q.anyStep()); }

Outcome rankOfPileNumber(const Query& q) { return decide(q.rM == q.i + 1); }

Outcome anyLowerRank(const Query& q) {
  if (q.tableau(q.i).empty()) return decide(true);
  return decide(q.rM < q.rT);
}

// Four cards of each rank in turn, from the Aces up.
Outcome fourOfEachRank(const Query& q) {
  const std::string_view pile = q.foundation(q.i);
  if (pile.empty()) return decide(q.rM == 1);
  return decide(q.rM == cardCount(pile) / 4 + 1);
}

Outcome suitUpAnyAceOnKing(const Query& q) {
  if (q.foundation(q.i).empty()) return decide(q.rM == 1);
  if (q.rT == 13) return decide(q.rM == 1);
  return decide(q.sameSuit() && q.up());
}

// Foundation i stops at rank i + 1; index 6 only once it is full.
Outcome downStoppingAtIndexRank(const Query& q) {
  if (!q.downOrWrap()) return decide(false);
  const std::string_view pile = q.foundation(q.i);
  const bool stopped = fnCardRank(topCard(pile)) == q.i + 1 && (q.i != 6 || cardCount(pile) >= 13);
  return decide(!stopped);
}

Outcome upInSuitCycle(const Query& q) {
  if (q.T == -1) return decide(q.rM == 1);
  return decide(q.up() && fnCardSuit(q.M) == nextSuitInCycle(fnCardSuit(q.T)));
}

Outcome downInSuitCycle(const Query& q) {
  if (q.T == -1) return decide(true);
  return decide(q.down() && fnCardSuit(q.M) == nextSuitInCycle(fnCardSuit(q.T)));
}

Outcome aceOnly(const Query& q) { return decide(q.rM == 1); }

Outcome suitUpOrSevenOnAce(const Query& q) {
  if (q.foundation(q.i).empty()) return decide(opensWithStartRank(q));
  return decide(q.sameSuit() && (q.up() || (q.rT == 1 && q.rM == 7)));
}

// Foundation 0 stops at the Queen, foundation i (1..11) at rank i.
Outcome clockHourStop(const Query& q) {
  if ((q.i == 0 && q.rT == 12) || (q.i >= 1 && q.i <= 11 && q.rT == q.i)) return decide(false);
  return decide(q.sameSuit() && q.upOrWrap());
}

Outcome suitDownOnStartedPile(const Query& q) {
  if (q.tableau(q.i).empty()) return decide(false);
  return decide(q.sameSuit() && q.downOrWrap());
}

Outcome suitUpByTwo(const Query& q) {
  if (q.targetEmpty()) return decide(opensWithStartRank(q));
  return decide(q.sameSuit() && q.rM == q.rT + 2);
}

Outcome upAfterPreviousDone(const Query& q) {
  if (q.i > 0 && cardCount(q.foundation(q.i - 1)) != 13) return decide(false);
  if (q.targetEmpty()) return decide(q.rM == q.p.baseRank);
  return decide(q.upOrWrap());
}

Outcome suitDownFromJack(const Query& q) {
  if (q.targetEmpty()) return decide(q.rM == 11);
  return decide(q.sameSuit() && q.down());
}

Outcome sameRank(const Query& q) {
  if (q.tableau(q.i).empty()) return decide(true);
  return decide(q.rM == q.rT);
}

// Two rounds of a suit: at most 26 cards before the drop.
Outcome twoRoundsInSuit(const Query& q) {
  const std::string_view pile = q.foundation(q.i);
  if (pile.empty()) return decide(opensWithStartRank(q) && fnGroupSuitsDistinct(q.ctx, 0, 1, 2, 3, q.M, q.i));
  return decide(q.sameSuit() && q.upOrWrap() && cardCount(pile) <= 26);
}

Outcome twoRoundsAnySuit(const Query& q) {
  const std::string_view pile = q.foundation(q.i);
  if (pile.empty()) return decide(opensWithStartRank(q));
  return decide(q.upOrWrap() && cardCount(pile) <= 26);
}

Outcome acesInOrder(const Query& q) {
  if (q.foundation(q.i).empty()) return decide(q.rM == 1 && previousFoundationDone(q));
  return decide(q.up());
}

Outcome downByTwo(const Query& q) {
  if (q.tableau(q.i).empty()) return decide(true);
  return decide(q.rM == q.rT - 2 || (q.rT == 1 && q.rM == 12) || (q.rT == 2 && q.rM == 13));
}

Outcome upInOrder(const Query& q) {
  if (!previousFoundationDone(q)) return decide(false);
  if (q.foundation(q.i).empty()) return decide(q.rM == 1);
  return decide(q.up());
}

Outcome downInOrder(const Query& q) {
  if (!previousFoundationDone(q)) return decide(false);
  if (q.tableau(q.i).empty()) return decide(true);
  return decide(q.down());
}

// Up from an Ace, down from a King, by the start rule.
Outcome byStartRank(const Query& q) {
  if (q.foundation(q.i).empty()) return decide(opensWithStartRank(q));
  return decide(q.ctx.foundationStart(q.i) == 13 ? q.down() : q.up());
}

constexpr BuildRule kSequenceRules[] = {
    {4, refuseAll},
    {11, noQueenOnKingOrJack},
    {12, acceptAll},
    {14, stepCount<2>},
    {15, stepCount<3>},
    {16, stepCount<4>},
    {20, upFromAce},
    {21, otherSuitByGeneric},
    {24, suitNoCourtSwap},
    {25, suitByTwoOrGeneric},
    {26, shortPileEitherWay},
    {28, eitherWayAceTakesTwo},
    {29, upToKingThenDown},
    {30, keepsDirection},
    {31, suitDownNotOnAce},
    {32, suitUpNotOnKing},
    {34, downOrGeneric},
    {35, anyStepOrGeneric},
    {36, downOpeningInOrder},
    {37, doubling},
    {39, upNoCourtFromAce},
    {41, suitByTwoWrapping},
    {42, suitUpKingAfterPartner},
    {43, suitByTwoNoWrap},
    {44, upNoKingFromAce},
    {46, upNoCourt},
    {47, downNoQueen},
    {49, upNoCourtBesideTableau},
    {50, downNoQueenBelowTableau},
    {51, upNoCourtBesideTableauSuit},
    {52, downNoQueenBelowTableauSuit},
    {53, upAfterFirstFoundationDone},
    {60, eitherWayAceTakesTwoInSuit},
    {61, suitByTwoThenWrapOrFull},
    {68, anyStepNotEmpty},
    {73, rankOfPileNumber},
    {76, anyLowerRank},
    {77, fourOfEachRank},
    {78, suitUpAnyAceOnKing},
    {83, downStoppingAtIndexRank},
    {86, upInSuitCycle},
    {87, downInSuitCycle},
    {92, aceOnly},
    {98, suitUpOrSevenOnAce},
    {104, clockHourStop},
    {105, suitDownOnStartedPile},
    {106, suitUpByTwo},
    {118, upAfterPreviousDone},
    {121, suitDownFromJack},
    {126, sameRank},
    {127, twoRoundsInSuit},
    {132, acesInOrder},
    {133, downByTwo},
    {147, aceOnly},
    {164, upInOrder},
    {165, downInOrder},
    {176, byStartRank},
    {178, twoRoundsAnySuit},
};

}  // namespace

std::span<const BuildRule> sequenceBuildRules() { return kSequenceRules; }

}  // namespace rules
