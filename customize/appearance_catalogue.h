#pragma once
// The built-in choices of the Cards, Decks and Backgrounds pages: group, caption and number.
#include <span>

namespace customize {

struct BuiltInCardSet {
  const char* group;
  const char* caption;
  int number;
  const char* code;  // three-digit set number and size letter
};
struct BuiltInItem {
  const char* group;
  const char* caption;
  int number;  // back number; background picture 2..1000, or a colour value above 1000
};

// The number of the "(Custom color)" background.
inline constexpr int kCustomColourNode = 1;

std::span<const BuiltInCardSet> builtInCardSets();
std::span<const BuiltInItem> builtInBacks();
std::span<const BuiltInItem> builtInBackgrounds();
// The code of a built-in card set by its number; nullptr for an unknown number.
const char* cardSetCodeOf(int number);

}  // namespace customize
