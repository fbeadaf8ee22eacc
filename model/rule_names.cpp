#include "model/rule_names.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace model {
namespace {

constexpr int kLow = -32768;
constexpr int kHigh = 32767;

using K = RuleKind;
using F = RuleFill;

constexpr RuleName single(std::string_view name, int index, RuleKind kind, int min = kLow,
                          int max = kHigh) {
  return {name, index, 1, kind, F::All, 0, min, max};
}
constexpr RuleName piles(std::string_view name, int first, int count, RuleKind kind, RuleFill fill,
                         int countIndex, int min = kLow, int max = kHigh) {
  return {name, first, count, kind, fill, countIndex, min, max};
}

constexpr int kFoundations = 382;
constexpr int kTableau = 383;
constexpr int kReserves = 384;

// Ascending by index; entries 0, 12, 21, 29, 31, 38, 505 and 519 are read by nothing and have no name.
constexpr std::array kNames{
    single("foundations.base_mode", 1, K::Number, 0, 8),
    single("tableau.move_group", 2, K::Number),
    single("tableau.fan", 3, K::Fan, 0, 13),
    single("foundations.fan", 4, K::Fan, 0, 13),
    single("reserves.fan", 5, K::Fan, 0, 13),
    single("tableau.fan_groups", 6, K::Number, 0, 2),
    single("stock.face_down", 7, K::Switch),
    single("waste.face_down", 8, K::Switch),
    single("waste2.face_down", 9, K::Switch),
    single("stock.used", 10, K::Switch, 0, 1),
    single("waste.used", 11, K::Switch, 0, 1),
    single("deal.first_to_foundation", 13, K::Switch, 0, 1),
    single("tableau.pickup", 14, K::Number),
    single("reserves.pickup", 15, K::Number),
    single("stock.passes", 16, K::Count, -1, kHigh),
    single("stock.redeal", 17, K::Number),
    single("stock.click_mode", 18, K::Number, 0, 2),
    single("foundations.pickup", 19, K::Number),
    single("play.autoplay", 20, K::Switch),
    single("play.autoplay_targets", 22, K::Number),
    single("play.no_undo", 23, K::Switch, 0, 1),
    single("stock.turn", 24, K::Number, 0, 208),
    single("tableau.fill", 25, K::Number, 0, 24),
    single("deal.by_pile", 26, K::Switch),
    single("grid.rows", 27, K::Number, 0, 40),
    single("grid.columns", 28, K::Number, 0, 40),
    single("grid.width", 30, K::Number, 0, 40),
    single("foundations.sort", 32, K::Switch, 0, 1),
    single("deal.kings_to_bottom", 33, K::Switch, 0, 1),
    single("foundations.full", 34, K::Number, 0, 208),
    single("tableau.max_cards", 35, K::Count, -1, 208),
    single("deck.kind", 36, K::Number, 0, 24),
    single("foundations.gate", 37, K::Number, 0, 3),
    single("play.click_moves", 39, K::Switch),
    single("play.screen_demand", 40, K::Number, 0, 3),
    single("play.selection", 41, K::Number),
    single("play.opening_rule", 42, K::Number),
    single("play.fill_after_opening", 43, K::Switch),
    single("tableau.auto_turn_up", 44, K::Switch),
    single("tableau.row_places", 45, K::Count, -1, 208),
    single("deck.jokers_on", 46, K::Switch, 0, 1),
    single("play.hints", 47, K::Switch, 0, 1),
    single("score.bonus", 48, K::Number),
    single("deck.short", 49, K::Number, 0, 2),
    single("deck.suit_pictures", 50, K::Number),
    single("foundations.suit_rule", 51, K::Number, 0, 4),
    single("score.max", 52, K::Count),
    single("score.target", 53, K::Number),
    single("play.family", 54, K::Number, 0, 98),
    piles("foundations.start", 55, 16, K::Start, F::All, kFoundations),
    piles("foundations.direction", 71, 16, K::Direction, F::All, kFoundations),
    piles("foundations.build", 87, 16, K::Build, F::All, kFoundations),
    piles("foundations.base_card", 103, 16, K::Number, F::All, kFoundations),
    piles("foundations.full_at", 119, 16, K::Count, F::All, kFoundations, -1, 208),
    piles("tableau.start", 135, 40, K::Start, F::All, kTableau),
    piles("tableau.direction", 175, 40, K::Direction, F::All, kTableau),
    piles("tableau.build", 215, 40, K::Build, F::All, kTableau),
    piles("tableau.extra", 255, 40, K::Number, F::All, kTableau),
    piles("tableau.stock_deal", 295, 40, K::Number, F::InPlay, kTableau),
    piles("reserves.build", 335, 16, K::Reserve, F::All, kReserves),
    piles("reserves.stock_deal", 351, 16, K::Number, F::InPlay, kReserves),
    single("waste2.deal_card", 367, K::Number, 0, 312),
    single("waste.drop_rule", 368, K::Number),
    single("waste.no_drop", 369, K::Number),
    single("stock.arrangement", 370, K::Number, 0, 249),
    single("stock.row", 371, K::Number, 0, 4),
    single("foundations.arrangement", 372, K::Number, 0, 249),
    single("foundations.row", 373, K::Number, 0, 4),
    single("tableau.arrangement", 374, K::Number, 0, 249),
    single("tableau.row", 375, K::Number, 0, 4),
    single("tableau.rows", 376, K::Number, 0, 40),
    single("reserves.arrangement", 377, K::Number, 0, 249),
    single("reserves.row", 378, K::Number, 0, 4),
    single("waste2.arrangement", 379, K::Number, 0, 249),
    single("waste2.row", 380, K::Number, 0, 4),
    single("stock.piles", 381, K::Number, 0, 3),
    single("foundations.count", 382, K::Number, 0, 16),
    single("tableau.count", 383, K::Number, 0, 40),
    single("reserves.count", 384, K::Number, 0, 16),
    single("waste2.count", 385, K::Number, 0, 1),
    single("deck.cards", 386, K::Number, 1, 208),
    single("stock.cards", 387, K::Number, 0, 212),
    single("waste.cards", 388, K::Number, 0, 212),
    single("deck.jokers", 389, K::Number, 0, 4),
    piles("tableau.dealt", 390, 40, K::Number, F::InPlay, kTableau, 0, 1504),
    piles("tableau.face_up", 430, 40, K::Number, F::InPlay, kTableau, 0, 1000),
    single("waste2.cards", 470, K::Number, 0, 212),
    piles("reserves.dealt", 471, 16, K::Number, F::InPlay, kReserves, 0, 1504),
    piles("reserves.face_up", 487, 16, K::Number, F::InPlay, kReserves, 0, 1000),
    single("foundations.describe_as", 503, K::Describe),
    single("tableau.describe_as", 504, K::Describe),
    single("wizard.stock_turn", 506, K::Number),
    single("wizard.passes", 507, K::Number),
    single("wizard.spaces", 508, K::Number),
    single("wizard.tableau_direction", 509, K::Number),
    single("wizard.tableau_build", 510, K::Number),
    single("wizard.foundation_direction", 511, K::Number),
    single("wizard.foundation_build", 512, K::Number),
    single("info.time", 513, K::Time, 0, 2),
    single("info.difficulty", 514, K::Difficulty, 0, 2),
    single("info.skill", 515, K::Skill, 0, 4),
    single("info.chance", 516, K::Chance, 0, 4),
    single("info.sample_won", 517, K::Number, 0, kHigh),
    single("info.sample_played", 518, K::Number, 0, kHigh),
};

struct Symbol {
  RuleKind kind;
  std::string_view text;
  int value;
};

// The first symbol of a value is the one the dump shows.
constexpr std::array kSymbols{
    Symbol{K::Switch, "no", 0},          Symbol{K::Switch, "yes", 1},
    Symbol{K::Start, "none", 0},         Symbol{K::Start, "any", -1},
    Symbol{K::Start, "A", 1},            Symbol{K::Start, "J", 11},
    Symbol{K::Start, "Q", 12},           Symbol{K::Start, "K", 13},
    Symbol{K::Direction, "down", 0},     Symbol{K::Direction, "up", 1},
    Symbol{K::Direction, "either", 2},   Symbol{K::Build, "suit", 0},
    Symbol{K::Build, "colour", 1},       Symbol{K::Build, "any", 2},
    Symbol{K::Build, "alternate", 3},    Symbol{K::Build, "never", 4},
    Symbol{K::Build, "always", 12},      Symbol{K::Build, "not_own", 21},
    Symbol{K::Describe, "own", -1},     Symbol{K::Describe, "suit", 0},
    Symbol{K::Describe, "colour", 1},   Symbol{K::Describe, "any", 2},
    Symbol{K::Describe, "alternate", 3}, Symbol{K::Describe, "top_card", 4},
    Symbol{K::Count, "unlimited", -1},
    Symbol{K::Reserve, "free_cell", 0}, Symbol{K::Reserve, "never", 4},
    Symbol{K::Reserve, "always", 12},
    Symbol{K::Fan, "squared", 0},        Symbol{K::Fan, "down", 1},
    Symbol{K::Fan, "right", 2},          Symbol{K::Fan, "stack", 3},
    Symbol{K::Fan, "row", 4},            Symbol{K::Fan, "step", 5},
    Symbol{K::Fan, "narrow", 6},         Symbol{K::Fan, "wrapping", 8},
    Symbol{K::Fan, "rows", 9},           Symbol{K::Fan, "left", 10},
    Symbol{K::Fan, "per_pile", 11},      Symbol{K::Fan, "holes", 12},
    Symbol{K::Fan, "down_even", 13},     Symbol{K::Time, "long", 0},
    Symbol{K::Time, "medium", 1},        Symbol{K::Time, "quick", 2},
    Symbol{K::Difficulty, "easy", 0},    Symbol{K::Difficulty, "medium", 1},
    Symbol{K::Difficulty, "hard", 2},    Symbol{K::Skill, "difficult", 0},
    Symbol{K::Skill, "mostly_skill", 1}, Symbol{K::Skill, "moderate", 2},
    Symbol{K::Skill, "mostly_chance", 3}, Symbol{K::Skill, "chance_only", 4},
    Symbol{K::Chance, "very_high", 0},   Symbol{K::Chance, "high", 1},
    Symbol{K::Chance, "medium", 2},      Symbol{K::Chance, "low", 3},
    Symbol{K::Chance, "very_low", 4},
};

std::optional<int> parseInteger(std::string_view text) {
  if (text.empty()) return std::nullopt;
  if (text.front() == '+') return std::nullopt;
  long value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  if (value < kLow || value > kHigh) return std::nullopt;
  return static_cast<int>(value);
}

}  // namespace

