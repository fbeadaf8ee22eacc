#include "model/snapshot.h"

#include <gtest/gtest.h>

#include "model/cards.h"
#include "model/game_model.h"
#include "support/model_fixture.h"

namespace {

using namespace model;

class SnapshotTest : public testsupport::ModelTest {
 protected:
  // A table with holes and mixed face flags on every kind of pile.
  void dealFixture() {
    TPileLists& piles = PileLists();
    piles.stock = {"001002", "014", "003"};
    piles.foundations[0] = "027";
    piles.foundations[15] = "040041";
    piles.tableau[0] = "005000007";
    piles.tableau[39] = "209100";
    piles.reserves[15] = "000000052";
    fnSetFaceFlag(1, "0");
    fnSetFaceFlag(2, "0");
    fnSetFaceFlag(41, "0");
    fnSetFaceFlag(100, "0");
  }
  std::vector<std::string> tableTexts() const {
    std::vector<std::string> texts;
    for (int g = 0; g < 4; ++g)
      for (const std::string& pile : PileLists().group(g)) texts.push_back(pile);
    return texts;
  }
};

TEST_F(SnapshotTest, WritesSeventyFiveLinesInPileOrder) {
  dealFixture();
  StringList lines{"stale"};
  fnSnapshotPiles(lines);
  ASSERT_EQ(lines.size(), 75u);
  EXPECT_EQ(lines[0], "00100020");
  EXPECT_EQ(lines[1], "0141");
  EXPECT_EQ(lines[2], "0031");
  EXPECT_EQ(lines[3], "0271");
  EXPECT_EQ(lines[18], "04010410");
  EXPECT_EQ(lines[19], "005100000071");
  EXPECT_EQ(lines[58], "20911000");
  EXPECT_EQ(lines[74], "000000000521");
  EXPECT_EQ(lines[4], "");
  EXPECT_EQ(lines[59], "");
}

TEST_F(SnapshotTest, RoundTripGivesTheSameTableAndFlags) {
  dealFixture();
  StringList lines;
  fnSnapshotPiles(lines);
  const auto texts = tableTexts();
  const StringList records = CardRecordList();

  resetGameModel();
  fnSetFaceFlag(5, "0");  // flags of cards on the table are all restored
  ASSERT_TRUE(fnRestoreSnapshot(lines));
  EXPECT_EQ(tableTexts(), texts);
  EXPECT_EQ(CardRecordList(), records);
}

TEST_F(SnapshotTest, RestoringSingleLines) {
  StringList& tableau = PileLists().tableau;
  fnSetFaceFlag(7, "0");
  EXPECT_TRUE(fnRestorePileLine(tableau, 2, "005100000071"));
  EXPECT_EQ(tableau[2], "005000007");
  EXPECT_FALSE(fnIsFaceDown(5) || fnIsFaceDown(7));

  EXPECT_TRUE(fnRestorePileLine(tableau, 2, "0050007"));  // a trailing partial group is ignored
  EXPECT_EQ(tableau[2], "005");
  EXPECT_TRUE(fnIsFaceDown(5));

  EXPECT_TRUE(fnRestorePileLine(tableau, 2, ""));
  EXPECT_EQ(tableau[2], "");
}

TEST_F(SnapshotTest, MalformedLinesAreRefusedAndChangeNothing) {
  StringList& tableau = PileLists().tableau;
  tableau[0] = "001";
  const StringList records = CardRecordList();
  for (const char* bad : {"2131", "0011213" "1", "00a1", "0012", " 011", "-011", "0011999" "1"}) {
    EXPECT_FALSE(fnRestorePileLine(tableau, 0, bad)) << bad;
    EXPECT_EQ(tableau[0], "001") << bad;
  }
  EXPECT_FALSE(fnRestorePileLine(tableau, 40, "0011"));
  EXPECT_FALSE(fnRestorePileLine(tableau, -1, "0011"));
  EXPECT_EQ(CardRecordList(), records);

  // A whole table with one bad line is not restored at all.
  StringList lines;
  fnSnapshotPiles(lines);
  lines[0] = "0020";
  lines[74] = "9990";
  EXPECT_FALSE(fnRestoreSnapshot(lines));
  EXPECT_EQ(PileLists().stock[0], "");
  EXPECT_FALSE(fnIsFaceDown(2));
  lines.pop_back();
  EXPECT_FALSE(fnRestoreSnapshot(lines));
}

}  // namespace
