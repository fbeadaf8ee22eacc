/*
 * Turns resolved rule values into text by walking the named rules and the plain indexes side by
 * side, so that a nonzero value lying between two names still gets a line. The pile texts of a
 * game follow its rules.
 */
#include "tools/gamesdat/dump.h"

namespace tools::gamesdat {
namespace {

std::string shown(const model::RuleName& rule, int value) {
  std::string text = std::to_string(value);
  const std::string symbol = model::ruleSymbol(rule.kind, value);
  // A symbol that reads the same as the number is left out, so 3 is not shown as "3 (3)".
  if (!symbol.empty() && symbol != text) text += " (" + symbol + ")";
  return text;
}

}  // namespace

std::string dumpRules(const RuleValues& rules) {
  std::string out;
  int index = 1;
  for (const model::RuleName& rule : model::ruleNames()) {
    // Catches up from the end of the previous rule to the start of this one, which works as long
    // as the names come in ascending order of their first index.
    for (; index < rule.first; ++index)
      if (rules[index] != 0) out += model::ruleLabel(index) + " = " + std::to_string(rules[index]) + "\n";
    out += std::string(rule.name) + " = ";
    for (int i = 0; i < rule.count;) {
      // Counts equal neighbours starting at i: the values 3 3 3 0 0 give "3 x3, 0 x2".
      int run = 1;
      while (i + run < rule.count && rules[rule.first + i + run] == rules[rule.first + i]) ++run;
      if (i > 0) out += ", ";
      out += shown(rule, rules[rule.first + i]);
      if (run > 1) out += " x" + std::to_string(run);
      i += run;
    }
    out += "\n";
    index = rule.first + rule.count;
  }
  for (; index < model::kRuleCount; ++index)
    if (rules[index] != 0) out += model::ruleLabel(index) + " = " + std::to_string(rules[index]) + "\n";
  return out;
}

std::string dumpGame(const GameDefinition& game) {
  std::string lists;
  for (auto [on, word] : {std::pair{game.selected, "selected"}, std::pair{game.children, "children"},
                          std::pair{game.original, "original"}})
    if (on) lists += (lists.empty() ? "" : " ") + std::string(word);
  std::string out;
  out += "game.id = " + std::to_string(game.id) + "\n";
  out += "game.name = " + game.name + "\n";
  out += "game.type = " + std::to_string(game.type) + "\n";
  out += "game.wide = " + std::string(game.wide ? "yes" : "no") + "\n";
  out += "game.new = " + std::string(game.isNew ? "yes" : "no") + "\n";
  out += "game.lists = " + lists + "\n";
  out += dumpRules(game.rules);
  for (const PileText& text : game.texts) out += "texts." + text.key + " = " + text.value + "\n";
  return out;
}

}  // namespace tools::gamesdat
