#include "model/scramblers.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace model;

std::string bytes(std::initializer_list<int> codes) {
  std::string s;
  for (int c : codes) s.push_back(static_cast<char>(c));
  return s;
}

TEST(ScramblersTest, Shift48) {
  std::string printable;
  for (int c = 32; c <= 127; ++c) printable.push_back(static_cast<char>(c));
  EXPECT_NE(fnShift48(printable), printable);
  EXPECT_EQ(fnShift48(fnShift48(printable)), printable);
  EXPECT_EQ(fnShift48("A"), "q");
  EXPECT_EQ(fnShift48("q"), "A");
  EXPECT_EQ(fnShift48(bytes({10})), bytes({58}));
  EXPECT_EQ(fnShift48(bytes({58})), bytes({106}));
  EXPECT_EQ(fnShift48(bytes({255, 0})), bytes({207, 48}));
}

TEST(ScramblersTest, ScrambleWithKeyRoundTrip) {
  EXPECT_EQ(fnScrambleWithKey(bytes({250, 1, 2}), bytes({10})), bytes({4, 11, 12}));
  EXPECT_EQ(fnScrambleWithKey(bytes({0, 0, 0, 0, 0}), "12"), "12121");
  EXPECT_EQ(fnScrambleWithKey("abc", ""), "abc");
  std::mt19937 random(7);
  for (int round = 0; round < 50; ++round) {
    std::string text(random() % 300, '\0'), key(1 + random() % 20, '\0');
    for (char& c : text) c = static_cast<char>(random() & 0xFF);
    for (char& c : key) c = static_cast<char>(random() & 0xFF);
    EXPECT_EQ(fnUnscrambleWithKey(fnScrambleWithKey(text, key), key), text);
  }
}

TEST(ScramblersTest, WeightedChecksum) {
  EXPECT_EQ(fnWeightedChecksum(""), 0);
  EXPECT_EQ(fnWeightedChecksum("abc"), 597);
  EXPECT_EQ(fnWeightedChecksum(bytes({255})), 255 + 127 + 1 + 1);
  // A long text passes 2^31 and wraps (the sanitized build traps on signed overflow).
  const std::string big(100 * 1024, static_cast<char>(0xFF));
  uint64_t expected = 0;
  for (uint64_t i = 1; i <= big.size(); ++i) expected += 255 + (i * 255) / 2 + (i + 255) % 3 + i;
  EXPECT_EQ(static_cast<uint32_t>(fnWeightedChecksum(big)), static_cast<uint32_t>(expected));
}

TEST(ScramblersTest, XorEncryptVectors) {
  EXPECT_EQ(fnXorEncrypt("", 0x1234), "");
  // The first byte is XORed with the key's high byte; the key then moves by the enciphered byte.
  EXPECT_EQ(fnXorEncrypt("AB", 0x1234), bytes({83, 145}));
  EXPECT_EQ(fnXorEncrypt("Kavelund", 4660), bytes({89, 153, 116, 29, 56, 223, 133, 127}));
  EXPECT_EQ(fnXorEncrypt(bytes({0, 0, 0}), 0), bytes({0, 3, 233}));
}

TEST(ScramblersTest, Base64WithDash) {
  EXPECT_EQ(fnBase64Encode(""), "");
  EXPECT_EQ(fnBase64Encode(bytes({0xFF, 0xFF, 0xFF})), "----");
  EXPECT_EQ(fnBase64Encode(bytes({0xFB, 0xFF})), "+-8=");
  EXPECT_EQ(fnBase64Encode("f"), "Zg==");
  EXPECT_EQ(fnBase64Encode("fo"), "Zm8=");
  EXPECT_EQ(fnBase64Encode("foobar"), "Zm9vYmFy");
  EXPECT_EQ(fnBase64Encode("Kavelund 2003").size(), 4u * ((13 + 2) / 3));
}

}  // namespace
