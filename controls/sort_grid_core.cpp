#include "controls/sort_grid_core.h"

#include <QLocale>
#include <QString>
#include <QTime>
#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "model/text_helpers.h"

namespace controls {

namespace {

std::string lowered(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The short date formats the grid reads: day, month and year in the locale's order, with any of the
// usual separators, and ISO dates as the program writes them in a few files.
const QStringList& dateFormats() {
  static const QStringList formats = [] {
    QStringList list;
    QString shortFormat = QLocale().dateFormat(QLocale::ShortFormat);
    list << shortFormat << "d/M/yyyy" << "d/M/yy" << "d.M.yyyy" << "d.M.yy" << "d-M-yyyy" << "d-M-yy"
         << "yyyy-M-d" << "M/d/yyyy" << "M/d/yy";
    list.removeDuplicates();
    return list;
  }();
  return formats;
}

int sign(double v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

}  // namespace

bool readGridNumber(const std::string& text, double& value) {
  const QString t = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())).trimmed();
  if (t.isEmpty()) return false;
  bool ok = false;
  value = t.toDouble(&ok);
  return ok;
}

bool readGridDate(const std::string& text, const QDate& today, QDate& value) {
  const QString t = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())).trimmed();
  if (t.isEmpty()) return false;
  for (const QString& format : dateFormats()) {
    QDate d = QDate::fromString(t, format);
    if (!d.isValid()) continue;
    if (!format.contains("yyyy")) {
      // A two-digit year lies from 50 years before to 49 years after this year.
      const int yy = d.year() % 100;
      const int low = today.year() - 50;
      int year = low - (low % 100) + yy;
      if (year < low) year += 100;
      d = QDate(year, d.month(), d.day());
      if (!d.isValid()) continue;
    }
    value = d;
    return true;
  }
  return false;
}

bool readGridTime(const std::string& text, int& msecs) {
  const QString t = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())).trimmed();
  if (t.isEmpty()) return false;
  for (const char* format : {"h:mm:ss", "h:mm", "hh:mm:ss", "h:mm:ss AP", "h:mm AP"}) {
    const QTime time = QTime::fromString(t, format);
    if (time.isValid()) {
      msecs = time.msecsSinceStartOfDay();
      return true;
    }
  }
  return false;
}

TSortStyle DetectSortStyle(const GridRows& rows, int column, const QDate& today) {
  bool allNumbers = true, allDates = true;
  for (size_t r = 1; r < rows.size(); ++r) {
    if (column < 0 || static_cast<size_t>(column) >= rows[r].size()) continue;
    const std::string& cell = rows[r][column];
    if (model::fnTrimRight(cell).empty()) continue;
    double number;
    QDate date;
    if (!readGridNumber(cell, number)) allNumbers = false;
    if (!readGridDate(cell, today, date)) allDates = false;
  }
  if (allNumbers) return TSortStyle::ssNumeric;
  if (allDates) return TSortStyle::ssDateTime;
  return TSortStyle::ssNormal;
}

int compareGridCells(const std::string& a0, const std::string& b0, const TSortOptions& options, const QDate& today) {
  const std::string a = options.SortCaseSensitive ? a0 : lowered(a0);
  const std::string b = options.SortCaseSensitive ? b0 : lowered(b0);
  int result = 0;
  switch (options.SortStyle) {
    case TSortStyle::ssNumeric: {
      double x = -999999999999.0, y = -999999999999.0;
      const bool xe = model::fnTrimRight(a).empty(), ye = model::fnTrimRight(b).empty();
      if ((!xe && !readGridNumber(a, x)) || (!ye && !readGridNumber(b, y))) return 0;
      result = sign(x - y);
      break;
    }
    case TSortStyle::ssDateTime: {
      qint64 x = -1, y = -1;
      QDate d;
      if (!model::fnTrimRight(a).empty()) {
        if (!readGridDate(a, today, d)) return 0;
        x = d.toJulianDay();
      }
      if (!model::fnTrimRight(b).empty()) {
        if (!readGridDate(b, today, d)) return 0;
        y = d.toJulianDay();
      }
      result = x < y ? -1 : (x > y ? 1 : 0);
      break;
    }
    case TSortStyle::ssTime: {
      int x = 0, y = 0;
      if (!readGridTime(a, x) || !readGridTime(b, y)) return 0;
      result = x < y ? -1 : (x > y ? 1 : 0);
      break;
    }
    default: {
      const int c = a.compare(b);  // character codes, no locale
      result = c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
  }
  return options.SortDirection == TSortDirection::sdDescending ? -result : result;
}

void sortGridRows(GridRows& rows, const std::vector<int>& keys, TSortOptions options, const QDate& today) {
  if (rows.size() <= 2) return;
  // Keys are applied from the last to the first, so the first is the primary one.
  for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
    const int column = *key;
    if (options.SortStyle == TSortStyle::ssAutomatic) options.SortStyle = DetectSortStyle(rows, column, today);
    auto cell = [&](size_t row) -> const std::string& {
      static const std::string empty;
      return column >= 0 && static_cast<size_t>(column) < rows[row].size() ? rows[row][column] : empty;
    };
    std::vector<size_t> order(rows.size() - 1);
    for (size_t i = 0; i < order.size(); ++i) order[i] = i + 1;
    // A plain merge: it only ever takes the next entry of one of two runs, so a comparison that is no
    // ordering can put rows in an odd order but can neither lose nor repeat one. Ties take the left
    // (earlier) entry, which keeps the sort stable.
    std::vector<size_t> scratch(order.size());
    for (size_t width = 1; width < order.size(); width *= 2) {
      for (size_t lo = 0; lo < order.size(); lo += 2 * width) {
        const size_t mid = std::min(lo + width, order.size()), hi = std::min(lo + 2 * width, order.size());
        size_t i = lo, j = mid, k = lo;
        while (i < mid && j < hi)
          scratch[k++] = compareGridCells(cell(order[j]), cell(order[i]), options, today) < 0 ? order[j++] : order[i++];
        while (i < mid) scratch[k++] = order[i++];
        while (j < hi) scratch[k++] = order[j++];
      }
      order.swap(scratch);
    }
    GridRows sorted;
    sorted.reserve(rows.size());
    sorted.push_back(std::move(rows[0]));
    for (size_t r : order) sorted.push_back(std::move(rows[r]));
    rows.swap(sorted);
  }
}

