#pragma once
// A game's resolved rules by name, for reading and for bug reports: every named rule, per-pile
// rules folded into runs ("3 x7, 0 x33").
#include <string>

#include "tools/gamesdat/game_definition.h"

namespace tools::gamesdat {

// One line per named rule: "tableau.build = 3 (alternate) x7, 0 (suit) x33". Entries without a
// name are shown as "rule.N" only when they are not 0.
std::string dumpRules(const RuleValues& rules);

// The catalogue entry, then the rules.
std::string dumpGame(const GameDefinition& game);

}  // namespace tools::gamesdat
