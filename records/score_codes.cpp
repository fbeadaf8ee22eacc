#include "records/score_codes.h"

#include "model/scramblers.h"
#include "model/text_helpers.h"
#include "platform/core/random.h"

namespace records {
namespace {

constexpr int kChecksumWidth = 8;
constexpr size_t kPlayerWidth = 30;

std::string checksum(std::string_view text) { return model::fnZeroPad(model::fnWeightedChecksum(text), kChecksumWidth); }

char digitChar(const DigitSource& digit, int max) {
  const int d = digit ? digit(max) : platform::random(max + 1);
  return static_cast<char>('0' + (d < 0 ? 0 : d > max ? max : d));
}

std::optional<std::string> base64Decode(std::string_view text) {
  static const std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+-";
  if (text.size() % 4 != 0) return std::nullopt;
  std::string out;
  for (size_t i = 0; i < text.size(); i += 4) {
    uint32_t group = 0;
    int pad = 0;
    for (size_t k = 0; k < 4; ++k) {
      const char c = text[i + k];
      uint32_t v = 0;
      if (c == '=' && i + 4 == text.size() && k >= 2) ++pad;
      else if (const size_t at = kAlphabet.find(c); at != std::string_view::npos && pad == 0) v = static_cast<uint32_t>(at);
      else return std::nullopt;
      group = group << 6 | v;
    }
    out.push_back(static_cast<char>(group >> 16 & 255));
    if (pad < 2) out.push_back(static_cast<char>(group >> 8 & 255));
    if (pad < 1) out.push_back(static_cast<char>(group & 255));
  }
  return out;
}

// The cipher's inverse: the key moves on with each cipher byte, as it did when encrypting.
std::string xorDecrypt(std::string_view text, uint16_t key) {
  std::string out;
  uint32_t k = key;
  for (const char c : text) {
    const auto cipher = static_cast<uint8_t>(c);
    out.push_back(static_cast<char>(cipher ^ (k >> 8 & 255)));
    k = ((k + cipher) * 67150u + 1008u) % 65536u;
  }
  return out;
}

std::optional<std::string> unwrap(std::string_view code, size_t length, uint16_t key) {
  if (code.size() != length || code[0] != '2') return std::nullopt;
  const std::optional<std::string> bytes = base64Decode(code.substr(1));
  if (!bytes) return std::nullopt;
  return xorDecrypt(*bytes, key);
}

}  // namespace

std::string fnSingleGameScoreCode(std::string_view lost, std::string_view won, std::string_view player, int gameId,
                                  const DigitSource& digit) {
  const std::string g = model::fnZeroPad(gameId, 4);
  std::string plain = model::fnPadRight(lost.substr(0, 10), 10) + model::fnPadRight(won.substr(0, 10), 10) +
                      model::fnPadRight(model::fnTrimRight(player), kPlayerWidth);
  // The version tag "1600" spread out among random digits, then the game id the same way. The
  // digits are drawn one by one from left to right: the operands of one long + would be drawn in
  // whatever order the compiler picks, so one seed would give different codes from different builds.
  const auto then = [&](int max) { return std::string(1, digitChar(digit, max)); };
  plain += std::string("0") + g[3] + "1";
  plain += then(1) + "60";
  plain += then(8) + "0";
  plain += then(8) + "3";
  plain += then(4) + g[0];
  plain += then(8) + g[1] + g[2];
  plain += then(2) + g[3];
  plain += then(8);
  plain = checksum(plain) + plain;
  return "2" + model::fnBase64Encode(model::fnXorEncrypt(model::fnScrambleWithKey(plain, kRecordKey), kSingleGameCodeKey));
}

std::string fnOverallScoreCode(std::string_view player, std::string_view t01, std::string_view t02,
                               std::string_view t03) {
  std::string plain = model::fnScrambleWithKey(model::fnPadRight(model::fnTrimRight(player), kPlayerWidth), kRecordKey) +
                      model::fnTrimRight(t01) + model::fnTrimRight(t02) + model::fnTrimRight(t03);
  plain = model::fnScrambleWithKey(checksum(plain), kRecordKey) + plain;
  return "2" + model::fnBase64Encode(model::fnXorEncrypt(plain, kOverallCodeKey));
}

std::optional<SingleGameCodeContents> fnDecodeSingleGameScoreCode(std::string_view code) {
  const std::optional<std::string> scrambled = unwrap(code, kSingleGameCodeLength, kSingleGameCodeKey);
  if (!scrambled || scrambled->size() != 76) return std::nullopt;
  const std::string plain = model::fnUnscrambleWithKey(*scrambled, kRecordKey);
  SingleGameCodeContents contents;
  const std::string body = plain.substr(8);
  contents.checksumOk = plain.substr(0, 8) == checksum(body);
  contents.lost = body.substr(0, 10);
  contents.won = body.substr(10, 10);
  contents.player = model::fnTrimRight(body.substr(20, kPlayerWidth));
  const std::string tag = body.substr(50, 9), id = body.substr(59, 9);
  contents.version = std::string() + tag[2] + tag[4] + tag[5] + tag[7];
  const std::string g = std::string() + id[2] + id[4] + id[5] + id[7];
  if (!model::parseDecimal(g, contents.gameId) || tag[1] != id[7]) contents.checksumOk = false;
  return contents;
}

std::optional<OverallCodeContents> fnDecodeOverallScoreCode(std::string_view code) {
  const std::optional<std::string> plain = unwrap(code, kOverallCodeLength, kOverallCodeKey);
  if (!plain || plain->size() != 106) return std::nullopt;
  OverallCodeContents contents;
  const std::string body = plain->substr(8);
  contents.checksumOk = model::fnUnscrambleWithKey(plain->substr(0, 8), kRecordKey) == checksum(body);
  contents.player = model::fnTrimRight(model::fnUnscrambleWithKey(body.substr(0, kPlayerWidth), kRecordKey));
  contents.t01 = body.substr(30, 28);
  contents.t02 = body.substr(58, 28);
  contents.t03 = body.substr(86, 12);
  return contents;
}

}  // namespace records
