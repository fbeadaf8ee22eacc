#include "model/text_helpers.h"

#include <gtest/gtest.h>

namespace {

using namespace model;

class TextHelpersTest : public ::testing::Test {
 protected:
  void SetUp() override { setRegionalSeparators('.', ':'); }
  void TearDown() override { resetRegionalSeparators(); }
};

TEST_F(TextHelpersTest, Shaping) {
  EXPECT_EQ(fnReplaceAt("abcdef", 3, 2, "XYZ"), "abXYZef");
  EXPECT_EQ(fnReplaceAt("abcdef", 3, 2, ""), "abef");
  EXPECT_EQ(fnReplaceAt("abc", 3, 5, "Z"), "abZ");
  EXPECT_EQ(fnReplaceAt("abc", 9, 1, "Z"), "abcZ");
  EXPECT_EQ(fnRightStr("abc", 5), "abc");
  EXPECT_EQ(fnRightStr("abc", 2), "bc");
  EXPECT_EQ(fnRightStr("abc", 0), "");
  EXPECT_EQ(fnRightStr("abc", -1), "");
  EXPECT_EQ(fnRepeatChar('x', 3), "xxx");
  EXPECT_EQ(fnSpaces(-2), "");
  EXPECT_EQ(fnReplaceChar(".", ",", "1.2.3"), "1,2,3");
  EXPECT_EQ(fnReplaceChar(" ", "", "a b c"), "abc");
  EXPECT_EQ(fnPadRight("abc", 5), "abc  ");
  EXPECT_EQ(fnPadRight("abcdef", 3), "abc");
  EXPECT_EQ(fnPadRight("abc", 0), "");
  EXPECT_EQ(fnTrimRight("ab \t"), "ab \t");
  EXPECT_EQ(fnTrimRight("ab  "), "ab");
  EXPECT_EQ(fnTrimRight("   "), "");
  EXPECT_EQ(fnTrimLeft("  ab "), "ab ");
  EXPECT_EQ(fnTrimLeft("\tab"), "\tab");
}

TEST_F(TextHelpersTest, ZeroPadAndFormatNumber) {
  const struct {
    long long number;
    int width;
    const char* text;
  } pads[] = {{7, 3, "007"},  {0, 3, "000"},  {-5, 4, "-005"}, {12345, 4, "****"}, {1000, 3, "***"},
              {5, 0, ""},     {-5, 2, "-5"},  {-50, 2, "**"},  {209, 3, "209"},    {123456789012345, 15, "123456789012345"}};
  for (const auto& p : pads) EXPECT_EQ(fnZeroPad(p.number, p.width), p.text) << p.number << "/" << p.width;

  EXPECT_EQ(fnZeroPad(-7, 450), "-" + std::string(448, '0') + "7");  // wide fields stay exact

  EXPECT_EQ(fnFormatNumber(6, 1, -1.5), "-001.5");
  EXPECT_EQ(fnFormatNumber(4, 0, 1e30), "****");
  EXPECT_EQ(fnFormatNumber(5, 1, 33.33), "033.3");
  EXPECT_EQ(fnFormatNumber(3, 0, 2.5), "003");
  EXPECT_EQ(fnFormatNumber(2, 1, 5.0), "**");
  setRegionalSeparators(',', '.');
  EXPECT_EQ(fnFormatNumber(6, 1, -1.5), "-001,5");
}

TEST_F(TextHelpersTest, SecondsToTime) {
  EXPECT_EQ(fnSecondsToTime(3725, 1), "1:02:05");
  EXPECT_EQ(fnSecondsToTime(0, 2), "00:00:00");
  EXPECT_EQ(fnSecondsToTime(360000, 2), "99:99:99");
  EXPECT_EQ(fnSecondsToTime(36000, 1), "*:00:00");
  setRegionalSeparators(',', '.');
  EXPECT_EQ(fnSecondsToTime(3725, 1), "1.02.05");
}

TEST_F(TextHelpersTest, PercentWon) {
  const struct {
    int won, lost;
    double percent;
  } rows[] = {{0, 0, 0.0}, {1, 0, 100.0}, {1, 2, 33.3}, {2, 1, 66.7}, {1, 15, 6.3}, {0, 5, 0.0}};
  for (const auto& r : rows) EXPECT_DOUBLE_EQ(fnPercentWon(r.won, r.lost), r.percent) << r.won << "/" << r.lost;
}

TEST_F(TextHelpersTest, ExtractSection) {
  const std::vector<std::string> source{"[Sect1]", "a", "", "b", "[Sect2]", "c", "[Sect1]", "d", "[Last]"};
  std::vector<std::string> out{"stale"};
  fnExtractSection(out, source, "[Sect1]");
  EXPECT_EQ(out, (std::vector<std::string>{"a", "", "b", "d"}));
  fnExtractSection(out, source, "[Sect2]");
  EXPECT_EQ(out, std::vector<std::string>{"c"});
  fnExtractSection(out, source, "[Absent]");
  EXPECT_TRUE(out.empty());
  fnExtractSection(out, source, "[Last]");
  EXPECT_TRUE(out.empty());
}

TEST_F(TextHelpersTest, Deinterleave) {
  std::string out = "kept";
  fnDeinterleave("abcdefghijklmnopqrstuvwxyz", 1, out);
  EXPECT_EQ(out, "bcefhi");
  fnDeinterleave("abcdefghijklmnopqrstuvwxyz", 2, out);
  EXPECT_EQ(out, "cdfgij");
  fnDeinterleave("abcdefghijklmnopqrstuvwxyz", 3, out);
  EXPECT_EQ(out, "cegikmoqsuwy");
  fnDeinterleave("abcdefghijklmnopqrstuvwxyz", 4, out);
  EXPECT_EQ(out, "bdfhjlnprtvx");
  fnDeinterleave("abcd", 4, out);
  EXPECT_EQ(out, "bd");
  out = "kept";
  fnDeinterleave("abcdef", 5, out);
  EXPECT_EQ(out, "kept");
}

TEST_F(TextHelpersTest, ValidityTests) {
  EXPECT_TRUE(fnIsAllDigits(""));
  EXPECT_TRUE(fnIsAllDigits("0123"));
  EXPECT_FALSE(fnIsAllDigits("01a"));
  EXPECT_FALSE(fnIsAllDigits("-1"));
  EXPECT_TRUE(fnIsAllZeros("000"));
  EXPECT_FALSE(fnIsAllZeros("010"));
  EXPECT_TRUE(fnIsValidFileName(""));
  EXPECT_TRUE(fnIsValidFileName("My game 1"));
  for (const char* bad : {"a\\b", "a/b", "a:b", "a*", "a?", "a\"", "<a", "a>", "a|b", "a;b", "a=b", "a+b"})
    EXPECT_FALSE(fnIsValidFileName(bad)) << bad;

  const std::pair<const char*, bool> emails[] = {
      {"anna@example.com", true}, {"@example.com", true},   {"anna@example.c", false},
      {"anna@abc", false},        {"anna@a.b", false},      {"anna@.example.com", false},
      {"anna@example.com.", false}, {"an..na@example.com", false}, {"anna@exa@mple.com", false},
      {"anna example.com", false}, {"anna@exam ple.com", false}, {"a_n-n.a@ex-ample.org", true},
      {"annaexample.com", false},
  };
  for (const auto& [address, valid] : emails) EXPECT_EQ(fnIsValidEmail(address), valid) << address;
}

TEST_F(TextHelpersTest, ListsAndArithmetic) {
  const std::vector<std::string> list{"Klondike  ", "Spider", "FreeCell"};
  EXPECT_EQ(fnIndexOfTrimmed(list, "Klondike"), 0);
  EXPECT_EQ(fnIndexOfTrimmed(list, "Spider   "), 1);
  EXPECT_EQ(fnIndexOfTrimmed(list, "spider"), -1);
  EXPECT_EQ(fnMax(3, -4), 3);
  EXPECT_EQ(fnMin(3, -4), -4);
  EXPECT_EQ(fnPower(2, 0), 1);
  EXPECT_EQ(fnPower(10, 3), 1000);
  EXPECT_EQ(fnPower(10, -2), 1);
  std::string digit;
  for (int i = 0; i < 50; ++i) {
    fnRandomDigit(digit);
    ASSERT_EQ(digit.size(), 1u);
    EXPECT_TRUE(digit[0] >= '0' && digit[0] <= '9');
  }
  int value = 0;
  EXPECT_TRUE(parseDecimal("  -12 ", value));
  EXPECT_EQ(value, -12);
  EXPECT_FALSE(parseDecimal("", value));
  EXPECT_FALSE(parseDecimal("1 2", value));
  EXPECT_FALSE(parseDecimal("99999999999", value));
}

}  // namespace
