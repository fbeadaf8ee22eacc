#include "records/score_codes.h"

#include <gtest/gtest.h>

#include "model/scramblers.h"
#include "model/text_helpers.h"
#include "platform/core/random.h"

namespace {

// Every random digit 0, so that a code is fixed.
int zero(int) { return 0; }

bool codeAlphabet(const std::string& code) {
  return code.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+-=") == std::string::npos;
}

// Ann's record of game 18: 3 won, 1 lost (the values as the record file holds them unscrambled,
// their fillers 0).
constexpr const char* kWon = "0000000030004829";
constexpr const char* kLost = "0000000001004785";

TEST(ScoreCodeTest, SingleGameCodeOfAFixedRecord) {
  EXPECT_EQ(records::fnSingleGameScoreCode(kLost, kWon, "Ann", 18, zero),
            "2HH-BZUVSpoD6wXrL+MHMePJ1u7ls0gWjNhSRZn9Z6kogZCSSXIRkiWtOOETBGLKKgd4ldrvHSUiUBWy-4GBMqQK0T9DN-QkiLtFDbQ==");
}

TEST(ScoreCodeTest, OverallCodeOfAFixedRecord) {
  // Ann's totals: 40 points in 300 seconds, every filler 0, stored scrambled.
  const std::string t01 = model::fnScrambleWithKey("0000000000000000000000400000", records::kRecordKey);
  const std::string t02 = model::fnScrambleWithKey("0000000000000000000300000000", records::kRecordKey);
  const std::string t03 = model::fnScrambleWithKey("160000048844", records::kRecordKey);
  EXPECT_EQ(records::fnOverallScoreCode("Ann", t01, t02, t03),
            "2A2lLt7N+U1LQITDPxptruoXcCAQGD64vfUXgUTIuUbhOQvRNc15zS1ws2qz8rRJBSxe0051PHnR9HKV5YEwfHWV4MTTOpKsmWDs57RBVVKz8MEyPd0ZBzr-wvOjYbgTrqu-x5w6HEs+shQ==");
  const auto decoded = records::fnDecodeOverallScoreCode(records::fnOverallScoreCode("Ann", t01, t02, t03));
  ASSERT_TRUE(decoded);
  EXPECT_TRUE(decoded->checksumOk);
  EXPECT_EQ(decoded->player, "Ann");
  EXPECT_EQ(decoded->t01, t01);
  EXPECT_EQ(decoded->t02, t02);
  EXPECT_EQ(decoded->t03, t03);
  // The totals come back out of the stored values: score digits at 3, 5, ... 25 and seconds at
  // 2, 4, ... 24.
  std::string score, seconds;
  model::fnDeinterleave(model::fnUnscrambleWithKey(decoded->t01, records::kRecordKey), 3, score);
  model::fnDeinterleave(model::fnUnscrambleWithKey(decoded->t02, records::kRecordKey), 4, seconds);
  EXPECT_EQ(std::stoll(score), 40);
  EXPECT_EQ(std::stoll(seconds), 300);
}

// Decoding with the same steps backwards gives the counts, the player and the game back, with
// the program's own random digits too; two codes of the same record differ.
TEST(ScoreCodeTest, SingleGameCodesDecodeToTheirValues) {
  platform::seedRandom(7);
  const std::string first = records::fnSingleGameScoreCode(kLost, kWon, "Ann", 18);
  std::string second;
  for (int k = 0; k < 20 && (second.empty() || second == first); ++k)
    second = records::fnSingleGameScoreCode(kLost, kWon, "Ann", 18);
  EXPECT_NE(first, second);
  for (const std::string& code : {first, second}) {
    EXPECT_EQ(code.size(), records::kSingleGameCodeLength);
    EXPECT_EQ(code[0], '2');
    EXPECT_TRUE(codeAlphabet(code)) << code;
    const auto decoded = records::fnDecodeSingleGameScoreCode(code);
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(decoded->checksumOk);
    EXPECT_EQ(decoded->won, std::string(kWon).substr(0, 10));
    EXPECT_EQ(decoded->lost, std::string(kLost).substr(0, 10));
    EXPECT_EQ(decoded->player, "Ann");
    EXPECT_EQ(decoded->gameId, 18);
    EXPECT_EQ(decoded->version, "1600");
    // The GS-pattern count of the won value (digits at 2-3, 5-6, 8-9) and the GT-pattern count of
    // the lost value (3-4, 6-7, 9-10).
    std::string won, lost;
    model::fnDeinterleave(decoded->won, 1, won);
    model::fnDeinterleave(decoded->lost, 2, lost);
    EXPECT_EQ(std::stoi(won), 3);
    EXPECT_EQ(std::stoi(lost), 1);
  }
}

TEST(ScoreCodeTest, OverallCodeShape) {
  const std::string code = records::fnOverallScoreCode("A player with a long name of 30", std::string(28, 'a'),
                                                       std::string(28, 'b'), std::string(12, 'c'));
  EXPECT_EQ(code.size(), records::kOverallCodeLength);
  EXPECT_TRUE(codeAlphabet(code));
}

TEST(ScoreCodeTest, DamagedCodesAreNotAccepted) {
  const std::string code = records::fnSingleGameScoreCode(kLost, kWon, "Ann", 18, zero);
  EXPECT_FALSE(records::fnDecodeSingleGameScoreCode(code.substr(1)));
  EXPECT_FALSE(records::fnDecodeSingleGameScoreCode("1" + code.substr(1)));
  EXPECT_FALSE(records::fnDecodeSingleGameScoreCode(code.substr(0, 104) + "*"));
  // One character changed: the checksum no longer fits.
  std::string edited = code;
  edited[40] = edited[40] == 'A' ? 'B' : 'A';
  const auto decoded = records::fnDecodeSingleGameScoreCode(edited);
  ASSERT_TRUE(decoded);
  EXPECT_FALSE(decoded->checksumOk);
}

}  // namespace
