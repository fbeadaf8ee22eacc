#pragma once
// Tables of placement cases for the build-code tests: each row sets up a table, names the target
// pile and the moving card, and gives the expected answer.
#include <initializer_list>
#include <string>

#include "rules/placement.h"
#include "table_builder.h"

namespace rulestest {

// Target piles: a foundation, a tableau pile, or a reserve (asked as the reserve drop does).
inline constexpr char F = 'F';
inline constexpr char Tb = 'T';
inline constexpr char Rs = 'R';

struct Case {
  const char* what;
  int code;
  char group;  // F, Tb or Rs
  int i;
  const char* moving;
  const char* piles;  // the table (Table::setup); the target's top card is read from it
  bool ok;
  int startRule = 1;
  int direction = 1;
  int target = -99;  // -99: the target pile's top card, or -1 when it is empty
};

class CodeCasesTest : public RulesTest {
 protected:
  void check(const Case& c) {
    SCOPED_TRACE(std::to_string(c.code) + ": " + c.what);
    model::resetGameModel();
    table.piles(16, 40, 16).setup(c.piles);
    rules::RuleContext ctx;
    const std::string_view pile =
        c.group == F ? ctx.foundation(c.i) : c.group == Rs ? ctx.reserve(c.i) : ctx.tableau(c.i);
    const int top = rules::topCard(pile);
    const bool toFoundation = c.group != Tb;
    rules::Placement p{c.target != -99 ? c.target : (top > 0 ? top : -1),
                       card(c.moving),
                       c.startRule,
                       c.startRule,
                       c.direction,
                       c.code,
                       toFoundation,
                       toFoundation,
                       c.i};
    EXPECT_EQ(rules::fnCanPlaceCard(ctx, p), c.ok);
  }
  void checkAll(std::initializer_list<Case> cases) {
    for (const Case& c : cases) check(c);
  }
};

}  // namespace rulestest
