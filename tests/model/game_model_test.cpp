#include "model/game_model.h"

#include <gtest/gtest.h>

#include "model/cards.h"
#include "support/model_fixture.h"

namespace {

using namespace model;
using GameModelTest = testsupport::ModelTest;

TEST_F(GameModelTest, FreshModelIsZeroWithEmptyPileLines) {
  for (int16_t s : MainGame().Slots) EXPECT_EQ(s, 0);
  EXPECT_EQ(PileLists().stock.size(), 3u);
  EXPECT_EQ(PileLists().foundations.size(), 16u);
  EXPECT_EQ(PileLists().tableau.size(), 40u);
  EXPECT_EQ(PileLists().reserves.size(), 16u);
  EXPECT_EQ(CardRecordList().size(), 212u);
  EXPECT_GE(GameIntegers().size(), 8u);
  EXPECT_EQ(fnGetSetting(1, 20), "Cfg.dat");
}

}  // namespace
