/*
 * Reads a folder of definition files and resolves each game against its bases and the defaults.
 * The Resolver builds a chain of files for a game, merges their assignments from the defaults up
 * to the game itself, and only then turns the surviving ones into numbers and pile texts. Each
 * assignment travels with the file it came from, so a problem in an inherited value is reported
 * where it was written. Most problems do not stop the work: the bad value is skipped and the rest
 * is still resolved, so one run can report many mistakes.
 */
#include "tools/gamesdat/game_definition.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <optional>
#include <set>

#include "platform/core/atomic_file.h"

namespace tools::gamesdat {
namespace {

// The position gives the type: index 0, "canfield", is type 2 and index 26, "four_deck", is type
// 28. Moving a word or inserting one in the middle changes the meaning of existing definitions.
constexpr std::array<std::string_view, 27> kTypeWords{
    "canfield",      "forty_thieves",      "freecell",       "klondike",       "pairing",
    "simple",        "spider",             "one_deck",       "two_deck",       "fan",
    "bakers_dozen",  "row",                "puzzle",         "adding",         "memory",
    "beleaguered_castle", "queen_of_italy", "yukon",         "mathematical",   "sir_tommy",
    "non_builders",  "stripped_deck",      "four_seasons",   "faerie_queen",   "flower_garden",
    "sly_fox",       "four_deck"};

// The whole text must be one decimal number that fits an int. "12a", " 3", "+3" and an empty text
// all give no value, since from_chars takes neither blanks nor a plus sign and the end is
// compared.
std::optional<int> parseInt(std::string_view text) {
  int value = 0;
  if (text.empty()) return std::nullopt;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Blanks, tabs and commas all separate, and several in a row count as one, so "7 x4, 6 x4" gives
// the four words 7, x4, 6 and x4 and a text of separators gives none.
std::vector<std::string> words(std::string_view text) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == ',')) ++i;
    size_t start = i;
    while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != ',') ++i;
    if (i > start) out.emplace_back(text.substr(start, i - start));
  }
  return out;
}

std::optional<bool> parseSwitch(std::string_view text) {
  if (text == "yes") return true;
  if (text == "no") return false;
  return std::nullopt;
}

// "NNN-slug": the slug a game is named by in "base =".
std::string slugOf(const std::string& stem) {
  // "012-klondike" becomes "klondike". The size test keeps stem[3] in range and makes sure that
  // something is left after the dash; a stem of another shape is its own slug.
  if (stem.size() > 4 && std::isdigit(static_cast<unsigned char>(stem[0])) && stem[3] == '-')
    return stem.substr(4);
  return stem;
}

// Pointers into the DefinitionSet, which therefore has to stay alive and unchanged while sources
// are in use.
struct Source {
  const DefinitionFile* file;
  const Assignment* assignment;
};

// A rule key split into its rule and, for one pile, the 1-based pile number.
struct RuleKey {
  const model::RuleName* rule = nullptr;
  int pile = 0;      // 0: the whole rule
  int rawIndex = -1; // [raw] entries
};

// The full key is tried as a rule name before its last part is taken as a pile number, so a rule
// whose own name contains dots is found first. "tableau.build.3" then becomes the rule
// "tableau.build" with pile 3. A pile number that is too high passes here; applyRules refuses it
// with a message that names the limit.
std::optional<RuleKey> splitRuleKey(const std::string& key) {
  if (key.rfind("raw.", 0) == 0) {
    auto index = parseInt(std::string_view(key).substr(4));
    // Index 0 is no rule, so raw entries run from 1 to kRuleCount - 1.
    if (!index || *index < 1 || *index >= model::kRuleCount) return std::nullopt;
    return RuleKey{nullptr, 0, *index};
  }
  if (const model::RuleName* rule = model::findRuleName(key)) return RuleKey{rule, 0, -1};
  const size_t dot = key.find_last_of('.');
  if (dot == std::string::npos) return std::nullopt;
  const model::RuleName* rule = model::findRuleName(std::string_view(key).substr(0, dot));
  auto pile = parseInt(std::string_view(key).substr(dot + 1));
  if (!rule || rule->count == 1 || !pile) return std::nullopt;
  return RuleKey{rule, *pile, -1};
}

