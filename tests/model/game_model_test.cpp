#include "model/game_model.h"

#include <gtest/gtest.h>

#include "model/cards.h"
#include "platform/core/random.h"
#include "support/model_fixture.h"

namespace {

using namespace model;
using GameModelTest = testsupport::ModelTest;

TEST_F(GameModelTest, FreshModelIsZeroWithEmptyPileLines) {
  MainGame().slot(Slot::ScrollOffset) = 9;
  PileLists().tableau[0] = "001";
  MainGame().GameCatalogue.push_back("line");
  GameFlags()[Flag::GameWon] = 1;
  resetGameModel();
  for (int16_t s : MainGame().Slots) EXPECT_EQ(s, 0);
  for (int16_t r : RuleTable()) EXPECT_EQ(r, 0);
  EXPECT_TRUE(MainGame().GameCatalogue.empty());
  EXPECT_EQ(fnGetFlag(Flag::GameWon), 0);
  EXPECT_EQ(PileLists().stock, StringList(3));
  EXPECT_EQ(PileLists().foundations, StringList(16));
  EXPECT_EQ(PileLists().tableau, StringList(40));
  EXPECT_EQ(PileLists().reserves, StringList(16));
  EXPECT_EQ(CardRecordList().size(), 212u);
  EXPECT_GE(GameIntegers().size(), 8u);
  EXPECT_EQ(fnGetSetting(1, 20), "Cfg.dat");
}

TEST_F(GameModelTest, PositionAccessorsSubtractTheScroll) {
  TMainGame& game = MainGame();
  game.SetFoundationX(0, 30);
  game.SetFoundationY(0, 100);
  game.SetReserveX(15, 500);
  game.SetReserveY(15, 220);
  game.SetStockX(2, 12);
  game.SetStockY(2, 14);
  game.SetFoundationY(1, -10001);
  game.slot(Slot::ScrollOffset) = 40;
  EXPECT_EQ(game.GetFoundationX(0), 30);
  EXPECT_EQ(game.GetFoundationY(0), 60);
  EXPECT_EQ(game.GetReserveX(15), 500);
  EXPECT_EQ(game.GetReserveY(15), 180);
  EXPECT_EQ(game.GetStockX(2), 12);
  EXPECT_EQ(game.GetStockY(2), -26);
  EXPECT_EQ(game.Slots[0], 30);
  EXPECT_EQ(game.Slots[17], 100);
  EXPECT_EQ(game.Slots[49], 500);
  EXPECT_EQ(game.Slots[66], 220);
  EXPECT_EQ(game.Slots[70], 12);
  EXPECT_EQ(game.Slots[74], 14);
  // A hidden pile stays hidden however far the table scrolls; the subtraction is done in 32 bits.
  game.SetFoundationY(2, -32768);
  for (int offset : {40, 5000, 32767, -9}) {
    game.slot(Slot::ScrollOffset) = static_cast<int16_t>(offset);
    if (offset >= 0) {
      EXPECT_LT(game.GetFoundationY(1), -9999) << offset;
    }
    EXPECT_EQ(game.GetFoundationY(2), -32768 - offset);
  }
}

TEST_F(GameModelTest, TopCardOfNamedPiles) {
  RuleTable()[383] = 3;
  TPileLists& piles = PileLists();
  piles.stock = {"001002", "003", "004"};
  piles.foundations[15] = "005";
  piles.tableau[2] = "006007";
  piles.tableau[4] = "020";  // beyond the piles in play, yet named
  piles.reserves[8] = "008000";
  const std::pair<const char*, int> names[] = {
      {"Mazzo", 2},   {"Mazzo_Vis", 3}, {"Mazzo_Waste", 0}, {"Dest16", 5},  {"Fila3", 7},
      {"Fila03", 7},  {"Fila1", 0},     {"Appogg9", 0},     {"Appogg09", 0}, {"Fila5", 20},
      {"fila3", 0},   {"Fila41", 0},    {"Fila00", 0},      {"Dest17", 0},  {"Appogg17", 0},
      {"Fila", 0},    {"Mazzo1", 0},    {"", 0},
  };
  for (const auto& [name, card] : names) EXPECT_EQ(MainGame().TopCardOf(name), card) << name;

  EXPECT_TRUE(MainGame().IsTableauTop(7));
  EXPECT_FALSE(MainGame().IsTableauTop(6));
  EXPECT_FALSE(MainGame().IsTableauTop(20));
  EXPECT_FALSE(MainGame().IsTableauTop(0));
}

TEST_F(GameModelTest, FlagsIntegersAndClockValues) {
  fnSetFlag(Flag::InterruptibleRuns, 1);
  fnSetGameInteger(Integer::FontDecision, 11);
  fnSetPictureLibrary(77);
  fnSetClockValue(ClockValue::PauseStart, 37622.5);
  EXPECT_EQ(fnGetFlag(6), 1);
  EXPECT_EQ(fnGetGameInteger(7), 11);
  EXPECT_EQ(fnPictureLibrary(), 77);
  EXPECT_EQ(fnGetGameInteger(5), 77);
  EXPECT_DOUBLE_EQ(fnGetClockValue(2), 37622.5);
  for (int bad : {-1, 12, 100}) {
    fnSetFlag(bad, 1);
    fnSetGameInteger(bad, 1);
    fnSetClockValue(bad, 1.0);
    EXPECT_EQ(fnGetFlag(bad), 0);
    EXPECT_EQ(fnGetGameInteger(bad), 0);
  }
  // Date-times count days from 1899-12-30; the date is kept, so spans across midnight are right.
  const QDateTime evening(QDate(2003, 1, 1), QTime(23, 30));
  EXPECT_DOUBLE_EQ(fnDateTimeToDays(QDateTime(QDate(1899, 12, 31), QTime(6, 0))), 1.25);
  EXPECT_DOUBLE_EQ(fnDateTimeToDays(QDateTime(QDate(2003, 1, 1), QTime(12, 0))), 37622.5);
  EXPECT_EQ(fnDaysToDateTime(fnDateTimeToDays(evening)), evening);
  const double span = fnDateTimeToDays(evening.addSecs(3600)) - fnDateTimeToDays(evening);
  EXPECT_NEAR(span * 86400, 3600, 1e-3);
}

TEST_F(GameModelTest, IrregularRowsStayWithinTheirBounds) {
  for (uint64_t seed = 1; seed <= 1000; ++seed) {
    platform::seedRandom(seed);
    fnMakeIrregularPiles();
    for (int row = 1; row <= 7; ++row) {
      EXPECT_EQ(fnGetIrregularOffset(row, 0, 99), 0);
      int sum = 0;
      for (int i = 1; i <= 12; ++i) {
        const int entry = fnGetIrregularOffset(row, i, 99);
        ASSERT_GE(entry, -1) << seed;
        ASSERT_LE(entry, 2) << seed;
        sum += entry;
        ASSERT_GE(sum, -2) << seed;
        ASSERT_LE(sum, 2) << seed;
      }
      EXPECT_EQ(fnGetIrregularOffset(row, 13, 99), 0);
    }
  }
  fnSetIrregularOffset(3, 4, 7);
  EXPECT_EQ(fnGetIrregularOffset(3, 4, 0), 7);
  const TIrregularPilesTable before = IrregularPilesTable();
  for (int row : {0, 8, -1}) fnSetIrregularOffset(row, 1, 5);
  fnSetIrregularOffset(1, 14, 5);
  fnSetIrregularOffset(1, -1, 5);
  EXPECT_EQ(IrregularPilesTable(), before);
  EXPECT_EQ(fnGetIrregularOffset(8, 1, 42), 42);
  EXPECT_EQ(fnGetIrregularOffset(0, 1, 42), 42);
  EXPECT_EQ(fnGetIrregularOffset(1, 14, 42), 42);
}

TEST_F(GameModelTest, ResetTwoClickMoveByFamily) {
  for (const auto& [family, cleared] : {std::pair{2, true}, std::pair{12, true}, std::pair{15, true},
                                        std::pair{13, false}, std::pair{0, false}, std::pair{1, false}}) {
    RuleTable()[Rule::SpecialGameCode] = static_cast<int16_t>(family);
    MainGame().slot(Slot::TwoClickActive) = 1;
    fnResetTwoClickMove();
    EXPECT_EQ(MainGame().slot(Slot::TwoClickActive), cleared ? 0 : 1) << family;
  }
}

}  // namespace
