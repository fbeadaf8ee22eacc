#pragma once
// A test whose game model starts fresh: every slot, flag and table 0, empty piles, all cards face
// up, the settings record reset.
#include <gtest/gtest.h>

#include "model/game_model.h"

namespace testsupport {

class ModelTest : public ::testing::Test {
 protected:
  void SetUp() override { model::resetGameModel(); }
  void TearDown() override { model::resetGameModel(); }
};

}  // namespace testsupport