// Resolves one game at a time against the whole set. It keeps only references and pointers to the
// files, so the set must outlive it and set.games must not grow or be reordered meanwhile.
class Resolver {
 public:
  Resolver(const DefinitionSet& set, Problems& problems) : set_(set), problems_(problems) {
    for (const DefinitionFile& file : set.games) bySlug_[slugOf(file.stem)] = &file;
  }

  // Rules have to be applied before texts, because applyTexts reads the numbers of piles from
  // game.rules.
  GameDefinition resolve(const DefinitionFile& file) {
    GameDefinition game;
    game.path = file.path;
    game.slug = slugOf(file.stem);
    game.rulesText = file.rulesText;
    std::vector<const DefinitionFile*> chain = chainOf(file);  // the game first, defaults last
    readGameSection(file, chain, game);
    const auto rules = mergeRules(chain);
    applyRules(rules, game);
    applyTexts(chain, game);
    return game;
  }

 private:
  // Follows "base =" from file to file, nearest first, and ends with the defaults even when a base
  // is unknown or the chain turns back on itself. If A is based on B and B on A, the chain is A,
  // B, defaults and the problem is reported at the base line of B.
  std::vector<const DefinitionFile*> chainOf(const DefinitionFile& file) {
    std::vector<const DefinitionFile*> chain{&file};
    std::set<const DefinitionFile*> visited{&file};
    const DefinitionFile* current = &file;
    while (true) {
      auto base = std::find_if(current->game.begin(), current->game.end(),
                               [](const Assignment& a) { return a.key == "game.base"; });
      if (base == current->game.end()) break;
      auto found = bySlug_.find(base->value);
      if (found == bySlug_.end()) {
        problems_.add(current->path, base->line, "game.base", "no game is named \"" + base->value + "\"");
        break;
      }
      // insert reports false for a file already in the chain; without this stop the loop would
      // never end.
      if (!visited.insert(found->second).second) {
        problems_.add(current->path, base->line, "game.base", "the bases of this game form a circle");
        break;
      }
      chain.push_back(found->second);
      current = found->second;
    }
    chain.push_back(&set_.defaults);
    return chain;
  }

