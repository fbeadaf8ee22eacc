#pragma once
// Where the time, moves and score panels sit at the right end of the toolbar row, as a pure
// function of the widths involved.
#include <cstdint>
#include <string>

namespace ui {

struct StatusPanelsInput {
  int right = 0;          // the right edge the panels line up against
  bool skins = false;     // the skinned toolbar keeps 3 more pixels free
  int timeWidth = 0;
  int movesWidth = 0;
  int scoreWidth = 0;
  bool showTime = false;  // SettingsRecord Show_Time
  bool showMoves = false; // [Preference] Show_Total_Moves
  bool showScore = false; // SettingsRecord Show_Score
  int buttonsRight = 0;   // the right edge of the toolbar's Exit button
};

struct StatusPanelsPlace {
  int timeLeft = 0;
  int movesLeft = 0;
  int scoreLeft = 0;
  bool timeVisible = false;
  bool movesVisible = false;
  bool scoreVisible = false;
};

// Time rightmost, moves left of it, score left of those shown; a panel that would overlap the
// toolbar's buttons stays hidden.
StatusPanelsPlace fnStatusPanelsPlace(const StatusPanelsInput& in);

}  // namespace ui
