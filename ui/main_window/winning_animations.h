#pragma once
// The winning animations played over the table after a won game: cards rain ("Open order"), fill
// the table row by row ("Left to right", "Up to down"), run in bouncing lines ("Lines"), circle
// ("Circles") or fall and bounce along the bottom ("Festoons"). Each runs until its time is up or
// GameFlags 6 is cleared (a click or key of the player), checked at every card.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

inline constexpr std::string_view kRandomAnimation = "(Random)";
// The six names in the order "(Random)" picks from.
const std::vector<std::string>& winningAnimationNames();

// Where an animation draws: the table's size, the top of the play area (below the toolbar), the
// bottom (above the status bar), the card size and the drawing of one face-up card.
struct AnimationArea {
  int width = 0;
  int height = 0;
  int top = 0;
  int bottom = 0;
  int cardWidth = 71;
  int cardHeight = 96;
  std::function<void(int card, int x, int y)> drawCard;
};

// Plays `name` ("(Random)" picks one of the six; an unknown name, such as "(None)", plays nothing)
// for `seconds`, pausing `speed` (Speed_Move_Card) as each animation does. GameFlags 6 is set
// while it runs and cleared at the end. Returns the animation played (empty when none).
std::string fnPlayWinningAnimation(const AnimationArea& area, std::string name, int seconds, int speed);

// The points of a circle path of `radius` (down the right half, then up the left half, relative
// to the top-left corner of its square), every 4th edge pixel, at most `last` + 1 of them.
void fnCirclePath(int radius, int last, std::vector<int>& xs, std::vector<int>& ys);

}  // namespace ui