  // [game]: id, name, lists and new belong to the game itself; type and wide are inherited.
  void readGameSection(const DefinitionFile& file, const std::vector<const DefinitionFile*>& chain,
                       GameDefinition& game) {
    static const std::set<std::string> known{"game.id",   "game.name", "game.type", "game.base",
                                             "game.wide", "game.new",  "game.lists"};
    // Only the game's own file is checked. Its bases are games of the same set and are checked
    // when their own turn comes, so a wrong key is not reported again for every game derived from
    // them.
    for (const Assignment& a : file.game)
      if (!known.count(a.key)) problems_.add(file.path, a.line, a.key, "unknown key");

    auto own = [&](const std::string& key) -> const Assignment* {
      for (const Assignment& a : file.game)
        if (a.key == key) return &a;
      return nullptr;
    };
    // The chain starts with the game, so the first match is the nearest one. The level is returned
    // too, because a problem must name the file that holds the line.
    auto inherited = [&](const std::string& key) -> std::pair<const DefinitionFile*, const Assignment*> {
      for (const DefinitionFile* level : chain)
        for (const Assignment& a : level->game)
          if (a.key == key) return {level, &a};
      return {nullptr, nullptr};
    };

    if (const Assignment* a = own("game.id")) {
      game.origins["game.id"] = {file.path, a->line};
      auto id = parseInt(a->value);
      // A refused id is reported and game.id keeps its initial value.
      if (!id || *id < 0 || *id > 999)
        problems_.add(file.path, a->line, a->key, "must be a number from 0 to 999");
      else
        game.id = *id;
    } else {
      problems_.add(file.path, 0, "game.id", "missing");
    }
    if (const Assignment* a = own("game.name")) {
      game.origins["game.name"] = {file.path, a->line};
      game.name = a->value;
    } else {
      problems_.add(file.path, 0, "game.name", "missing");
    }
    if (auto [level, a] = inherited("game.type"); a) {
      game.origins["game.type"] = {level->path, a->line};
      game.type = gameTypeOf(a->value);
      if (game.type < 0)
        problems_.add(level->path, a->line, a->key,
                      "must be a game type from 2 to 28 or its word (klondike, spider, ...)");
    } else {
      problems_.add(file.path, 0, "game.type", "missing");
    }
    if (auto [level, a] = inherited("game.wide"); a) {
      auto value = parseSwitch(a->value);
      if (!value) problems_.add(level->path, a->line, a->key, "must be yes or no");
      // A word other than yes or no is reported and then counts as no.
      game.wide = value.value_or(false);
    }
    if (const Assignment* a = own("game.new")) {
      auto value = parseSwitch(a->value);
      if (!value) problems_.add(file.path, a->line, a->key, "must be yes or no");
      game.isNew = value.value_or(false);
    }
    if (const Assignment* a = own("game.lists")) {
      for (const std::string& word : words(a->value)) {
        if (word == "selected") game.selected = true;
        else if (word == "children") game.children = true;
        else if (word == "original") game.original = true;
        else problems_.add(file.path, a->line, a->key,
                           "unknown list \"" + word + "\" (selected, children, original)");
      }
    }
  }

  // The assignments that hold after inheritance, keyed by rule key. A level that sets a per-pile
  // rule whole drops the single-pile values of the levels below it.
  std::map<std::string, Source> mergeRules(const std::vector<const DefinitionFile*>& chain) {
    std::map<std::string, Source> merged;
    // Goes backwards, from the defaults to the game, so that a nearer level overwrites the same
    // key of a farther one.
    for (auto level = chain.rbegin(); level != chain.rend(); ++level) {
      for (const Assignment& a : (*level)->rules) {
        auto key = splitRuleKey(a.key);
        // If a base has "tableau.build.3 = 14" and the game sets "tableau.build = 3", the base's
        // value for pile 3 must go, or it would be applied on top of the new rule. Single piles
        // written after the whole rule, in the same file or a nearer one, are kept. A key that
        // cannot be split goes through unchanged, and applyRules reports it.
        if (key && key->rule && key->rule->count > 1 && key->pile == 0) {
          const std::string prefix = std::string(key->rule->name) + ".";
          for (auto it = merged.begin(); it != merged.end();)
            it = it->first.rfind(prefix, 0) == 0 ? merged.erase(it) : std::next(it);
        }
        merged[a.key] = {*level, &a};
      }
    }
    return merged;
  }

  // One value of a rule: a symbol of its kind, a letter code or a number, within its range.
  std::optional<int> valueOf(const model::RuleName* rule, const std::string& text, const Source& s) {
    // A raw entry has no rule to give a kind or limits, so it is read as a plain number and held
    // to the signed 16-bit range.
    const model::RuleKind kind = rule ? rule->kind : model::RuleKind::Number;
    auto value = model::parseRuleValue(kind, text);
    const std::string key = s.assignment->key;
    if (!value) {
      std::string symbols = model::ruleSymbolList(kind);
      problems_.add(s.file->path, s.assignment->line, key,
                    "\"" + text + "\" is not a number" + (symbols.empty() ? "" : " or one of: " + symbols));
      return std::nullopt;
    }
    const int min = rule ? rule->min : -32768;
    const int max = rule ? rule->max : 32767;
    if (*value < min || *value > max) {
      problems_.add(s.file->path, s.assignment->line, key,
                    std::to_string(*value) + " is outside " + std::to_string(min) + " .. " +
                        std::to_string(max));
      return std::nullopt;
    }
    return value;
  }

