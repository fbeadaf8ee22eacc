#include "engine/game_autoplay.h"

#include <gtest/gtest.h>

#include "model/data_folder.h"
#include "support/engine_fixture.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

class GameAutoplayTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    model::setDataFolder(folder_.path());
    model::fnSetSetting(model::Setting::PreferencesFileName, 20, "Cfg.dat");
    slot(model::Slot::AutoplayMode) = kPerGameAutoplayMode;
    host_.autoplayEnabled = true;
  }
  void TearDown() override {
    model::setDataFolder("");
    EngineTest::TearDown();
  }
  platform::ProfileFile preferences() const { return platform::ProfileFile(folder_.file("Cfg.dat")); }
  testsupport::TempFolder folder_;
};

TEST_F(GameAutoplayTest, TheGamesStringHoldsOneLetterPerGame) {
  EXPECT_EQ(fnAutoplayGamesWith("NY", 5, 'N'), "NYYYYNYYYYYYYYY");
  EXPECT_EQ(fnAutoplayGamesWith("NY", 0, 'Y'), "YY") << "a string longer than id + 1 keeps its length";
  EXPECT_EQ(fnAutoplayGamesWith("N", 0, 'Y'), "YYYYYYYYYY");
  EXPECT_EQ(fnAutoplayGamesWith("", 2, 'N'), "YYNYYYYYYYYY");

  preferences().writeString(kAutoplaySection, "Games", "NY");
  EXPECT_FALSE(fnGameAutoplayEnabled(0));
  EXPECT_TRUE(fnGameAutoplayEnabled(1));
  EXPECT_TRUE(fnGameAutoplayEnabled(5)) << "beyond the string";
  EXPECT_TRUE(fnGameAutoplayEnabled(8000)) << "customized games are on by default";
  preferences().writeString(kAutoplaySection, "Cust_8000", "N");
  EXPECT_FALSE(fnGameAutoplayEnabled(8000));
}

TEST_F(GameAutoplayTest, EachToggleIsStoredAndAppliedPerGame) {
  preferences().writeString(kAutoplaySection, "Games", "NY");
  host_.autoplayIsOn = false;
  fnStoreGameAutoplay(5);
  EXPECT_EQ(preferences().readString(kAutoplaySection, "Games", ""), "NYYYYNYYYYYYYYY");
  fnStoreGameAutoplay(8123);
  EXPECT_EQ(preferences().readString(kAutoplaySection, "Cust_8123", ""), "N");

  EXPECT_TRUE(fnApplyGameAutoplay(1, true));
  EXPECT_TRUE(host_.autoplayIsOn);
  EXPECT_FALSE(fnApplyGameAutoplay(5, false));
  EXPECT_FALSE(host_.autoplayIsOn);
  host_.calls.clear();
  fnApplyGameAutoplay(5, true);
  EXPECT_TRUE(host_.calls.empty()) << "already off";
}

TEST_F(GameAutoplayTest, OnlyTheChoicePerGameModeReadsOrWritesTheSection) {
  for (const int mode : {1, 3}) {
    slot(model::Slot::AutoplayMode) = static_cast<int16_t>(mode);
    host_.autoplayIsOn = false;
    fnStoreGameAutoplay(4);
    fnApplyGameAutoplay(1, true);
    EXPECT_FALSE(host_.autoplayIsOn);
  }
  slot(model::Slot::AutoplayMode) = kPerGameAutoplayMode;
  host_.autoplayEnabled = false;
  fnStoreGameAutoplay(4);
  EXPECT_FALSE(preferences().valueExists(kAutoplaySection, "Games"));
}

}  // namespace
}  // namespace engine
