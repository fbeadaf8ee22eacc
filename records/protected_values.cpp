#include "records/protected_values.h"

#include <QRandomGenerator>

#include "model/scramblers.h"
#include "model/text_helpers.h"

namespace records {
namespace {

constexpr int kGameDigits = 6;
constexpr int kTotalDigits = 12;
constexpr int kGameChecksumDigits = 6;
constexpr int kTotalsChecksumDigits = 8;
constexpr int kPlainGameWidth = 10;
constexpr int kPlainTotalWidth = 28;
constexpr std::string_view kCheckTag = "1600";

FillerSource& fillerSource() {
  static FillerSource source;
  return source;
}

int deinterleaveMode(Layout layout) {
  switch (layout) {
    case Layout::Score:
      return 1;
    case Layout::Time:
      return 2;
    case Layout::TotalScore:
      return 3;
    case Layout::TotalTime:
      return 4;
  }
  return 0;
}

bool parseDigits(std::string_view text, long long& value) {
  if (text.empty() || !model::fnIsAllDigits(text)) return false;
  value = std::stoll(std::string(text));
  return true;
}

std::string checksumText(std::string_view text, int width) {
  return model::fnZeroPad(
      static_cast<uint32_t>(model::fnWeightedChecksum(text)) % static_cast<uint32_t>(model::fnPower(10, width)), width);
}

}  // namespace

void setFillerSource(FillerSource source) { fillerSource() = std::move(source); }

char fillerDigit() {
  const int digit = fillerSource() ? fillerSource()() : static_cast<int>(QRandomGenerator::global()->bounded(9));
  return static_cast<char>('0' + (digit < 0 || digit > 8 ? 0 : digit));
}

std::string fnProtectGameValue(long long value, Layout layout, std::string_view checksumPrefix) {
  const std::string digits = model::fnZeroPad(value < 0 ? 0 : std::min<long long>(value, 999999), kGameDigits);
  std::string plain;
  const auto f = [&] { plain += fillerDigit(); };
  if (layout == Layout::Score) {
    for (int pair = 0; pair < 3; ++pair) {
      f();
      plain += digits.substr(static_cast<size_t>(pair) * 2, 2);
    }
    f();
  } else {
    f();
    for (int pair = 0; pair < 3; ++pair) {
      f();
      plain += digits.substr(static_cast<size_t>(pair) * 2, 2);
    }
  }
  return plain + checksumText(std::string(checksumPrefix) + plain, kGameChecksumDigits);
}

std::string fnProtectTotal(long long value, Layout layout) {
  const std::string digits = model::fnZeroPad(value < 0 ? 0 : std::min<long long>(value, 999999999999LL), kTotalDigits);
  std::string plain;
  const int lead = layout == Layout::TotalScore ? 2 : 1;
  for (int i = 0; i < lead; ++i) plain += fillerDigit();
  for (const char d : digits) {
    plain += d;
    plain += fillerDigit();
  }
  while (plain.size() < static_cast<size_t>(kPlainTotalWidth)) plain += fillerDigit();
  return plain;
}

std::string fnTotalsCheck(std::string_view t01, std::string_view t02) {
  return std::string(kCheckTag) +
         checksumText(std::string(kCheckTag) + std::string(t01) + std::string(t02), kTotalsChecksumDigits);
}

std::string fnAbsentValue(bool isCheck) {
  return (isCheck ? std::string(kCheckTag) : std::string()) + std::string(30, '0');
}

bool fnReadGameValue(std::string_view plain, Layout layout, std::string_view checksumPrefix, long long& value) {
  if (plain.size() < static_cast<size_t>(kPlainGameWidth + kGameChecksumDigits)) return false;
  std::string digits;
  model::fnDeinterleave(plain, deinterleaveMode(layout), digits);
  long long stored = 0;
  if (!parseDigits(digits, value) || !parseDigits(plain.substr(kPlainGameWidth, kGameChecksumDigits), stored))
    return false;
  if (value == 0 && stored == 0) return true;
  return checksumText(std::string(checksumPrefix) + std::string(plain.substr(0, kPlainGameWidth)),
                      kGameChecksumDigits) == plain.substr(kPlainGameWidth, kGameChecksumDigits);
}

bool fnReadTotal(std::string_view plain, Layout layout, long long& value) {
  if (plain.size() < static_cast<size_t>(kPlainTotalWidth)) return false;
  std::string digits;
  model::fnDeinterleave(plain, deinterleaveMode(layout), digits);
  return parseDigits(digits, value);
}

bool fnTotalsCheckFits(std::string_view t03, std::string_view t01, std::string_view t02) {
  if (t03.size() < 4 + static_cast<size_t>(kTotalsChecksumDigits)) return false;
  long long stored = 0;
  if (!parseDigits(t03.substr(4, kTotalsChecksumDigits), stored)) return false;
  long long total = 0, time = 0;
  if (!fnReadTotal(t01, Layout::TotalScore, total) || !fnReadTotal(t02, Layout::TotalTime, time)) return false;
  if (stored == 0 && total == 0 && time == 0) return true;
  return checksumText(std::string(t03.substr(0, 4)) + std::string(t01.substr(0, kPlainTotalWidth)) +
                          std::string(t02.substr(0, kPlainTotalWidth)),
                      kTotalsChecksumDigits) == t03.substr(4, kTotalsChecksumDigits);
}

std::string fnScrambleValue(std::string_view plain) { return model::fnScrambleWithKey(plain, kProtectionKey); }
std::string fnUnscrambleValue(std::string_view stored) { return model::fnUnscrambleWithKey(stored, kProtectionKey); }

}  // namespace records
