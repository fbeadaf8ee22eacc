// The labels of the joker foundations and of the direction family, and the note box of the pile
// labels: each drawn on a dealt fixture table and read back by pixels, on the window and on the
// TableBitmap alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <string>
#include <vector>

#include "drawing_fixture.h"
#include "model/cards.h"
#include "platform/core/colour.h"
#include "table/direction_labels.h"
#include "table/joker_labels.h"
#include "table/labels.h"
#include "table/note_box.h"
#include "table/pile_geometry.h"

namespace {

using table::Surface;
using testsupport::DrawingTest;

constexpr QRgb kWhite = 0xFFFFFF;
constexpr QRgb kBlack = 0x000000;
constexpr int kJoker = 209;

class OverlayLabelsTest : public DrawingTest {
 protected:
  OverlayLabelsTest() {
    table::setLabelDpiForTesting(96);
    // The window shows the bare table; the foundations lie low enough for labels above them.
    table::WindowSurface().assign(table::BackgroundBitmap().image());
    for (int i = 0; i < 4; ++i) {
      model::MainGame().SetFoundationY(i, model::MainGame().GetFoundationY(i) + 60);
      model::MainGame().slot(model::Slot::FoundationYScrolledCopy + i) += 60;
    }
    model::MainGame().slot(model::Slot::JokerLabelCache) = -1;
  }
  ~OverlayLabelsTest() override { table::setLabelDpiForTesting(0); }

