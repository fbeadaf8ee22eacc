#include "platform/core/text.h"

#include <gtest/gtest.h>

namespace {

TEST(TextTest, Latin1BytesRoundTripAndOtherCharactersBecomeQuestionMarks) {
  const QString danish = QString::fromUtf8("Søren Ærø");
  EXPECT_TRUE(platform::fitsLatin1(danish));
  EXPECT_EQ(platform::toBytes(danish), "S\xF8ren \xC6r\xF8");
  EXPECT_EQ(platform::fromBytes(platform::toBytes(danish)), danish);

  const QString polish = QString::fromUtf8("Łukasz");
  EXPECT_FALSE(platform::fitsLatin1(polish));
  EXPECT_EQ(platform::toBytes(polish), "?ukasz");
}

TEST(TextTest, ACarriageReturnIsOneLineBreakOnScreen) {
  const std::pair<const char*, const char*> cases[] = {
      {"one\rtwo", "one\ntwo"}, {"one\r\ntwo", "one\ntwo"}, {"one\ntwo", "one\ntwo"},
      {"\r\r", "\n\n"},         {"end\r", "end\n"},         {"", ""},
  };
  for (const auto& [model, shown] : cases) EXPECT_EQ(platform::crToNewline(model), shown) << model;
  EXPECT_EQ(platform::displayText("A\r\xE9"), QString::fromUtf8("A\né"));
}

}  // namespace