std::vector<int> sortKeys(int column, const std::string& secondaryIndex, int columnCount) {
  std::vector<int> keys{column};
  size_t start = 0;
  while (start <= secondaryIndex.size()) {
    size_t end = secondaryIndex.find(',', start);
    if (end == std::string::npos) end = secondaryIndex.size();
    const std::string item = secondaryIndex.substr(start, end - start);
    char* stop = nullptr;
    const long n = std::strtol(item.c_str(), &stop, 10);
    const bool number = !item.empty() && stop && model::fnTrimRight(stop).empty();
    if (number && n >= 0 && n < columnCount && n != column) keys.push_back(static_cast<int>(n));
    start = end + 1;
  }
  return keys;
}

TSortDirection headerClickDirection(const TSortOptions& options, int column, HeaderButton button) {
  if (button == HeaderButton::Right) return TSortDirection::sdDescending;
  if (options.SortCol == column && options.SortDirection == TSortDirection::sdAscending)
    return TSortDirection::sdDescending;
  return TSortDirection::sdAscending;
}

std::string shortenCaption(const std::string& caption, int width, const std::function<int(const std::string&)>& textWidth) {
  std::string text = caption;
  if (textWidth(text) <= width - 1) return text;
  if (text.size() >= 2) {
    text[text.size() - 1] = '.';
    text[text.size() - 2] = '.';
  } else {
    return text;  // a single character is shown as it is, clipped by the cell
  }
  while (textWidth(text) > width - 1 && text.size() > 3) {
    text.pop_back();
    text[text.size() - 2] = '.';
  }
  return text;
}

int goToCellTopRow(int row, int rowCount, int visibleRows) {
  if (row < 1) row = 1;
  const int last = std::max(1, rowCount - visibleRows);
  if (last < row) return last;
  return std::max(1, row - 1);
}

int letterJumpRow(const GridRows& rows, int current, char letter) {
  const char wanted = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  auto starts = [&](int r) {
    return !rows[r].empty() && !rows[r][0].empty() &&
           std::toupper(static_cast<unsigned char>(rows[r][0][0])) == static_cast<unsigned char>(wanted);
  };
  const int count = static_cast<int>(rows.size());
  for (int r = current + 1; r < count; ++r)
    if (starts(r)) return r;
  for (int r = 1; r <= current && r < count; ++r)
    if (starts(r)) return r;
  return -1;
}

int filterGridRows(GridRows& rows, const TSearchOptions& options) {
  const std::string needle = options.CaseSensitive ? options.SearchText : lowered(options.SearchText);
  auto holds = [&](const std::string& cell) {
    return (options.CaseSensitive ? cell : lowered(cell)).find(needle) != std::string::npos;
  };
  auto matches = [&](const std::vector<std::string>& row) {
    if (options.SearchCol >= 0)
      return static_cast<size_t>(options.SearchCol) < row.size() && holds(row[options.SearchCol]);
    return std::any_of(row.begin(), row.end(), holds);
  };
  if (rows.size() <= 1) return 0;
  auto first = rows.begin() + 1;
  auto end = std::stable_partition(first, rows.end(), matches);
  return static_cast<int>(end - first);
}

}  // namespace controls
