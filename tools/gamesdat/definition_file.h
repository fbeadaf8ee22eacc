#pragma once
// One game definition as written: an INI-like text of sections and "key = value" lines.
//
//   [game]         id, name, type, base, wide, new, lists
//   [stock] [waste] [waste2] [foundations] [tableau] [reserves] [deck] [deal] [play] [score]
//   [grid] [info] [wizard]
//                  rules by name: "turn = 3" in [stock] is the rule "stock.turn"; "build.3 = 14"
//                  in [tableau] is "tableau.build" of pile 3; "layout = 2/001" sets the group's
//                  row and arrangement together
//   [raw]          "12 = 0": a rule by its index, for the entries that have no name
//   [texts]        pile names and descriptions for the pile information
//   [rules]        the rules page: free text, paragraphs separated by blank lines
//
// "#" starts a comment outside [rules]. This file only splits the text; the meaning of keys and
// values is checked when the game is resolved.
#include <string>
#include <string_view>
#include <vector>

#include "tools/gamesdat/problems.h"

namespace tools::gamesdat {

struct Assignment {
  std::string key;    // "stock.turn", "tableau.build.3", "game.name", "raw.12", "texts.tableau"
  std::string value;  // trimmed, comment removed
  int line = 0;
};

struct DefinitionFile {
  std::string path;     // as given, for messages
  std::string stem;     // file name without folder and ".game"
  std::vector<Assignment> game;      // [game]
  std::vector<Assignment> rules;     // every rule section, [raw] included, in file order
  std::vector<Assignment> texts;     // [texts]
  std::string rulesText;             // [rules], lines joined with "\n", trimmed
  int rulesLine = 0;                 // line of the [rules] header, 0 when absent
};

// Splits a definition into its parts. Unknown sections, lines without "=", keys given twice and
// text outside a section are reported; the rest of the file is still read.
DefinitionFile parseDefinitionFile(std::string path, std::string_view text, Problems& problems);

// The rule sections a definition may hold.
bool isRuleSection(std::string_view section);

}  // namespace tools::gamesdat
