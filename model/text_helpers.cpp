#include "model/text_helpers.h"

#include <QLocale>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

#include "platform/core/random.h"

namespace model {

std::string fnReplaceAt(std::string_view text, int position, int count, std::string_view newText) {
  const size_t len = text.size();
  const size_t before = position <= 1 ? 0 : std::min(len, static_cast<size_t>(position - 1));
  size_t after = before;
  if (count > 0) after = std::min(len, before + static_cast<size_t>(count));
  std::string result;
  result.reserve(before + newText.size() + (len - after));
  result.append(text.substr(0, before));
  result.append(newText);
  result.append(text.substr(after));
  return result;
}

std::string fnRightStr(std::string_view text, int n) {
  if (n <= 0) return {};
  if (static_cast<size_t>(n) >= text.size()) return std::string(text);
  return std::string(text.substr(text.size() - static_cast<size_t>(n)));
}

std::string fnRepeatChar(char c, int n) { return n <= 0 ? std::string() : std::string(static_cast<size_t>(n), c); }

std::string fnSpaces(int n) { return fnRepeatChar(' ', n); }

std::string fnReplaceChar(std::string_view characterText, std::string_view replacement,
                          std::string_view text) {
  if (characterText.empty()) return std::string(text);
  const char c = characterText.front();
  std::string result;
  result.reserve(text.size());
  for (char t : text) {
    if (t == c)
      result.append(replacement);
    else
      result.push_back(t);
  }
  return result;
}

std::string fnPadRight(std::string_view text, int width) {
  if (width <= 0) return {};
  std::string result(text.substr(0, static_cast<size_t>(width)));
  result.resize(static_cast<size_t>(width), ' ');
  return result;
}

std::string fnTrimRight(std::string_view text) {
  size_t end = text.size();
  while (end > 0 && text[end - 1] == ' ') --end;
  return std::string(text.substr(0, end));
}

std::string fnTrimLeft(std::string_view text) {
  size_t start = 0;
  while (start < text.size() && text[start] == ' ') ++start;
  return std::string(text.substr(start));
}

void fnExtractSection(std::vector<std::string>& out, const std::vector<std::string>& source,
                      std::string_view header) {
  out.clear();
  for (size_t i = 0; i < source.size(); ++i) {
    if (!source[i].starts_with(header)) continue;
    size_t j = i + 1;
    for (; j < source.size() && !source[j].starts_with('['); ++j) out.push_back(source[j]);
    i = j - 1;  // the next header is looked at by the loop
  }
}

void fnDeinterleave(std::string_view text, int mode, std::string& out) {
  std::vector<int> positions;
  switch (mode) {
    case 1: positions = {2, 3, 5, 6, 8, 9}; break;
    case 2: positions = {3, 4, 6, 7, 9, 10}; break;
    case 3:
      for (int p = 3; p <= 25; p += 2) positions.push_back(p);
      break;
    case 4:
      for (int p = 2; p <= 24; p += 2) positions.push_back(p);
      break;
    default: return;
  }
  out.clear();
  for (int p : positions)
    if (static_cast<size_t>(p) <= text.size()) out.push_back(text[static_cast<size_t>(p - 1)]);
}

namespace {

std::optional<char> decimalOverride;
std::optional<char> timeOverride;

char latin1OrDefault(const QString& s, char def) {
  if (s.isEmpty() || s.at(0).unicode() > 255) return def;
  return static_cast<char>(s.at(0).unicode());
}

// The standard fixed-point text, right-aligned in at least `width` characters.
std::string fixedText(int width, int decimals, double value) {
  char buffer[512];
  if (decimals <= 0) {
    // Halves round away from zero, as the run-time's text conversion does.
    const double rounded = std::round(value);
    if (std::fabs(rounded) < 9.0e18)
      std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(rounded));
    else
      std::snprintf(buffer, sizeof buffer, "%.0e", rounded);  // wider than any field
  } else {
    const int places = std::min(decimals, 15);
    const double scale = std::pow(10.0, places);
    std::snprintf(buffer, sizeof buffer, "%.*f", places, std::round(value * scale) / scale);
  }
  std::string text = buffer;
  if (text.size() < static_cast<size_t>(width)) text.insert(0, static_cast<size_t>(width) - text.size(), ' ');
  return text;
}

}  // namespace

char fnDecimalSeparator() {
  if (decimalOverride) return *decimalOverride;
  return latin1OrDefault(QLocale::system().decimalPoint(), '.');
}

