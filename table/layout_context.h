#pragma once
// The values one pile layout works with: the game's five layout codes and pile counts, the size of
// the play area and of the cards, and the gaps, margins and rows computed from them. Whole-table
// arrangements and the generic group placements both read this context and write the pile
// positions through the helpers below.
//
// Layout arithmetic is integer arithmetic on pixel positions; every division or factor that the
// rules name is computed in floating point and truncated toward zero (tr, half).
#include <string>
#include <string_view>

namespace table {

// Positions every layout starts from; anything below -9999 is not shown.
inline constexpr int kHiddenStock = -10000;
inline constexpr int kHiddenFoundation = -10001;
inline constexpr int kHiddenTableau = -10002;
inline constexpr int kHiddenReserve = -10003;
inline constexpr int kShownLimit = -9999;
inline constexpr bool isHidden(int position) { return position < kShownLimit; }

// The pile groups and how many positions each has.
enum class Group { Stock, Foundation, Tableau, Reserve };
inline constexpr int kStockPiles = 3;
inline constexpr int kFoundationPiles = 16;
inline constexpr int kTableauPiles = 40;
inline constexpr int kReservePiles = 16;
int groupSize(Group group);

// A LayoutCode: the table row ("1" to "4", or "0") and the three-digit ArrangementCode.
struct LayoutCode {
  char rowDigit = '0';
  int arrangement = -1;  // -1 when characters 2 to 4 are not a number

  static LayoutCode parse(std::string_view text);
  // The row digit as a number; any character other than "1" to "4" gives 0.
  int row() const;
};

// What fnLayoutPiles is given.
struct LayoutInputs {
  std::string stockCode;
  int stockCount = 0;
  std::string foundationCode;
  int foundationCount = 0;
  std::string tableauCode;
  int tableauCount = 0;
  std::string reserveCode;
  int reserveCount = 0;
  std::string fifthCode;
  int fifthCount = 0;
  int playWidth = 0;
  int formHeight = 0;
  int playHeight = 0;
  int statusBarHeight = 0;
  int topOffset = 0;
};

struct LayoutContext {
  LayoutInputs in;
  LayoutCode stock, foundation, tableau, reserve, fifth;
  // Pile counts, limited to the position tables: S stock group, F foundations, n tableau,
  // R reserves, fifthCount second wastes.
  int S = 0, F = 0, n = 0, R = 0, fifthCount = 0;
  int W = 0, H = 0, Top = 0;
  int screenWidth = 0, screenHeight = 0;
  int formHeight = 0;

  // Computed once per call.
  int ColumnGap = 0;
  int WideGap = 0;
  int LayoutWidth = 0;
  // Computed at every pass.
  int LayoutHeight = 0;
  int RowSpacing = 0;
  int Row1Y = 0, Row2Y = 0, Row3Y = 0, Row4Y = 0;
  int BottomLimitY = 0;
  int Centred3Y[3] = {};
  int Centred4Y[4] = {};
  int LeftMargin = 0;
  int ReserveShiftX = 0;

  // The gaps the generic placements carry from one group to the next within a pass.
  int g = 0;   // tableau gap
  int fg = 0;  // foundation gap

  // Row1Y .. Row4Y for d = 1 .. 4; 0 for any other d.
  int rowY(int d) const;
  // The same with d = 0 counting as 1.
  int rowYFromOne(int d) const { return rowY(d == 0 ? 1 : d); }
};

// Fills the inputs, the card size, the screen and the values computed once per call.
void fnInitLayoutContext(LayoutContext& ctx, const LayoutInputs& inputs);
// The values computed at every pass (RowSpacing .. LeftMargin); ReserveShiftX is kept.
void fnComputePassValues(LayoutContext& ctx);

// Truncation toward zero of a value computed in floating point; NaN gives 0 and the result is
// held within the int range.
int tr(double value);
inline int half(int value) { return value / 2; }
// A division truncated toward zero whose divisor is at least 1.
inline int divAtLeastOne(int numerator, int divisor) { return numerator / (divisor < 1 ? 1 : divisor); }

// Pile positions, unscrolled. Indexes outside a group read as hidden and are never written.
int pileX(Group group, int index);
int pileY(Group group, int index);
void setPileX(Group group, int index, int x);
void setPileY(Group group, int index, int y);
void setPile(Group group, int index, int x, int y);
// A position `delta` away from `anchor`; a hidden anchor stays hidden, so that a pile placed beside
// one that is not shown is not shown either.
int besides(int anchor, int delta);
// `count` piles of a group from `first` on, each `step` pixels right of the one before (left for a
// negative step), all at y. A hidden x keeps the whole row hidden.
void placeRow(Group group, int first, int count, int x, int y, int step);
// Every pile position hidden, as table preparation leaves them.
void fnHideAllPiles();

}  // namespace table
