#include "engine/headless.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/deal.h"
#include "model/game_model.h"
#include "model/settings_record.h"
#include "platform/core/notifier.h"
#include "support/model_fixture.h"

namespace engine {
namespace {

using testsupport::ModelTest;
using HeadlessTest = ModelTest;

TEST_F(HeadlessTest, TheProfileIsInForceForTheSession) {
  platform::Clock* outerClock = &platform::clock();
  platform::Notifier* outerNotifier = &platform::notifier();
  EngineHost* outerHost = &engineHost();
  {
    model::fnSetSetting(model::Setting::DealAnimation, 1, "Y");
    HeadlessSession session;
    EXPECT_EQ(&platform::clock(), &session.clock());
    EXPECT_EQ(&platform::notifier(), &session.notifier());
    EXPECT_EQ(&platform::soundBackend(), &session.sounds());
    EXPECT_EQ(&engineHost(), &session.host());
    for (const int position : {model::Setting::DealAnimation, model::Setting::CardsAnimate,
                               model::Setting::RedealAnimation, model::Setting::IrregularPiles,
                               model::Setting::SoundsEnabled, 185})
      EXPECT_EQ(model::fnGetSetting(position, 1), "N") << position;
    EXPECT_EQ(model::fnGetSetting(model::Setting::UndoEnabled, 1), "0");

    // Waits cost no time on the virtual clock.
    const uint32_t before = platform::clock().tickCount();
    platform::clock().waitWithMessages(800);
    EXPECT_EQ(platform::clock().tickCount() - before, 800u);

    // The host keeps the time label's text, the store of the playing time.
    engineHost().setTimeText("0:01:05");
    EXPECT_EQ(engineHost().timeText(), "0:01:05");
  }
  EXPECT_EQ(&platform::clock(), outerClock);
  EXPECT_EQ(&platform::notifier(), outerNotifier);
  EXPECT_EQ(&engineHost(), outerHost);
}

TEST_F(HeadlessTest, TheSeedFixesTheNewNumbers) {
  auto drawn = [](uint64_t seed) {
    HeadlessSession session(HeadlessOptions{seed, {}, {}});
    fnNewGameNumber();
    EXPECT_EQ(session.host().captionRefreshes, 1);
    return model::fnGetSetting(model::Setting::GameNumber, 15);
  };
  EXPECT_EQ(drawn(5), drawn(5));
  EXPECT_NE(drawn(5), drawn(6));
}

TEST_F(HeadlessTest, ADealPrintsTheSameSeventyFiveLinesEveryTime) {
  HeadlessSession session;
  model::RuleTable()[DealRule::DeckCards] = 52;
  model::RuleTable()[DealRule::TableauCount] = 7;
  model::RuleTable()[DealRule::StockCards] = 24;
  model::RuleTable()[DealRule::StockFaceDown] = 1;
  for (int k = 0; k < 7; ++k) {
    model::RuleTable()[static_cast<size_t>(DealRule::TableauCards + k)] = static_cast<int16_t>(k + 1);
    model::RuleTable()[static_cast<size_t>(DealRule::TableauFaceUp + k)] = 1;
  }
  dealWithCurrentRules("42");
  const std::string first = tableText();
  dealWithCurrentRules("0000000000042");
  EXPECT_EQ(tableText(), first);
  EXPECT_EQ(std::count(first.begin(), first.end(), '\n'), 75);
  // The stock's 24 cards face down, then foundations; tableau pile 1 is line 20.
  const std::string stockLine = first.substr(0, first.find('\n'));
  EXPECT_EQ(stockLine.size(), 96u);
  for (size_t i = 3; i < stockLine.size(); i += 4) EXPECT_EQ(stockLine[i], '0');
}

TEST(GameNumberText, OneToThirteenDigits) {
  for (const char* good : {"0", "42", "1234567890123"}) EXPECT_TRUE(isGameNumberText(good)) << good;
  for (const char* bad : {"", "12345678901234", "12a", " 42", "-1", "4.2"}) EXPECT_FALSE(isGameNumberText(bad)) << bad;
}

}  // namespace
}  // namespace engine