char fnTimeSeparator() {
  if (timeOverride) return *timeOverride;
  const QString format = QLocale::system().timeFormat(QLocale::ShortFormat);
  for (QChar c : format) {
    if (c.isLetter() || c.isSpace() || c == u'\'') continue;
    return latin1OrDefault(QString(c), ':');
  }
  return ':';
}

void setRegionalSeparators(char decimal, char time) {
  decimalOverride = decimal;
  timeOverride = time;
}

void resetRegionalSeparators() {
  decimalOverride.reset();
  timeOverride.reset();
}

namespace {

// Blanks become zeros, a number too wide for the field becomes stars, and the sign moves to the
// front: " -5" at width 4 reads "00-5" and then "-005".
std::string shapeNumberText(std::string text, int width, char separator) {
  for (char& c : text) {
    if (c == '.') c = separator;
    if (c == ' ') c = '0';
  }
  if (text.size() > static_cast<size_t>(width)) return std::string(static_cast<size_t>(width), '*');
  const size_t minus = text.find('-');
  if (minus != std::string::npos) text = "-" + text.substr(0, minus) + text.substr(minus + 1);
  return text;
}

}  // namespace

std::string fnFormatNumber(int width, int decimals, double value) {
  if (width <= 0) return {};
  return shapeNumberText(fixedText(width, decimals, value), width, fnDecimalSeparator());
}

std::string fnZeroPad(long long number, int width) {
  if (width <= 0) return {};
  std::string text = std::to_string(number);
  if (text.size() < static_cast<size_t>(width)) text.insert(0, static_cast<size_t>(width) - text.size(), ' ');
  return shapeNumberText(std::move(text), width, '.');
}

std::string fnSecondsToTime(long long seconds, int hourWidth) {
  const long long hours = seconds / 3600;
  const long long minutes = (seconds - hours * 3600) / 60;
  const std::string separator(1, fnTimeSeparator());
  std::string result = fnZeroPad(hours, hourWidth) + separator + fnZeroPad(minutes, 2) + separator +
                       fnZeroPad(seconds % 60, 2);
  if (result.starts_with("**")) result = "99" + separator + "99" + separator + "99";
  return result;
}

double fnPercentWon(int won, int lost) {
  const long long total = static_cast<long long>(won) + lost;
  if (total == 0) return 0.0;
  // The quotient is taken in single precision and rounded to one decimal as the "000.0" pattern
  // does (halves away from zero).
  const float quotient = static_cast<float>(won) * 100.0f / static_cast<float>(total);
  return std::round(static_cast<double>(quotient) * 10.0) / 10.0;
}

void fnRandomDigit(std::string& out) { out = std::string(1, static_cast<char>('0' + platform::random(10))); }

bool fnIsAllDigits(std::string_view text) {
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

bool fnIsAllZeros(std::string_view text) {
  for (char c : text)
    if (c != '0') return false;
  return true;
}

bool fnIsValidFileName(std::string_view name) {
  return name.find_first_of("\\/:*?\"<>|;=+") == std::string_view::npos;
}

bool fnIsValidEmailPart(std::string_view text) {
  for (char c : text) {
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                    c == '-' || c == '.' || c == '_';
    if (!ok) return false;
  }
  return true;
}

bool fnIsValidEmail(std::string_view address) {
  const size_t at = address.find('@');
  if (at == std::string_view::npos) return false;
  if (address.find("..") != std::string_view::npos) return false;
  const std::string_view local = address.substr(0, at);
  const std::string_view domain = address.substr(at + 1);
  if (domain.size() <= 3 || domain.find('.') == std::string_view::npos) return false;
  if (domain.front() == '.' || domain.back() == '.' || domain[domain.size() - 2] == '.') return false;
  return fnIsValidEmailPart(local) && fnIsValidEmailPart(domain);
}

int fnIndexOfTrimmed(const std::vector<std::string>& list, std::string_view text) {
  const std::string wanted = fnTrimRight(text);
  for (size_t i = 0; i < list.size(); ++i)
    if (fnTrimRight(list[i]) == wanted) return static_cast<int>(i);
  return -1;
}

long long fnPower(long long base, int exponent) {
  long long result = 1;
  for (int i = 0; i < exponent; ++i) result *= base;
  return result;
}

bool parseDecimal(std::string_view text, int& value) {
  size_t start = 0;
  while (start < text.size() && text[start] == ' ') ++start;
  size_t end = text.size();
  while (end > start && text[end - 1] == ' ') --end;
  std::string_view digits = text.substr(start, end - start);
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  if (digits.empty()) return false;
  int parsed = 0;
  const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
  if (ec != std::errc() || ptr != digits.data() + digits.size()) return false;
  value = parsed;
  return true;
}

}  // namespace model
