#pragma once
// The rules of a game: a catalogue game's rules are help topic 3000 + its id; a customized game
// has no page of its own, so a small window compares its rules with its base game's.
#include <string_view>

#include "platform/core/help_viewer.h"

namespace model {

// Shows the rules of the game `id` (-1: the current game). `name` titles a customized game's
// window; empty takes the current game's name.
void fnShowGameRules(int id, std::string_view name);
// The rules window of a customized game, as fnShowGameRules fills it.
platform::CustomRulesPage fnCustomRulesPage(int id, std::string_view name);

}  // namespace model
