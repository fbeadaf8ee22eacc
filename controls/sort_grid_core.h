#pragma once
// The sortable grid's rules, apart from any widget: how a column's type is detected, how two cells
// compare, the stable sort of whole rows, the direction a header click gives, how a caption that
// does not fit is shortened, where the view scrolls to, the letter jump and the filter.
#include <QDate>
#include <functional>
#include <string>
#include <vector>

namespace controls {

enum class TSortStyle { ssAutomatic, ssNormal, ssNumeric, ssExtended, ssDateTime, ssTime };
enum class TSortDirection { sdAscending, sdDescending };

struct TSortOptions {
  TSortStyle SortStyle = TSortStyle::ssAutomatic;
  bool SortCaseSensitive = false;
  int SortCol = 0;  // the column last sorted
  TSortDirection SortDirection = TSortDirection::sdAscending;
};

struct TSearchOptions {
  bool Filtered = false;
  int SearchCol = -1;  // -1: every column
  bool CaseSensitive = false;
  std::string SearchText;
};

// The grid's text: rows of cells, row 0 the header.
using GridRows = std::vector<std::vector<std::string>>;

// Reading cells as numbers, dates and times. Two-digit years are placed in the window from 50
// years before to 49 years after `today`'s year.
bool readGridNumber(const std::string& text, double& value);
bool readGridDate(const std::string& text, const QDate& today, QDate& value);
bool readGridTime(const std::string& text, int& msecs);

// ssNumeric when every non-blank cell of the column (data rows) reads as a number, also when none
// does; else ssDateTime when every one reads as a date; else ssNormal.
TSortStyle DetectSortStyle(const GridRows& rows, int column, const QDate& today);

// Negative, 0 or positive for two key texts under the options (case folding included). Cells that
// cannot be read as the style's type compare equal.
int compareGridCells(const std::string& a, const std::string& b, const TSortOptions& options, const QDate& today);

// Sorts the data rows (1 .. last) on the columns `keys` (the primary key first); ties keep their
// previous order in both directions. With ssAutomatic the style is detected on the first key that
// sorts, and kept for the later keys. Grids of fewer than two data rows are left as they are.
// Whatever the comparison answers (cells that compare equal to everything do not make an ordering),
// the rows are only rearranged, never lost or repeated.
void sortGridRows(GridRows& rows, const std::vector<int>& keys, TSortOptions options, const QDate& today);

// The sort keys of a click on `column`: the column first, then the columns of `secondaryIndex`
// ("2,0,3") without it, in their order; entries that are not column numbers are skipped.
std::vector<int> sortKeys(int column, const std::string& secondaryIndex, int columnCount);

enum class HeaderButton { Left, Right };
// The direction after a header click on `column`: a second click on the sorted column turns
// ascending into descending, any other left click sorts ascending, a right click always descending.
TSortDirection headerClickDirection(const TSortOptions& options, int column, HeaderButton button);

// A header caption that fits `width` pixels: when wider than width - 1, its last two characters
// become full stops, then characters are dropped (keeping two full stops) while it is still too wide
// and longer than 3 characters.
std::string shortenCaption(const std::string& caption, int width, const std::function<int(const std::string&)>& textWidth);

// The top row that shows `row` (data rows 1 .. rowCount - 1) with one row above it, or the grid's
// end when the row lies in the last page.
int goToCellTopRow(int row, int rowCount, int visibleRows);

// The row a typed letter jumps to: the first row after `current` whose column-0 text begins with the
// letter (upper case compared), else the first from row 1 through `current`; -1 when none.
int letterJumpRow(const GridRows& rows, int current, char letter);

// The filter: the data rows holding `SearchText` (in `SearchCol`, or any column with -1) are moved
// to the top in their order; returns how many matched. The others stay below them.
int filterGridRows(GridRows& rows, const TSearchOptions& options);

}  // namespace controls
