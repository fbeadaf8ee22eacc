#pragma once
// The score codes a player copies into the product's web pages: a single line that carries the
// protected record values, sealed by a checksum, the add-key scrambler, the rolling XOR cipher and
// Base64 (with "-" for "/"), behind the prefix "2". The decoders reverse the same steps, so that
// a code can be checked.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace records {

inline constexpr std::string_view kRecordKey = "47260";
inline constexpr uint16_t kSingleGameCodeKey = 30916;
inline constexpr uint16_t kOverallCodeKey = 26473;
inline constexpr size_t kSingleGameCodeLength = 105;
inline constexpr size_t kOverallCodeLength = 145;

// A random digit 0..max; the program's generator unless a test gives its own.
using DigitSource = std::function<int(int max)>;

// The code of one game for a player. lost and won are the player's unscrambled GL and GW values
// of the game (their first 10 characters: the counts with their filler digits); the name is the
// player in play's.
std::string fnSingleGameScoreCode(std::string_view lost, std::string_view won, std::string_view player, int gameId,
                                  const DigitSource& digit = {});
// The code of a player's overall score from the stored (scrambled) T01, T02 and T03 values.
std::string fnOverallScoreCode(std::string_view player, std::string_view t01, std::string_view t02,
                               std::string_view t03);

struct SingleGameCodeContents {
  bool checksumOk = false;
  std::string lost, won;  // 10 characters each
  std::string player;     // without trailing blanks
  int gameId = -1;
  std::string version;    // "1600"
};
struct OverallCodeContents {
  bool checksumOk = false;
  std::string player;
  std::string t01, t02, t03;  // as stored (scrambled)
};
std::optional<SingleGameCodeContents> fnDecodeSingleGameScoreCode(std::string_view code);
std::optional<OverallCodeContents> fnDecodeOverallScoreCode(std::string_view code);

}  // namespace records
