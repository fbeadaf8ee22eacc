#include "model/scramblers.h"

namespace model {

namespace {

uint8_t byteAt(std::string_view text, size_t i) { return static_cast<uint8_t>(text[i]); }

std::string addKey(std::string_view text, std::string_view key, int sign) {
  std::string result(text);
  if (key.empty()) return result;
  for (size_t i = 0; i < text.size(); ++i) {
    const int sum = byteAt(text, i) + sign * byteAt(key, i % key.size());
    result[i] = static_cast<char>(static_cast<uint8_t>(sum & 0xFF));
  }
  return result;
}

}  // namespace

std::string fnShift48(std::string_view text) {
  std::string result(text);
  for (size_t i = 0; i < text.size(); ++i) {
    const uint8_t c = byteAt(text, i);
    result[i] = static_cast<char>(static_cast<uint8_t>(c >= 80 ? c - 48 : c + 48));
  }
  return result;
}

std::string fnScrambleWithKey(std::string_view text, std::string_view key) { return addKey(text, key, 1); }

std::string fnUnscrambleWithKey(std::string_view text, std::string_view key) { return addKey(text, key, -1); }

int32_t fnWeightedChecksum(std::string_view text) {
  // Unsigned arithmetic: the sum of a long text passes 2^31 and must wrap, not overflow.
  uint32_t sum = 0;
  for (size_t index = 0; index < text.size(); ++index) {
    const uint32_t i = static_cast<uint32_t>(index + 1);
    const uint32_t c = byteAt(text, index);
    sum += c + (i * c) / 2 + (i + c) % 3 + i;
  }
  return static_cast<int32_t>(sum);
}

std::string fnXorEncrypt(std::string_view text, uint16_t key) {
  std::string result(text.size(), '\0');
  uint32_t k = key;
  for (size_t i = 0; i < text.size(); ++i) {
    const uint8_t out = static_cast<uint8_t>(byteAt(text, i) ^ (k >> 8));
    result[i] = static_cast<char>(out);
    k = ((k + out) * 67150u + 1008u) & 0xFFFFu;
  }
  return result;
}

std::string fnBase64Encode(std::string_view bytes) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+-";
  std::string out;
  out.reserve(4 * ((bytes.size() + 2) / 3));
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const size_t left = bytes.size() - i;
    uint32_t group = static_cast<uint32_t>(byteAt(bytes, i)) << 16;
    if (left > 1) group |= static_cast<uint32_t>(byteAt(bytes, i + 1)) << 8;
    if (left > 2) group |= byteAt(bytes, i + 2);
    out.push_back(kAlphabet[(group >> 18) & 63]);
    out.push_back(kAlphabet[(group >> 12) & 63]);
    out.push_back(left > 1 ? kAlphabet[(group >> 6) & 63] : '=');
    out.push_back(left > 2 ? kAlphabet[group & 63] : '=');
  }
  return out;
}

}  // namespace model