  // A list of values: "1 2 3", "7 x4 6 x4" (a value and its repeats), "1..7" (a run of numbers).
  std::optional<std::vector<int>> listOf(const model::RuleName* rule, const Source& s) {
    std::vector<int> values;
    for (const std::string& word : words(s.assignment->value)) {
      // The value before the repeat is already in the list, so "7 x4" adds three more sevens. An
      // "x" without a number after it is no repeat and is tried as an ordinary value below.
      if (word.size() > 1 && word[0] == 'x' && parseInt(std::string_view(word).substr(1))) {
        const int times = *parseInt(std::string_view(word).substr(1));
        if (values.empty() || times < 1 || times > 40) {
          problems_.add(s.file->path, s.assignment->line, s.assignment->key,
                        "\"" + word + "\" must follow a value and repeat it 1 to 40 times");
          return std::nullopt;
        }
        values.insert(values.end(), times - 1, values.back());
        continue;
      }
      if (const size_t dots = word.find(".."); dots != std::string::npos) {
        auto from = parseInt(std::string_view(word).substr(0, dots));
        auto to = parseInt(std::string_view(word).substr(dots + 2));
        // Both ends belong to the run, so a difference of 39 already makes 40 numbers. A run must
        // not fall: "7..1" is refused.
        if (!from || !to || *to < *from || *to - *from >= 40) {
          problems_.add(s.file->path, s.assignment->line, s.assignment->key,
                        "\"" + word + "\" is not a run of at most 40 numbers");
          return std::nullopt;
        }
        // Each number of the run goes through the same range check as a single value, and the
        // first bad one drops the whole list.
        for (int v = *from; v <= *to; ++v) {
          auto checked = valueOf(rule, std::to_string(v), s);
          if (!checked) return std::nullopt;
          values.push_back(*checked);
        }
        continue;
      }
      auto value = valueOf(rule, word, s);
      if (!value) return std::nullopt;
      values.push_back(*value);
    }
    // Reached when the value is empty or holds nothing but separators.
    if (values.empty()) {
      problems_.add(s.file->path, s.assignment->line, s.assignment->key, "no value given");
      return std::nullopt;
    }
    return values;
  }

