#pragma once
// The pieces the build-code rule blocks are written with: one placement question with its derived
// values, the outcome of a block, and the rows that register the blocks. Internal to rules/.
#include <span>

#include "model/cards.h"
#include "rules/placement.h"

namespace rules {

// One placement question, with the card values every block reads.
class Query {
 public:
  Query(const RuleContext& context, const Placement& placement);

  const RuleContext& ctx;
  const Placement& p;
  const int T;   // target top card; <= 0 when the pile is empty
  const int M;   // moving card
  const int rT;  // ranks; an empty target has rank -1 (0 when passed as 0)
  const int rM;
  const int i;   // the target's index

  // Where the moving card lies; computed once, on first use.
  int place() const;

  bool targetEmpty() const { return T <= 0; }
  bool targetMinusOne() const { return rT < 0; }
  bool sameSuit() const { return model::fnCardSuit(T) == model::fnCardSuit(M); }
  bool sameSuitAs(int card) const { return model::fnCardSuit(card) == model::fnCardSuit(M); }
  bool sameColour() const { return model::fnIsRedCard(T) == model::fnIsRedCard(M); }
  bool differentColours() const { return !sameColour(); }
  bool up() const { return rM == rT + 1; }
  bool down() const { return rM == rT - 1; }
  bool upWrap() const { return rT == 13 && rM == 1; }
  bool downWrap() const { return rT == 1 && rM == 13; }
  bool upOrWrap() const { return up() || upWrap(); }
  bool downOrWrap() const { return down() || downWrap(); }
  bool anyStep() const { return up() || down() || upWrap() || downWrap(); }

  // Piles by 0-based index; missing piles read as empty.
  std::string_view foundation(int k) const { return ctx.foundation(k); }
  std::string_view tableau(int k) const { return ctx.tableau(k); }
  std::string_view reserve(int k) const { return ctx.reserve(k); }
  // The target pile: foundation i for a foundation question, tableau pile i otherwise.
  std::string_view targetPile() const { return p.toFoundation ? foundation(i) : tableau(i); }
  int rule(int index) const { return ctx.rule(index); }

  // Place ranges of the moving card.
  bool fromTableau() const;  // 1..40
  bool fromReserve() const;  // -41..-21
  bool fromWaste() const { return place() == model::Place::Waste; }
  bool fromStockGroup() const { return place() < -41; }
  // From tableau pile number first..last (1-based, as places count them).
  bool fromPiles(int first, int last) const { return place() >= first && place() <= last; }
  // The 0-based index of the reserve the card comes from, -1 when it does not.
  int reserveIndex() const { return fromReserve() ? model::Place::FirstReserve - place() : -1; }
  bool stockEmpty() const { return ctx.stock().empty(); }
  bool wasteEmpty() const { return ctx.waste().empty(); }

 private:
  mutable int place_;
  mutable bool placeKnown_ = false;
};

// What a rule block decided: a final answer, or a hand-over to the generic build test with the
// flag it brings in and the group code and direction the test is to use.
struct Outcome {
  bool result = false;
  bool handOver = false;
  int code = 0;
  int direction = 0;
};

inline Outcome decide(bool result) { return Outcome{result, false, 0, 0}; }
// Hands over with the pile's own code and direction.
inline Outcome handOver(const Query& q, bool flag) { return Outcome{flag, true, q.p.buildCode, q.p.direction}; }
inline Outcome handOverWith(bool flag, int code, int direction) { return Outcome{flag, true, code, direction}; }

using RuleBlock = Outcome (*)(const Query&);

struct BuildRule {
  int code;
  RuleBlock block;
};

// The rule rows of each family of codes, each registered in its own unit.
std::span<const BuildRule> sequenceBuildRules();
std::span<const BuildRule> sourceBuildRules();
std::span<const BuildRule> familyBuildRules();
std::span<const BuildRule> patternBuildRules();

// The generic build test with the given flag, group code and direction.
bool genericBuildTest(const Query& q, bool flag, int code, int direction);

}  // namespace rules
