#pragma once
// The protected form of the values a player can publish (overall score, best game scores, single
// game counts): the digits interleaved with random filler digits 0-8, a weighted checksum, and the
// whole scrambled with the key "47260", so that a hand edit is detected.
#include <functional>
#include <string>
#include <string_view>

namespace records {

inline constexpr std::string_view kProtectionKey = "47260";

// Where the filler digits come from; tests install a fixed source. nullptr restores the random one.
using FillerSource = std::function<int()>;
void setFillerSource(FillerSource source);
// A filler digit 0..8.
char fillerDigit();

// The four layouts of a value before scrambling.
enum class Layout {
  Score,       // GS / GW: filler, digits 1-2, filler, 3-4, filler, 5-6, filler (+ 6-digit checksum)
  Time,        // GT / GL: filler, filler, digits 1-2, filler, 3-4, filler, 5-6 (+ 6-digit checksum)
  TotalScore,  // T01: 2 fillers, 12 digit-filler pairs, 2 fillers
  TotalTime,   // T02: 1 filler, 12 digit-filler pairs, 3 fillers
};

// A game value (6 digits) as its 16 plain characters; the checksum covers `checksumPrefix` (the key
// for single-game counts, empty for best scores) and the 10 characters.
std::string fnProtectGameValue(long long value, Layout layout, std::string_view checksumPrefix);
// A total (12 digits) as its 28 plain characters.
std::string fnProtectTotal(long long value, Layout layout);
// T03: "1600" + the 8-digit checksum of "1600" + plain T01 + plain T02.
std::string fnTotalsCheck(std::string_view plainT01, std::string_view plainT02);

// The plain text of an absent value: 30 zeros (T03: "1600" + 30 zeros).
std::string fnAbsentValue(bool isCheck);

// A game value read back: false when it is not a number or its checksum does not fit (a zero value
// with a zero checksum is accepted unverified).
bool fnReadGameValue(std::string_view plain, Layout layout, std::string_view checksumPrefix, long long& value);
// A total read back (no checksum of its own: T03 guards the pair).
bool fnReadTotal(std::string_view plain, Layout layout, long long& value);
// T03 against the plain totals.
bool fnTotalsCheckFits(std::string_view plainT03, std::string_view plainT01, std::string_view plainT02);

std::string fnScrambleValue(std::string_view plain);
std::string fnUnscrambleValue(std::string_view stored);

}  // namespace records
