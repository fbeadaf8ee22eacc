#pragma once
// The help page of a game's rules, from the [rules] text of its definition. Paragraphs are
// separated by blank lines; lines that begin with "- " form a list; a line that ends with ":"
// and stands alone is a heading.
#include <string>
#include <vector>

#include "tools/gamesdat/game_definition.h"

namespace tools::gamesdat {

// The help topic number of a game's rules.
inline int rulesTopicOf(int gameId) { return 3000 + gameId; }
// The help topic of the contents page (Help > Contents).
inline constexpr int kContentsTopic = 0;

// The whole page, HTML with LF line ends, the same bytes for the same definition.
std::string rulesPageHtml(const GameDefinition& game);

// The contents page: every game by name, each linked to its rules page.
std::string contentsPageHtml(const std::vector<GameDefinition>& games);

}  // namespace tools::gamesdat