  // Works in three passes whose order matters. Single-value rules go first, since they include the
  // pile counts that decide how far a per-pile rule is filled. Whole per-pile rules come next and
  // write every entry of their range, and single piles come last, because a whole rule would
  // otherwise overwrite them.
  void applyRules(const std::map<std::string, Source>& merged, GameDefinition& game) {
    std::vector<std::pair<RuleKey, Source>> whole;
    std::vector<std::pair<RuleKey, Source>> single;
    for (const auto& [key, source] : merged) {
      auto split = splitRuleKey(key);
      if (!split) {
        problems_.add(source.file->path, source.assignment->line, key, "unknown key");
        continue;
      }
      if (split->rawIndex >= 0) {
        // A raw entry is refused for an index that has a name; otherwise two different keys could
        // set the same value and the merge, which compares keys, would not notice.
        if (model::ruleNameOf(split->rawIndex)) {
          problems_.add(source.file->path, source.assignment->line, key,
                        "this entry has a name: write it as " + model::ruleLabel(split->rawIndex));
          continue;
        }
      }
      if (split->rule && split->rule->count > 1) {
        if (split->pile != 0 && (split->pile < 1 || split->pile > split->rule->count)) {
          problems_.add(source.file->path, source.assignment->line, key,
                        "pile " + std::to_string(split->pile) + " is outside 1 .. " +
                            std::to_string(split->rule->count));
          continue;
        }
        (split->pile == 0 ? whole : single).emplace_back(*split, source);
        continue;
      }
      // A single rule (or a raw entry) first, so that the pile counts are known below.
      auto value = valueOf(split->rule, source.assignment->value, source);
      const int index = split->rule ? split->rule->first : split->rawIndex;
      if (value) game.rules[index] = *value;
      // The origin is recorded even when the value was refused. Named rules are filed under their
      // name, raw entries under the key as written.
      game.origins[split->rule ? std::string(split->rule->name) : key] = {source.file->path,
                                                                         source.assignment->line};
    }
    for (const auto& [key, source] : whole) {
      const model::RuleName& rule = *key.rule;
      game.origins[std::string(rule.name)] = {source.file->path, source.assignment->line};
      auto values = listOf(&rule, source);
      if (!values) continue;
      // The clamp keeps a count that is negative or larger than the rule from leading the fill
      // outside the rule's own entries.
      const int inPlay = std::clamp(game.rules[rule.countIndex], 0, rule.count);
      // One value stands for all piles in play: with 40 entries and 7 piles, "3" gives seven
      // threes and 33 zeros. With RuleFill::All it goes into all 40.
      if (values->size() == 1) {
        const int fill = rule.fill == model::RuleFill::All ? rule.count : inPlay;
        for (int i = 0; i < rule.count; ++i) game.rules[rule.first + i] = i < fill ? values->front() : 0;
        continue;
      }
      // Two or more values are taken pile by pile. With 7 piles in play a list of eight is
      // refused, so no value is dropped unnoticed.
      const int limit = rule.fill == model::RuleFill::All ? rule.count : inPlay;
      if (static_cast<int>(values->size()) > limit) {
        problems_.add(source.file->path, source.assignment->line, std::string(rule.name),
                      "lists " + std::to_string(values->size()) + " piles but " +
                          (rule.fill == model::RuleFill::All
                               ? "the rule has " + std::to_string(rule.count)
                               : model::ruleLabel(rule.countIndex) + " is " + std::to_string(inPlay)));
        continue;
      }
      // A list may be shorter than the number of piles; the entries after its end become 0 and do
      // not repeat the last value.
      for (int i = 0; i < rule.count; ++i)
        game.rules[rule.first + i] = i < static_cast<int>(values->size()) ? (*values)[i] : 0;
    }
    for (const auto& [key, source] : single) {
      auto value = valueOf(key.rule, source.assignment->value, source);
      // Piles count from 1 and entries from 0, so pile 3 is stored at first + 2.
      if (value) game.rules[key.rule->first + key.pile - 1] = *value;
      auto& origin = game.origins[std::string(key.rule->name)];
      // The line that sets the whole rule stays its origin; a single pile provides one only when
      // there is none yet.
      if (origin.file.empty()) origin = {source.file->path, source.assignment->line};
    }
  }

