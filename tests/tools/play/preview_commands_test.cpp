#include "tools/play/preview_commands.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/driver.h"
#include "support/staged_games_fixture.h"
#include "table/table_host.h"

namespace tools::play {
namespace {

// The chooser's preview of a catalogue game: its own deal, drawn as its table draws it.
class PreviewOfDealtTableTest : public testsupport::StagedPlayTest {
 protected:
  std::vector<PreviewPlace> previewOf(int id) {
    table::ScreenFillingHost window(1024, 768);
    table::ScopedTableHost windowScope(window);
    EXPECT_TRUE(engine::startHeadlessGame(id, "0000000000001")) << id;
    return previewOfDealtTable();
  }
};

TEST_F(PreviewOfDealtTableTest, TheSpidersShowTheSuitsTheirTablesDraw) {
  struct Case {
    int id;
    std::set<int> suits;  // 0 hearts, 1 diamonds, 2 clubs, 3 spades
  };
  for (const Case& c : {Case{18, {3}}, Case{19, {0, 3}}, Case{20, {0, 1, 2, 3}}}) {
    std::set<int> suits;
    for (const PreviewPlace& p : previewOf(c.id))
      if (p.picture >= 1 && p.picture <= 52) suits.insert((p.picture - 1) / 13);
    EXPECT_EQ(suits, c.suits) << "game " << c.id;
  }
}

TEST_F(PreviewOfDealtTableTest, EveryCardOfAWideTableLiesInsideThePreview) {
  // Eighty Thieves: ten tableau piles and a row of eight foundations over them.
  const std::vector<PreviewPlace> places = previewOf(123);
  ASSERT_FALSE(places.empty());
  std::set<int> columns;
  for (const PreviewPlace& p : places) {
    EXPECT_GE(p.x, 0);
    EXPECT_LE(p.x + 25 + 3, kPreviewWidth) << "a card cut at the right edge";
    EXPECT_LE(p.y + 32 + 8, kPreviewHeight) << "a card cut at the bottom";
    columns.insert(p.x);
  }
  EXPECT_GE(columns.size(), 10u);
}

}  // namespace
}  // namespace tools::play
