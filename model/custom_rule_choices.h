#pragma once
// The seven rule choices the rules wizard offers, as the player sees them, and their conversion
// from the rule table (what the wizard shows first) and into the customized game's rule string
// (what it stores). The stored direction and building codes differ from the rule table's: up and
// down are swapped, and so are colour and alternating.
#include <string>

#include "model/custom_games.h"
#include "model/game_model.h"
#include "model/rule_table.h"

namespace model {

// Stored codes.
enum class WizardDirection { Up = 0, Down = 1, UpOrDown = 2 };
enum class WizardBuilding { Suit = 0, Alternating = 1, Regardless = 2, Colour = 3, AnyButOwn = 4 };
enum class WizardRedeal { Unlimited, Specified, None };
enum class WizardSpaces { NotOffered = 0, King = 1, Any = 2, None = 3 };

inline constexpr int kMaxCardsPerClick = 104;
// The stored redeal code is the number + 1 in three digits, so 998 is the largest number.
inline constexpr int kMaxSpecifiedRedeals = 998;

struct WizardChoices {
  int cardsPerClick = 1;
  WizardRedeal redeal = WizardRedeal::None;
  int specifiedRedeals = 1;  // the redeals after the first deal, for WizardRedeal::Specified
  WizardSpaces spaces = WizardSpaces::Any;
  WizardDirection tableauDirection = WizardDirection::Up;
  WizardBuilding tableauBuilding = WizardBuilding::Suit;
  WizardDirection foundationDirection = WizardDirection::Up;
  WizardBuilding foundationBuilding = WizardBuilding::Suit;
  bool operator==(const WizardChoices&) const = default;
};

// The table code of a direction or building method as stored; -1 for a code the wizard has no
// button for (the button then stays as designed).
int fnStoredDirection(int ruleCode);
int fnStoredBuilding(int ruleCode);

// The choices shown for the rules in play. `baseSpaces` is the base game's entry 135, read when the
// current entry is not the king code 13.
WizardChoices fnWizardChoicesOf(const TRuleTable& rules, int baseSpaces);

// The rule string of the choices; a group the game does not permit stores its neutral code
// (1 card, "001" redeals, spaces "0"). A building group that is not permitted takes its direction
// with it.
std::string fnWizardRuleString(const WizardChoices& choices, const CustomizableRules& permitted);

// "(n deals in all)" under the redeal choice; empty when hidden.
std::string fnTotalDealsText(WizardRedeal redeal, int specifiedRedeals);

}  // namespace model