  // Merges the texts of the chain, then turns each key into the short key the pile information is
  // looked up by: a letter and three digits for a description, a letter, "D" and two digits for a
  // name. Needs the pile counts in game.rules, so it runs after applyRules.
  void applyTexts(const std::vector<const DefinitionFile*>& chain, GameDefinition& game) {
    // As with the rules, a text for every pile of a kind drops the single-pile texts of the bases.
    std::map<std::string, Source> merged;
    for (auto level = chain.rbegin(); level != chain.rend(); ++level) {
      for (const Assignment& a : (*level)->texts) {
        const std::string prefix = a.key + ".";
        for (auto it = merged.begin(); it != merged.end();) {
          // Only a digit after the prefix marks a single pile: "texts.tableau" drops
          // "texts.tableau.3" but keeps "texts.tableau.name", which is a different text.
          const bool pileOfThis = it->first.rfind(prefix, 0) == 0 &&
                                  std::isdigit(static_cast<unsigned char>(it->first[prefix.size()]));
          it = pileOfThis ? merged.erase(it) : std::next(it);
        }
        merged[a.key] = {*level, &a};
      }
    }
    struct Kind {
      std::string_view word;
      char letter;
      int countIndex;  // 0: one pile
    };
    // countIndex is the entry of game.rules that holds the number of piles of the group. Both
    // waste kinds share the letter W and are told apart by the pile number.
    static constexpr std::array<Kind, 6> kinds{Kind{"stock", 'S', 0}, Kind{"waste", 'W', 0},
                                               Kind{"waste2", 'W', 0}, Kind{"foundations", 'F', 382},
                                               Kind{"tableau", 'T', 383}, Kind{"reserves", 'R', 384}};
    // Fills up with zeros, so pad(3, 2) is "03"; a number that is already wider is not cut.
    auto pad = [](int value, int width) {
      std::string text = std::to_string(value);
      return std::string(width > static_cast<int>(text.size()) ? width - text.size() : 0, '0') + text;
    };
    for (const auto& [key, source] : merged) {
      // "texts.tableau.name.3" becomes the four parts texts, tableau, name and 3. A key without a
      // dot would give one part, hence the size test in the search below.
      std::vector<std::string> parts;
      for (size_t start = 0;;) {
        size_t dot = key.find('.', start);
        parts.push_back(key.substr(start, dot == std::string::npos ? dot : dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
      }
      // parts[0] is "texts".
      auto kind = std::find_if(kinds.begin(), kinds.end(),
                               [&](const Kind& k) { return parts.size() > 1 && k.word == parts[1]; });
      const std::string& value = source.assignment->value;
      // Looks at bytes, so one letter outside ASCII may be several bad ones; the break keeps it to
      // one problem per text.
      for (char c : value)
        if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126) {
          problems_.add(source.file->path, source.assignment->line, key,
                        "texts may hold only ASCII characters");
          break;
        }
      if (kind == kinds.end() || parts.size() > 4) {
        problems_.add(source.file->path, source.assignment->line, key,
                      "unknown key (stock, waste, waste2, foundations, tableau, reserves, each "
                      "with an optional .name and pile number)");
        continue;
      }
      const int piles = kind->countIndex ? game.rules[kind->countIndex] : 1;
      // The second waste is always W pile 2, so its key takes no pile number and one is refused
      // below.
      const int fixedPile = kind->word == "waste2" ? 2 : 0;
      const bool isName = parts.size() >= 3 && parts[2] == "name";
      std::optional<int> pile;
      // A trailing pile number makes one part more than the plain key: "texts.tableau.3" has three
      // parts, "texts.tableau.name.3" has four.
      if (parts.size() == (isName ? 4u : 3u)) {
        pile = parseInt(parts.back());
        if (!pile || *pile < 1 || *pile > piles || fixedPile) {
          problems_.add(source.file->path, source.assignment->line, key,
                        "the pile number must be 1 .. " + std::to_string(piles));
          continue;
        }
      } else if (parts.size() != (isName ? 3u : 2u)) {
        problems_.add(source.file->path, source.assignment->line, key, "unknown key");
        continue;
      }
      const std::string prefix(1, kind->letter);
      if (!isName) {
        // Gives T003 for "texts.tableau.3", T000 for "texts.tableau", S001 for "texts.stock" and
        // W002 for "texts.waste2".
        const int number = fixedPile ? fixedPile : (kind->countIndex == 0 ? 1 : pile.value_or(0));
        // A stock or waste description is for its one pile; a group's without a number for all.
        game.texts.push_back({prefix + pad(number, 3), value});
        continue;
      }
      // The comma is what ends the name in the stored value, so one inside the name would cut it
      // short.
      if (value.find(',') != std::string::npos) {
        problems_.add(source.file->path, source.assignment->line, key, "a pile name may not hold a comma");
        continue;
      }
      // The name and the number of piles, read back as the text before the comma and the two
      // characters after it.
      const std::string named = value + "," + std::to_string(piles);
      if (fixedPile) {
        game.texts.push_back({prefix + "D" + pad(fixedPile, 2), named});
      } else if (pile) {
        game.texts.push_back({prefix + "D" + pad(*pile, 2), named});
      } else {
        // Names have no entry for the whole group, so one is written for each pile: TD01 to TD07
        // for seven piles, and none when the group has no piles.
        for (int i = 1; i <= piles; ++i) game.texts.push_back({prefix + "D" + pad(i, 2), named});
      }
    }
    std::sort(game.texts.begin(), game.texts.end(),
              [](const PileText& a, const PileText& b) { return a.key < b.key; });
    auto last = std::unique(game.texts.begin(), game.texts.end(),
                            [](const PileText& a, const PileText& b) { return a.key == b.key; });
    game.texts.erase(last, game.texts.end());
  }

  const DefinitionSet& set_;
  Problems& problems_;
  std::map<std::string, const DefinitionFile*> bySlug_;
};

}  // namespace