  static int line() { return table::fnLabelLineHeight(); }
  static std::vector<const Surface*> surfaces() { return {&table::WindowSurface(), &table::TableBitmap()}; }
  static bool isBackground(const Surface& s, int x, int y) { return at(s, x, y) == at(table::BackgroundBitmap(), x, y); }
  // A label box at (x, y) on both surfaces: white, with its shadow up the right edge.
  static void expectBox(int x, int y, int width) {
    for (const Surface* s : surfaces()) {
      EXPECT_EQ(at(*s, x, y), kWhite) << x << "," << y;
      EXPECT_EQ(at(*s, x + width - 1, y + line() / 2), kBlack) << x << "," << y;
      EXPECT_NE(at(*s, x + width, y + line() / 2), kWhite) << "the box ends at its width";
    }
  }
  static void expectErased(int x, int y, int width) {
    for (const Surface* s : surfaces())
      for (int xx = x; xx < x + width; ++xx) ASSERT_TRUE(isBackground(*s, xx, y + line() / 2)) << xx;
  }
  static int jokerWidth() { return table::fnJokerLabelWidth(); }
  // Over the foundation's base, where its thickness starts.
  static int jokerLabelX(int f) {
    return model::MainGame().slot(model::Slot::FoundationXCopy + f) + table::CardWidth() / 2 - jokerWidth() / 2;
  }
  static int jokerLabelY() { return model::MainGame().slot(model::Slot::FoundationYScrolledCopy) - 20; }
  static void setFoundation(int f, const std::vector<int>& cards) {
    std::string text;
    for (const int card : cards) text += model::fnCardText(card);
    model::PileLists().foundations[static_cast<size_t>(f)] = text;
  }
  // Dark text pixels; the red suit picture is no text.
  static bool isText(QRgb p) { return qGray(p) < 100 && qRed(p) < 100; }
  static int ink(const Surface& s, int x, int y, int width) {
    int n = 0;
    for (int yy = y + 1; yy < y + line() - 2; ++yy)
      for (int xx = x + 1; xx < x + width - 2; ++xx) n += isText(at(s, xx, yy)) ? 1 : 0;
    return n;
  }
  // The text lies whole inside its box: nothing drawn beyond the box, nothing dark touching its shadow.
  static void expectTextInside(int x, int y, int width) {
    for (const Surface* s : surfaces())
      for (int yy = y + 1; yy < y + line() - 1; ++yy) {
        EXPECT_EQ(at(*s, x + width - 2, yy), kWhite) << "the text runs into the shadow at row " << yy;
        for (int xx = x + width; xx < x + width + 12; ++xx) ASSERT_TRUE(isBackground(*s, xx, yy)) << xx << "," << yy;
      }
  }
};

TEST_F(OverlayLabelsTest, TheNoteBoxIsFramedAndCastsADottedShadow) {
  const int left = 300, top = 400, right = 360, bottom = 436;
  table::fnDrawNoteBox(left, top, right, bottom);
  const QRgb tip = platform::fromTColor(platform::systemColour(24)).rgb() & 0xFFFFFF;
  for (const Surface* s : surfaces()) {
    EXPECT_EQ(at(*s, left, top), kBlack);
    EXPECT_EQ(at(*s, right - 1, bottom - 1), kBlack);
    EXPECT_EQ(at(*s, left + 10, top + 10), tip);
    // Band one under the box at even x, band two one lower at odd x, band three at even x again.
    EXPECT_EQ(at(*s, left + 8, bottom), qRgb(142, 142, 142) & 0xFFFFFF);
    EXPECT_TRUE(isBackground(*s, left + 9, bottom));
    EXPECT_EQ(at(*s, left + 9, bottom + 1), qRgb(171, 171, 171) & 0xFFFFFF);
    EXPECT_EQ(at(*s, left + 8, bottom + 2), qRgb(212, 212, 212) & 0xFFFFFF);
    EXPECT_EQ(at(*s, right + 1, top + 9), qRgb(171, 171, 171) & 0xFFFFFF);
    EXPECT_TRUE(isBackground(*s, left + 6, bottom)) << "the shadow starts seven pixels in";
    EXPECT_TRUE(isBackground(*s, right, top + 4)) << "and six pixels down";
  }
}

TEST_F(OverlayLabelsTest, AJokerIsLabelledWithTheCardItStandsFor) {
  const int h3 = 3, h4 = 4, c13 = 39, c1 = 27, s5 = 44;
  struct Case {
    const char* what;
    std::vector<std::vector<int>> foundations;
    int labelled;  // the foundation that shows a label, -1 none
  };
  const Case cases[] = {
      {"on a 3 it is the 4", {{1, 2, h3, kJoker}}, 0},
      {"under a 4 it is the 3", {{}, {kJoker, h4}}, 1},
      {"alone it stands for nothing yet", {{}, {}, {kJoker}}, -1},
      {"on the King of a short foundation it is the Ace", {{}, {}, {c13, kJoker}}, 2},
      {"under an Ace it stands for nothing", {{}, {}, {}, {kJoker, c1}}, -1},
      {"no joker, no label", {{s5}}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int f = 0; f < 4; ++f) setFoundation(f, f < int(c.foundations.size()) ? c.foundations[size_t(f)] : std::vector<int>{});
    table::fnDrawJokerLabels();
    for (int f = 0; f < 4; ++f) {
      if (f == c.labelled) {
        expectBox(jokerLabelX(f), jokerLabelY(), jokerWidth());
        EXPECT_GT(ink(table::WindowSurface(), jokerLabelX(f), jokerLabelY(), 46), 10);
      } else {
        expectErased(jokerLabelX(f), jokerLabelY(), jokerWidth());
      }
    }
  }
}

TEST_F(OverlayLabelsTest, TheJokerLabelIsDrawnAgainOnlyWhenTheJokerMoved) {
  setFoundation(0, {1, 2, kJoker});
  table::fnDrawJokerLabels();
  const int key = model::MainGame().slot(model::Slot::JokerLabelCache);
  EXPECT_NE(key, -1);
  // Painted over, the label stays painted over while the joker lies where it lay...
  const QRect label(jokerLabelX(0), jokerLabelY(), jokerWidth(), line());
  table::fnEraseLabel(label);
  table::fnDrawJokerLabels();
  expectErased(label.x(), label.y(), label.width());
  // ...and comes back once the cache is reset, as the table redraw does.
  model::MainGame().slot(model::Slot::JokerLabelCache) = -1;
  table::fnDrawJokerLabels();
  expectBox(label.x(), label.y(), label.width());
  // At 120 pixels per inch the word is shortened to "J": less ink.
  const int wide = ink(table::WindowSurface(), label.x(), label.y(), label.width());
  table::setLabelDpiForTesting(120);
  table::fnEraseLabel(QRect(label.x(), label.y(), label.width(), 17));
  table::fnDrawJokerLabel(0, label.y(), 0, key, 3);
  EXPECT_LT(ink(table::WindowSurface(), jokerLabelX(0), label.y(), jokerWidth()), wide);
}

// A foundation grown thicker shows its top a pixel up and left; the label drawn for the joker's
// next card covers the last one whole, as a redraw of the table shows it.
TEST_F(OverlayLabelsTest, TheJokerLabelKeepsItsPlaceAsTheFoundationGrowsThicker) {
  model::TMainGame& game = model::MainGame();
  setFoundation(0, {1, 2, kJoker});
  table::fnDrawJokerLabels();
  game.SetFoundationX(0, game.GetFoundationX(0) - 1);
  game.SetFoundationY(0, game.GetFoundationY(0) - 1);
  setFoundation(0, {1, 2, 3, kJoker});
  table::fnDrawJokerLabels();
  const QRect around(jokerLabelX(0) - 4, jokerLabelY() - 4, jokerWidth() + 8, line() + 8);
  const QImage drawnAgain = table::WindowSurface().image().copy(around);

  table::fnEraseLabel(around);
  game.slot(model::Slot::JokerLabelCache) = -1;
  table::fnDrawJokerLabels();
  for (const Surface* s : surfaces()) EXPECT_EQ(s->image().copy(around), drawnAgain);
}

TEST_F(OverlayLabelsTest, TheJokerLabelShowsTheRankBesideTheSuitPicture) {
  const int h9 = 9, h12 = 12;
  const struct {
    std::vector<int> foundation;
    const char* shows;
  } cases[] = {{{1, 2, kJoker}, "Joker = 3"}, {{1, 2, 3, 4, 5, 6, 7, 8, h9, kJoker}, "Joker=10"}, {{kJoker, h12}, "Joker = J"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shows);
    model::MainGame().slot(model::Slot::JokerLabelCache) = -1;
    setFoundation(0, c.foundation);
    table::fnDrawJokerLabels();
    const int x = jokerLabelX(0), y = jokerLabelY(), width = jokerWidth();
    expectBox(x, y, width);
    expectTextInside(x, y, width);
    // The black text ends before the red heart begins.
    int lastBlack = -1, firstRed = INT_MAX;
    const Surface& s = table::WindowSurface();
    for (int yy = y + 1; yy < y + line() - 1; ++yy)
      for (int xx = x + 1; xx < x + width - 2; ++xx) {
        const QRgb p = at(s, xx, yy);
        if (isText(p)) lastBlack = std::max(lastBlack, xx);
        if (qRed(p) > 150 && qGreen(p) < 100 && qBlue(p) < 100) firstRed = std::min(firstRed, xx);
      }
    EXPECT_GE(lastBlack, x + table::fnLabelTextWidth("Joker = ") - 2) << "the rank is drawn";
    ASSERT_NE(firstRed, INT_MAX) << "the suit picture is drawn";
    EXPECT_LT(lastBlack, firstRed) << "the suit picture lies over the rank";
    EXPECT_GE(firstRed, x + table::fnLabelTextWidth(c.shows)) << "the suit picture stands beside the whole text";
  }
}

TEST_F(OverlayLabelsTest, DirectionLabelsStandOverTheAscendingPilesOnly) {
  setRule(model::Rule::TableauCount, 10);
  for (int t = 7; t < 10; ++t) {
    model::TableauX()[size_t(t)] = static_cast<int16_t>(model::TableauX()[6] + (t - 6) * 90);
    model::TableauY()[size_t(t)] = model::TableauY()[6];
  }
  auto labelX = [](int t, int width) { return table::pileWindowX(table::Group::Tableau, t) + (table::CardWidth() - width) / 2; };
  auto labelY = [](int t) { return table::pileWindowY(table::Group::Tableau, t) - 19; };
  std::array<bool, table::kDirectionPiles> ascending{};
  ascending[0] = ascending[5] = true;  // piles 3 and 8
  table::fnDrawDirectionLabels(ascending);
  const int width = table::fnDirectionLabel().width;
  expectBox(labelX(2, width), labelY(2), width);
  expectBox(labelX(7, width), labelY(7), width);
  expectTextInside(labelX(7, width), labelY(7), width);
  EXPECT_LE(width, table::CardWidth()) << "the label stands over its pile";
  EXPECT_GT(ink(table::WindowSurface(), labelX(2, width), labelY(2), width), 10);
  expectErased(labelX(3, width), labelY(3), width);
  // Pile 3 turned back to descending: its label goes.
  ascending[0] = false;
  table::fnDrawDirectionLabels(ascending);
  expectErased(labelX(2, width), labelY(2), width);
  expectBox(labelX(7, width), labelY(7), width);
}

}  // namespace
