#include "controls/sort_grid_core.h"

#include <gtest/gtest.h>

#include <random>

namespace controls {
namespace {

const QDate kToday(2026, 6, 1);

GridRows column(std::vector<std::string> cells) {
  GridRows rows{{"Head", "Row"}};
  for (size_t i = 0; i < cells.size(); ++i) rows.push_back({cells[i], std::to_string(i + 1)});
  return rows;
}

std::vector<std::string> columnOf(const GridRows& rows, int col) {
  std::vector<std::string> out;
  for (size_t r = 1; r < rows.size(); ++r) out.push_back(rows[r][col]);
  return out;
}

TSortOptions ascending(TSortStyle style = TSortStyle::ssAutomatic) {
  TSortOptions o;
  o.SortStyle = style;
  return o;
}

TEST(SortGridCore, DetectsTheColumnType) {
  struct Case { std::vector<std::string> cells; TSortStyle style; };
  const Case cases[] = {
      {{"10", "9", "100", ""}, TSortStyle::ssNumeric},
      {{"", "   "}, TSortStyle::ssNumeric},  // nothing to try
      {{"10", "9x"}, TSortStyle::ssNormal},
      {{"12/03/2004", "1/1/99", "  "}, TSortStyle::ssDateTime},
      {{"12/03/2004", "abc"}, TSortStyle::ssNormal},
      {{"0:01:05", "1:00:00"}, TSortStyle::ssNormal},  // times are never detected
  };
  for (const Case& c : cases) EXPECT_EQ(DetectSortStyle(column(c.cells), 0, kToday), c.style) << c.cells[0];
}

TEST(SortGridCore, SortsEachStyleBothWays) {
  struct Case { TSortStyle style; std::vector<std::string> in, up; };
  const Case cases[] = {
      {TSortStyle::ssAutomatic, {"10", "9", "100", ""}, {"", "9", "10", "100"}},
      {TSortStyle::ssAutomatic, {"10", "9x"}, {"10", "9x"}},
      {TSortStyle::ssNormal, {"b", "B", "a", "C"}, {"a", "b", "B", "C"}},  // case folded, ties stable
      {TSortStyle::ssAutomatic, {"01/02/2005", "", "31/12/2004", "15/06/98"}, {"", "15/06/98", "31/12/2004", "01/02/2005"}},
      {TSortStyle::ssTime, {"1:00:00", "0:00:59", "0:10:00"}, {"0:00:59", "0:10:00", "1:00:00"}},
  };
  for (const Case& c : cases) {
    GridRows rows = column(c.in);
    sortGridRows(rows, {0}, ascending(c.style), kToday);
    EXPECT_EQ(columnOf(rows, 0), c.up) << c.in[0];
    TSortOptions down = ascending(c.style);
    down.SortDirection = TSortDirection::sdDescending;
    rows = column(c.in);
    sortGridRows(rows, {0}, down, kToday);
    std::vector<std::string> expected(c.up.rbegin(), c.up.rend());
    if (c.style != TSortStyle::ssNormal) { EXPECT_EQ(columnOf(rows, 0), expected) << c.in[0]; }
  }
}

TEST(SortGridCore, TwoDigitYearsLieAroundToday) {
  QDate d;
  ASSERT_TRUE(readGridDate("1/1/75", kToday, d));
  EXPECT_EQ(d.year(), 2075);  // 2026 + 49 at most
  ASSERT_TRUE(readGridDate("1/1/76", kToday, d));
  EXPECT_EQ(d.year(), 1976);  // 2026 - 50 at least
  ASSERT_TRUE(readGridDate("1/1/03", kToday, d));
  EXPECT_EQ(d.year(), 2003);
}

TEST(SortGridCore, TiesKeepTheirOrderInBothDirections) {
  GridRows rows{{"Key", "Id"}, {"1", "a"}, {"2", "b"}, {"1", "c"}, {"2", "d"}};
  sortGridRows(rows, {0}, ascending(), kToday);
  EXPECT_EQ(columnOf(rows, 1), (std::vector<std::string>{"a", "c", "b", "d"}));
  TSortOptions down = ascending();
  down.SortDirection = TSortDirection::sdDescending;
  sortGridRows(rows, {0}, down, kToday);
  EXPECT_EQ(columnOf(rows, 1), (std::vector<std::string>{"b", "d", "a", "c"}));
}

TEST(SortGridCore, SecondaryColumnsBreakTies) {
  EXPECT_EQ(sortKeys(1, "2, 1,x,0,9", 3), (std::vector<int>{1, 2, 0}));
  // The style detected on the first key applied holds for the other keys of the sort, so both
  // columns here are text.
  GridRows rows{{"A", "B", "C"}, {"x", "q", "b"}, {"y", "p", "b"}, {"z", "r", "a"}};
  sortGridRows(rows, sortKeys(2, "1", 3), ascending(), kToday);
  EXPECT_EQ(columnOf(rows, 0), (std::vector<std::string>{"z", "y", "x"}));
}

TEST(SortGridCore, OneDataRowMovesNothing) {
  GridRows rows{{"A"}, {"only"}};
  sortGridRows(rows, {0}, ascending(), kToday);
  EXPECT_EQ(rows, (GridRows{{"A"}, {"only"}}));
}

// A forced numeric or date sort over text that is no number compares many pairs "equal" without
// making an ordering; the rows may come out in any order, but every row is still there once.
TEST(SortGridCore, ForcedStylesOverRandomTextKeepEveryRow) {
  std::mt19937 random(5);
  const char* pool[] = {"", "1", "2x", "abc", "10", "-3", "1/2/03", "  ", "9", "x9", "0.5"};
  for (int grid = 0; grid < 1000; ++grid) {
    GridRows rows{{"K", "Id"}};
    const int n = 1 + static_cast<int>(random() % 40);
    for (int i = 0; i < n; ++i) rows.push_back({pool[random() % std::size(pool)], std::to_string(i)});
    TSortOptions o = ascending(grid % 2 ? TSortStyle::ssNumeric : TSortStyle::ssDateTime);
    if (grid % 3 == 0) o.SortDirection = TSortDirection::sdDescending;
    sortGridRows(rows, {0}, o, kToday);
    ASSERT_EQ(static_cast<int>(rows.size()), n + 1);
    std::vector<bool> seen(n, false);
    for (size_t r = 1; r < rows.size(); ++r) {
      const int id = std::stoi(rows[r][1]);
      ASSERT_FALSE(seen[id]);
      seen[id] = true;
    }
  }
}

TEST(SortGridCore, HeaderClicksAlternateAndRightClicksSortDown) {
  TSortOptions o;  // column 0, ascending: the very first click on column 0 sorts it descending
  struct Step { int column; HeaderButton button; TSortDirection direction; };
  const Step steps[] = {
      {0, HeaderButton::Left, TSortDirection::sdDescending}, {2, HeaderButton::Left, TSortDirection::sdAscending},
      {2, HeaderButton::Left, TSortDirection::sdDescending}, {2, HeaderButton::Left, TSortDirection::sdAscending},
      {2, HeaderButton::Right, TSortDirection::sdDescending}, {2, HeaderButton::Right, TSortDirection::sdDescending},
      {1, HeaderButton::Left, TSortDirection::sdAscending},
  };
  for (const Step& s : steps) {
    o.SortDirection = headerClickDirection(o, s.column, s.button);
    o.SortCol = s.column;
    EXPECT_EQ(o.SortDirection, s.direction) << s.column;
  }
}

TEST(SortGridCore, CaptionsAreShortenedWithTwoFullStops) {
  auto width = [](const std::string& t) { return static_cast<int>(t.size()) * 5; };  // 5 px a character
  struct Case { std::string caption; int column; std::string shown; };
  const Case cases[] = {
      {"Player", 40, "Player"},  // 30 px fits in 39
      {"Player", 31, "Player"},
      {"Player", 30, "Pla.."},   // 30 > 29: "Play.." is still too wide, one more goes
      {"Player", 20, "P.."},     // 6 letters in a 20-pixel column
      {"Player", 5, "P.."},      // never shorter than three characters
      {"Score", 24, "Sc.."},
      {"X", 2, "X"},
  };
  for (const Case& c : cases) EXPECT_EQ(shortenCaption(c.caption, c.column, width), c.shown) << c.caption << c.column;
}

TEST(SortGridCore, GoToCellShowsOneRowAboveOrTheEnd) {
  struct Case { int row, rowCount, visible, top; };
  const Case cases[] = {{1, 50, 10, 1}, {2, 50, 10, 1}, {3, 50, 10, 2}, {20, 50, 10, 19}, {45, 50, 10, 40},
                        {49, 50, 10, 40}, {3, 5, 10, 1}, {0, 5, 10, 1}};
  for (const Case& c : cases) EXPECT_EQ(goToCellTopRow(c.row, c.rowCount, c.visible), c.top) << c.row;
}

TEST(SortGridCore, LetterJumpWrapsAround) {
  GridRows rows{{"N"}, {"apple"}, {"Banana"}, {"avocado"}, {"cherry"}};
  EXPECT_EQ(letterJumpRow(rows, 1, 'a'), 3);
  EXPECT_EQ(letterJumpRow(rows, 3, 'A'), 1);
  EXPECT_EQ(letterJumpRow(rows, 2, 'b'), 2);
  EXPECT_EQ(letterJumpRow(rows, 1, 'z'), -1);
}

TEST(SortGridCore, FilterMovesMatchingRowsUp) {
  GridRows rows{{"Game", "Player"}, {"Klondike", "Ann"}, {"Spider", "Bob"}, {"FreeCell", "ann"}, {"Golf", "Cy"}};
  TSearchOptions o;
  o.Filtered = true;
  o.SearchText = "ANN";
  EXPECT_EQ(filterGridRows(rows, o), 2);
  EXPECT_EQ(columnOf(rows, 0), (std::vector<std::string>{"Klondike", "FreeCell", "Spider", "Golf"}));
  o.CaseSensitive = true;
  o.SearchText = "ann";
  o.SearchCol = 0;
  EXPECT_EQ(filterGridRows(rows, o), 0);
}

}  // namespace
}  // namespace controls