std::span<const RuleName> ruleNames() { return kNames; }

const RuleName* findRuleName(std::string_view name) {
  for (const RuleName& rule : kNames)
    if (rule.name == name) return &rule;
  return nullptr;
}

const RuleName* ruleNameOf(int index) {
  for (const RuleName& rule : kNames)
    if (index >= rule.first && index < rule.first + rule.count) return &rule;
  return nullptr;
}

std::string ruleLabel(int index) {
  const RuleName* rule = ruleNameOf(index);
  if (!rule) return "rule." + std::to_string(index);
  std::string label(rule->name);
  if (rule->count > 1) label += "." + std::to_string(index - rule->first + 1);
  return label;
}

std::string ruleSymbol(RuleKind kind, int value) {
  if (kind == K::Start && value >= 2 && value <= 10) return {};  // plain numbers already read well
  for (const Symbol& symbol : kSymbols)
    if (symbol.kind == kind && symbol.value == value) return std::string(symbol.text);
  // Start rules from 'P' on are letter codes; show them as the letter.
  if (kind == K::Start && value >= 'P' && value <= 'z') return {'\'', static_cast<char>(value), '\''};
  return {};
}

std::optional<int> parseRuleValue(RuleKind kind, std::string_view text) {
  for (const Symbol& symbol : kSymbols)
    if (symbol.kind == kind && symbol.text == text) return symbol.value;
  // A character code written as a quoted letter: 'S' is 83.
  if (text.size() == 3 && text.front() == '\'' && text.back() == '\'') {
    const auto code = static_cast<unsigned char>(text[1]);
    if (code >= 32 && code <= 126) return code;
    return std::nullopt;
  }
  return parseInteger(text);
}

std::string ruleSymbolList(RuleKind kind) {
  std::string list;
  for (const Symbol& symbol : kSymbols) {
    if (symbol.kind != kind) continue;
    if (!list.empty()) list += ", ";
    list += symbol.text;
  }
  return list;
}

}  // namespace model
