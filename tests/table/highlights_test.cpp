#include "table/highlights.h"

#include <gtest/gtest.h>

#include <string>

#include "drawing_fixture.h"
#include "model/data_folder.h"
#include "platform/core/profile_file.h"
#include "table/card_corners.h"
#include "table/hit_testing.h"
#include "table/pile_geometry.h"

namespace {

using namespace table;
using HighlightsTest = testsupport::DrawingTest;

TEST(HighlightColourTest, PaletteInRgb) {
  struct Case {
    int index;
    QRgb rgb;
  } cases[] = {{0, 0x000000}, {1, 0x0000FF}, {2, 0x00FFFF}, {4, 0xFFB9DC}, {7, 0x0000A0},
               {11, 0x800040}, {14, 0xC0C0C0}, {15, 0x123456}, {-1, 0x123456}};
  for (const Case& c : cases) EXPECT_EQ(fnHighlightColour(c.index, qRgb(0x12, 0x34, 0x56)) & 0xFFFFFF, c.rgb) << c.index;
}

// Style 0 leaves the canvas alone; a solid highlight fills the rectangle inset by one pixel at the
// top and left; a hatch leaves the card's corner points alone.
TEST_F(HighlightsTest, Styles) {
  const QImage before = TableBitmap().image();
  fnDrawHighlight(100, 400, 71, 96, TableBitmap(), HighlightStyle::None, 1, false);
  EXPECT_EQ(TableBitmap().image(), before);

  fnDrawHighlight(100, 400, 71, 96, TableBitmap(), HighlightStyle::Solid, 1, false);
  const QRgb blue = 0x0000FF;
  EXPECT_EQ(at(TableBitmap(), 101, 401), blue);
  EXPECT_EQ(at(TableBitmap(), 170, 495), blue);
  EXPECT_NE(at(TableBitmap(), 100, 400), blue);
  EXPECT_NE(at(TableBitmap(), 171, 496), blue);

  fnDrawHighlight(300, 400, 71, 96, TableBitmap(), HighlightStyle::Hatch, 3, false);
  int green = 0;
  for (int y = 401; y < 495; ++y)
    for (int x = 301; x < 370; ++x) green += at(TableBitmap(), x, y) == 0x00FF00;
  EXPECT_GT(green, 71 * 96 / 4);
  EXPECT_LT(green, 71 * 96 * 3 / 4);
  EXPECT_EQ(at(TableBitmap(), 301, 401), at(BackgroundBitmap(), 301, 401));  // a transparent corner

  // On a scrolled TableBitmap the highlight lies lower by the scroll position.
  model::MainGame().slot(model::Slot::ScrollOffset) = 40;
  fnDrawHighlight(500, 300, 71, 96, TableBitmap(), HighlightStyle::Solid, 1, true);
  EXPECT_EQ(TableBitmap().image().pixel(500, 340) & 0xFFFFFF, blue);
}

// A foundation that holds its target of cards is marked on both surfaces; one short of it is not.
TEST_F(HighlightsTest, FullFoundations) {
  auto preferences = model::PreferencesFile();
  preferences.writeInteger("Preference", "HighLights_Foundations_Mark", 2);
  preferences.writeInteger("Preference", "HighLights_Foundations_Color", 5);
  setRule(34, 13);
  for (int j = 0; j < 4; ++j) setRule(119 + j, -1);
  setRule(120, 12);
  std::string thirteen;
  for (int rank = 1; rank <= 13; ++rank) thirteen += model::fnCardText(rank);
  model::PileLists().foundations[0] = thirteen;
  model::PileLists().foundations[1] = thirteen.substr(0, 36);  // 12 cards, its own target
  model::PileLists().foundations[2] = thirteen.substr(0, 36);  // 12 cards of 13
  fnHighlightFullFoundations(-1);
  const QRgb red = fnHighlightColour(5, 0) & 0xFFFFFF;
  for (int j : {0, 1, 2}) {
    const std::string name = pileName(Group::Foundation, j);
    const int x = fnPileCardX(name, j, 0, false) + 20, y = fnPileCardY(name, j, 0, false) + 20;
    EXPECT_EQ(at(TableBitmap(), x, y) == red, j < 2) << j;
    EXPECT_EQ(at(WindowSurface(), x, y) == red, j < 2) << j;
  }
}

// Inverting a card rectangle inverts its inside and gives it background corners.
TEST_F(HighlightsTest, InvertedCardKeepsBackgroundCorners) {
  TableBitmap().fillRect(QRect(200, 400, 71, 96), qRgb(10, 20, 30));
  fnInvertCardRect(TableBitmap(), true, QRect(200, 400, 71, 96));
  EXPECT_EQ(at(TableBitmap(), 230, 440), qRgb(245, 235, 225) & 0xFFFFFF);
  for (Corner c : {Corner::TopLeft, Corner::BottomRight})
    for (const QPoint& p : cornerPoints(QRect(200, 400, 71, 96), c))
      EXPECT_EQ(at(TableBitmap(), p.x(), p.y()), at(BackgroundBitmap(), p.x(), p.y()));
}

// The selection of the pairing families: drawn face up and inverted, then cleared and drawn normally.
TEST_F(HighlightsTest, SelectionDrawnInvertedAndCleared) {
  setRule(model::Rule::SpecialGameCode, 3);
  const std::string top = model::PileLists().tableau[0];  // one face-up card
  const int card = model::pileTopCard(top);
  model::PileLists().foundations[0] = top;
  int l, t, r, b;
  ASSERT_TRUE(fnCardRect(card, l, t, r, b));
  fnDrawSelectedCards(TableBitmap(), false);
  EXPECT_EQ(at(TableBitmap(), l + 30, t + 40), ~faceColour(card) & 0xFFFFFF);
  fnClearSelection();
  EXPECT_EQ(at(TableBitmap(), l + 30, t + 40), faceColour(card));
  EXPECT_EQ(at(WindowSurface(), l + 30, t + 40), faceColour(card));
  EXPECT_TRUE(model::PileLists().foundations[0].empty());

  setRule(model::Rule::SpecialGameCode, 67);
  model::PileLists().foundations[0] = top;
  fnDrawSelectedCards(TableBitmap(), false);
  EXPECT_EQ(at(TableBitmap(), l + 30, t + 40), ~faceColour(card) & 0xFFFFFF);
  EXPECT_EQ(at(WindowSurface(), l + 30, t + 40), ~faceColour(card) & 0xFFFFFF);
}

}  // namespace