Origin GameDefinition::originOf(const std::string& key) const {
  auto found = origins.find(key);
  if (found != origins.end()) return found->second;
  return {path, 0};
}

int gameTypeOf(const std::string& text) {
  // A text that is a number is never looked up as a word: 1 and 29 give -1 at once.
  if (auto number = parseInt(text)) return *number >= 2 && *number <= 28 ? *number : -1;
  for (size_t i = 0; i < kTypeWords.size(); ++i)
    if (kTypeWords[i] == text) return static_cast<int>(i) + 2;
  return -1;
}

// Problems with one file do not keep the others from being read. Only a folder that cannot be
// opened ends the call early, with an empty set.
DefinitionSet readDefinitionFolder(const std::string& folder, Problems& problems) {
  DefinitionSet set;
  std::vector<std::string> paths;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    if (entry.is_regular_file() && entry.path().extension() == ".game")
      paths.push_back(entry.path().string());
  // When the folder cannot be opened the loop above runs zero times, so the error is looked at
  // only afterwards.
  if (error) {
    problems.add(folder, 0, "", "cannot read the folder: " + error.message());
    return set;
  }
  // A directory is listed in no particular order; sorting makes the order of games and problems
  // the same on each run.
  std::sort(paths.begin(), paths.end());
  bool haveDefaults = false;
  for (const std::string& path : paths) {
    auto bytes = platform::readAllBytes(path);
    if (!bytes) {
      problems.add(path, 0, "", "cannot be read");
      continue;
    }
    DefinitionFile file = parseDefinitionFile(path, *bytes, problems);
    // The file with the stem "defaults" is kept apart from the games: it needs no id or name and
    // is the last level of each chain.
    if (file.stem == "defaults") {
      set.defaults = std::move(file);
      haveDefaults = true;
    } else {
      set.games.push_back(std::move(file));
    }
  }
  if (!haveDefaults) problems.add(folder, 0, "", "defaults.game is missing");
  return set;
}

// Content the defaults should not hold is reported, but resolving goes on, so the problems of the
// games are found in the same run.
std::vector<GameDefinition> resolveDefinitions(const DefinitionSet& set, Problems& problems) {
  if (!set.defaults.game.empty() || !set.defaults.texts.empty() || set.defaults.rulesLine)
    problems.add(set.defaults.path, 0, "", "the defaults hold rules only ([game], [texts] and [rules] belong to games)");
  Resolver resolver(set, problems);
  std::vector<GameDefinition> games;
  for (const DefinitionFile& file : set.games) games.push_back(resolver.resolve(file));
  // Being stable, the sort leaves games with equal ids in the order of set.games, so the result
  // does not vary.
  std::stable_sort(games.begin(), games.end(),
                   [](const GameDefinition& a, const GameDefinition& b) { return a.id < b.id; });
  return games;
}

}  // namespace tools::gamesdat
