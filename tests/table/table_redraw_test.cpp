#include "table/table_redraw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <string>
#include <vector>

#include "drawing_fixture.h"
#include "model/cards.h"
#include "model/game_model.h"
#include "platform/core/resource_library.h"
#include "table/background.h"
#include "table/card_corners.h"
#include "table/card_sets.h"
#include "table/drag_image.h"
#include "table/empty_places.h"
#include "table/highlights.h"
#include "model/table_geometry.h"
#include "table/fan_steps.h"
#include "table/pile_drawing.h"
#include "table/pile_geometry.h"
#include "table/pile_repaint.h"
#include "table/table_overlays.h"

namespace {

using namespace table;
using testsupport::DrawingTest;
using TableRedrawTest = DrawingTest;

// True when every pixel of the rectangle on the surface equals the picture's pixel at the same
// offset from the card's top-left corner (a flat colour when no picture is given), corner points
// of the card at (cardX, cardY) aside.
::testing::AssertionResult showsPicture(const Surface& s, const QRect& r, QPoint card, const QImage& picture,
                                        QRgb colour = 0) {
  std::vector<QPoint> corners;
  for (Corner c : {Corner::TopLeft, Corner::TopRight, Corner::BottomLeft, Corner::BottomRight})
    for (const QPoint& p : cornerPoints(QRect(card.x(), card.y(), CardWidth(), CardHeight()), c)) corners.push_back(p);
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      if (std::find(corners.begin(), corners.end(), QPoint(x, y)) != corners.end()) continue;
      const QRgb p = s.pixel(x, y).value_or(0xDEADBEEF) & 0xFFFFFF;
      const QRgb expected = (picture.isNull() ? colour : picture.pixel(x - card.x(), y - card.y())) & 0xFFFFFF;
      if (p != expected)
        return ::testing::AssertionFailure() << "pixel " << x << "," << y << " is " << std::hex << p << ", not "
                                             << expected;
    }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult solidAwayFromCorners(const Surface& s, const QRect& r, QRgb colour) {
  return showsPicture(s, r, r.topLeft(), QImage(), colour);
}

// Every tableau card shows where the pile geometry puts it: a covered card its visible band, the
// top card its whole face; the stock shows a back and the empty waste and foundations their
// pictures. Then the window shows the TableBitmap.
TEST_F(TableRedrawTest, PlainRedrawDrawsEveryCardWhereTheGeometrySays) {
  fnRedrawTable(TableBitmap(), false);
  savePicture(TableBitmap().image(), "table_plain_redraw");
  const int W = CardWidth(), H = CardHeight();
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    const std::string& text = model::PileLists().tableau[size_t(i)];
    const int n = model::pileGroupCount(text);
    ASSERT_EQ(n, i + 1);
    const std::string name = pileName(Group::Tableau, i);
    for (int g = 0; g < n; ++g) {
      const int card = model::pileCardAt(text, g);
      const int x = fnPileCardX(name, i, n - g, true), y = fnPileCardY(name, i, n - g, true);
      const int visible = g == n - 1 ? H : fnPileCardY(name, i, n - g - 1, true) - y;
      const QRect band(x, y, W, visible);
      if (model::fnIsFaceDown(card))
        EXPECT_TRUE(showsPicture(TableBitmap(), band, {x, y}, CardBackImage().image())) << "card " << g;
      else
        EXPECT_TRUE(solidAwayFromCorners(TableBitmap(), band, faceColour(card))) << "card " << g;
    }
    // The bottom card has the background in its corners.
    const int y0 = fnPileCardY(name, i, n, true), x0 = fnPileCardX(name, i, n, true);
    EXPECT_EQ(at(TableBitmap(), x0, y0), at(BackgroundBitmap(), x0, y0));
  }
  const model::TMainGame& game = model::MainGame();
  const QPoint stock(game.GetStockX(0), game.GetStockY(0));
  EXPECT_TRUE(showsPicture(TableBitmap(), QRect(stock, QSize(W, H)), stock, CardBackImage().image()));
  // The empty waste shows its outline; a foundation that starts with an ace the ace picture.
  EXPECT_TRUE(solidAwayFromCorners(TableBitmap(), QRect(game.GetStockX(1) + 1, game.GetStockY(1) + 1, W - 2, H - 2),
                                   placeColour(23)));
  for (int j = 0; j < 4; ++j)
    EXPECT_TRUE(solidAwayFromCorners(
        TableBitmap(), QRect(game.GetFoundationX(j) + 1, game.GetFoundationY(j) + 1, W - 2, H - 2), placeColour(10)));

  fnShowTableBitmap();
  const QImage window = WindowSurface().image();
  EXPECT_EQ(window, TableBitmap().image().copy(0, 0, window.width(), window.height()));
  EXPECT_EQ(model::MainGame().slot(model::Slot::TableShown), 1);
}

}  // namespace

namespace {

// The deal as the player sees it ends with the very table a plain redraw draws, and the "Shuffle"
// sound loops while the cards fly.
TEST_F(TableRedrawTest, AnimatedDealEndsWithThePlainTable) {
  fnRedrawTable(TableBitmap(), false);
  const QImage plain = TableBitmap().image();
  paintBackground();
  const int64_t before = clock.microseconds();
  fnRedrawTable(TableBitmap(), true);
  savePicture(TableBitmap().image(), "table_after_animated_deal");
  EXPECT_EQ(TableBitmap().image(), plain);
  // 28 cards, each flown in several steps of the fast pace (5 ms) after a lift of 5 ms.
  EXPECT_GT(clock.microseconds() - before, (100 + 28 * 10) * 1000);
  ASSERT_EQ(sounds.entries.size(), 2u);
  EXPECT_EQ(sounds.entries[0].name, "Shuffle");
  EXPECT_EQ(sounds.entries[0].mode, platform::SoundMode::Loop);
  EXPECT_TRUE(sounds.entries[1].stop);
}

TEST_F(TableRedrawTest, WithoutAnimationNoSoundPlays) {
  fnRedrawTable(TableBitmap(), false);
  EXPECT_TRUE(sounds.entries.empty());
}

// A game that deals nothing to the table (a grid game) animates no card, yet the window must end
// up showing the stock and foundations the redraw drew.
TEST_F(TableRedrawTest, AnimatedRedrawWithNothingToDealShowsTheTable) {
  for (std::string& pile : model::PileLists().tableau) pile.clear();
  fnBlitBackground(WindowSurface());
  fnRedrawTable(TableBitmap(), true);
  const QImage window = WindowSurface().image();
  EXPECT_EQ(window, TableBitmap().image().copy(0, 0, window.width(), window.height()));
  const model::TMainGame& game = model::MainGame();
  const QPoint stock(game.GetStockX(0), game.GetStockY(0));
  EXPECT_TRUE(showsPicture(WindowSurface(), QRect(stock, QSize(CardWidth(), CardHeight())), stock,
                           CardBackImage().image()));
}

TEST_F(TableRedrawTest, NothingIsDrawnWithoutAGameInProgress) {
  model::fnSetFlag(model::Flag::GameInProgress, 0);
  const QImage before = TableBitmap().image();
  fnRedrawTable(TableBitmap(), true);
  EXPECT_EQ(TableBitmap().image(), before);
  EXPECT_TRUE(host.calls.empty());
  EXPECT_EQ(model::MainGame().slot(model::Slot::TableShown), 0);
}

// The redraw scrolls the table back to the top, asks for the scroll bar afterwards, and places the
// cribbage panels (hidden outside family 76).
TEST_F(TableRedrawTest, HostCallsAroundTheRedraw) {
  model::MainGame().slot(model::Slot::ScrollOffset) = 40;
  fnRedrawTable(TableBitmap(), false);
  EXPECT_EQ(model::MainGame().slot(model::Slot::ScrollOffset), 0);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"cribbage", "scrollToTop", "updateScrollBar"}));
  EXPECT_FALSE(host.cribbage.visible);

  struct Case {
    int stockCards;
    const char* dealsLeft;
  } cases[] = {{44, "6"}, {43, "5"}, {36, "5"}, {20, "3"}, {12, "2"}, {4, "1"}, {3, "0"}, {0, "0"}};
  setRule(model::Rule::SpecialGameCode, 76);
  for (const Case& c : cases) {
    std::string stock;
    for (int k = 0; k < c.stockCards; ++k) stock += model::fnCardText(k + 1);
    model::PileLists().stock[0] = stock;
    fnRedrawTable(TableBitmap(), false);
    EXPECT_TRUE(host.cribbage.visible);
    EXPECT_EQ(host.cribbage.dealsLeft, c.dealsLeft) << c.stockCards;
  }
  const int columnStep = model::TableauX()[1] - model::TableauX()[0];
  EXPECT_EQ(host.cribbage.dealsX, model::MainGame().slot(model::Slot::StockXCopy) + columnStep);
  EXPECT_EQ(host.cribbage.scoreGap, columnStep - CardWidth());
  EXPECT_EQ(host.cribbage.info, "Lay away two cards from the Hand to the Crib");
}

TEST_F(TableRedrawTest, DealStartPoint) {
  model::TMainGame& game = model::MainGame();
  EXPECT_EQ(fnChooseDealStart().kind, DealStart::Stock);
  // An empty stock while the waste holds cards: the waste.
  model::PileLists().stock[1] = model::PileLists().stock[0];
  model::PileLists().stock[0].clear();
  EXPECT_EQ(fnChooseDealStart().kind, DealStart::Waste);
  // A hidden stock and waste, no reserve, second waste or foundation: tableau pile 1.
  game.SetStockX(0, -10000);
  game.SetStockX(1, -10000);
  setRule(model::Rule::FoundationCount, 0);
  DealStartPoint start = fnChooseDealStart();
  EXPECT_EQ(start.kind, DealStart::Tableau);
  EXPECT_EQ(start.x, model::TableauX()[0]);
  // Families that deal from below the window, centred.
  for (int family : {46, 74, 96, 98}) {
    setRule(model::Rule::SpecialGameCode, family);
    start = fnChooseDealStart();
    EXPECT_EQ(start.kind, DealStart::Tableau);
    EXPECT_EQ(start.x, (host.clientW - CardWidth()) / 2);
    EXPECT_EQ(start.y, host.formH + 10);
  }
  setRule(model::Rule::SpecialGameCode, 0);
  setRule(model::Rule::FoundationCount, 4);
  EXPECT_EQ(fnChooseDealStart().kind, DealStart::Foundation);
  setRule(model::Rule::ReserveCount, 1);
  game.SetReserveX(0, 10);
  game.SetReserveY(0, 10);
  EXPECT_EQ(fnChooseDealStart().kind, DealStart::Reserve);
  model::PileLists().reserves[0] = "001002";
  EXPECT_EQ(fnChooseDealStart().kind, DealStart::Foundation);  // a reserve of two cards is no start
}

// An animated deal from tableau pile 1 in the row-by-row order flies no card to that pile until the
// end, where it is drawn again from the start point; the table still ends as the plain one.
TEST_F(TableRedrawTest, DealFromTheFirstTableauPile) {
  model::MainGame().SetStockX(0, -10000);
  model::MainGame().SetStockX(1, -10000);
  setRule(model::Rule::FoundationCount, 0);
  for (int j = 0; j < 4; ++j) model::MainGame().SetFoundationX(j, -10001);
  for (int order : {0, 1}) {
    SCOPED_TRACE(order);
    setRule(26, order);
    paintBackground();
    fnRedrawTable(TableBitmap(), false);
    const QImage plain = TableBitmap().image();
    paintBackground();
    fnRedrawTable(TableBitmap(), true);
    EXPECT_EQ(TableBitmap().image(), plain);
  }
}

TEST(PileDepthTest, LayersByCardCount) {
  struct Case {
    int group, cards, layers;
  } cases[] = {
      {kDepthStockGroup, 0, 0},   {kDepthStockGroup, 1, 0},    {kDepthStockGroup, 2, 1},
      {kDepthStockGroup, 3, 1},   {kDepthStockGroup, 7, 2},    {kDepthStockGroup, 20, 3},
      {kDepthStockGroup, 104, 15}, {kDepthStockGroup, 208, 15}, {kDepthFoundations, 13, 2},
      {kDepthFoundations, 2, 1},  {kDepthFoundations, 104, 2},
  };
  for (const Case& c : cases) EXPECT_EQ(pileDepthLayers(c.group, 3 * c.cards), c.layers) << c.group << " " << c.cards;
}

// The thickness moves the live position up and left of the base; drawn again without force at the
// same layer count it changes nothing.
TEST_F(TableRedrawTest, PileDepthMovesTheLivePosition) {
  model::TMainGame& game = model::MainGame();
  const int bx = game.slot(model::Slot::StockXCopy), by = game.slot(model::Slot::StockYScrolledCopy);
  fnDrawPileDepth(TableBitmap(), kDepthStockGroup, 0, 3 * 20, true, false);
  EXPECT_EQ(game.GetStockX(0), bx - 3);
  EXPECT_EQ(game.GetStockY(0), by - 3);
  TableBitmap().fillRect(QRect(0, 0, 1054, 798), qRgb(1, 2, 3));
  const QImage before = TableBitmap().image();
  fnDrawPileDepth(TableBitmap(), kDepthStockGroup, 0, 3 * 19, false, false);  // still 3 layers
  EXPECT_EQ(TableBitmap().image(), before);
  fnDrawPileDepth(TableBitmap(), kDepthStockGroup, 0, 3 * 19, true, false);  // forced: drawn
  EXPECT_NE(TableBitmap().image(), before);
  fnDrawPileDepth(TableBitmap(), kDepthStockGroup, 0, 3 * 104, false, false);
  EXPECT_EQ(game.GetStockX(0), bx - 15);
}

TEST_F(TableRedrawTest, OverlayCasesInOrder) {
  struct Case {
    int family, foundationBuild, arrangement;
    std::optional<RedrawOverlay> expected;
  } cases[] = {
      {0, 0, 0, std::nullopt},
      {9, 72, 172, RedrawOverlay::PokerSquares},
      {50, 0, 0, RedrawOverlay::NextRankLabels},
      {23, 72, 0, RedrawOverlay::Family23Counter},
      {40, 72, 0, RedrawOverlay::JokerLabels},  // the joker labels come before the later families
      {40, 0, 0, RedrawOverlay::ClockCheck},
      {68, 0, 172, RedrawOverlay::Family68Labels},
      {76, 0, 172, RedrawOverlay::NoteArrow},
      {76, 0, 0, RedrawOverlay::CribbageLabels},
      {79, 0, 0, RedrawOverlay::DirectionLabels},
      {77, 0, 0, RedrawOverlay::CribbageSquareTotals},
  };
  for (const Case& c : cases) {
    setRule(model::Rule::SpecialGameCode, c.family);
    setRule(87, c.foundationBuild);
    setRule(374, c.arrangement);
    EXPECT_EQ(fnRedrawOverlayOf(), c.expected) << c.family << " " << c.foundationBuild << " " << c.arrangement;
  }
}

TEST_F(TableRedrawTest, TheRedrawRunsTheRegisteredOverlay) {
  std::vector<std::string> ran;
  setRedrawOverlay(RedrawOverlay::ClockCheck, [&](Surface& canvas) {
    ran.push_back(&canvas == &TableBitmap() ? "clock on the table" : "clock elsewhere");
    ran.push_back(host.calls.back());
  });
  setRedrawOverlay(RedrawOverlay::JokerLabels, [&](Surface&) {
    ran.push_back("jokers " + std::to_string(model::MainGame().slot(model::Slot::JokerLabelCache)));
  });
  setRule(model::Rule::SpecialGameCode, 40);
  fnRedrawTable(TableBitmap(), false);
  setRule(87, 72);
  fnRedrawTable(TableBitmap(), false);
  setRule(87, 0);
  setRule(model::Rule::SpecialGameCode, 42);  // nothing registered: nothing runs
  fnRedrawTable(TableBitmap(), false);
  EXPECT_EQ(ran, (std::vector<std::string>{"clock on the table", "savedAppMessage", "jokers -1"}));
  setRule(model::Rule::SpecialGameCode, 74);
  host.calls.clear();
  fnRedrawTable(TableBitmap(), false);
  EXPECT_EQ(host.calls.back(), "appMessageBack");
  EXPECT_EQ(host.calls[host.calls.size() - 2], "updateScore");
}

}  // namespace

namespace {

// The dealt table drawn with the program's own picture library at two card sizes, written to
// build/test-output for a look by eye (skipped when the library is not built).
TEST_F(TableRedrawTest, DealtTableWithTheProgramsPictures) {
  const std::string library = std::string(KAVELUND_TEST_BUILD_DIR) + "/stage/SOL.RGF";
  auto opened = platform::ResourceLibrary::open(library);
  if (!opened) GTEST_SKIP() << "the program's picture library is not built";
  platform::setPictureLibrary(std::move(opened));
  for (const char* size : {"B", "M"}) {
    model::fnSetSetting(model::Setting::CardSize, 1, size);
    fnApplyCardSetSize();
    fnSetFanSteps();
    layOut();
    model::PileLists().stock[1] = model::PileLists().stock[0].substr(0, 9);
    model::PileLists().stock[0] = model::PileLists().stock[0].substr(9);
    for (int g = 0; g < 3; ++g) model::fnSetFaceFlag(model::pileCardAt(model::PileLists().stock[1], g), "1");
    model::PileLists().foundations[1] = "014";
    model::fnSetFaceFlag(14, "1");
    fnPaintBackgroundChoice(TableBitmap());
    fnRedrawTable(TableBitmap(), true);
    savePicture(TableBitmap().image().copy(0, 0, 800, 420), std::string("table_dealt_") + size);
    // Every pile's top card is drawn from the library set: not the background colour.
    const std::string name = pileName(Group::Tableau, 6);
    const int x = fnPileCardX(name, 6, 0, false), y = fnPileCardY(name, 6, 0, false);
    EXPECT_NE(at(TableBitmap(), x + CardWidth() / 2, y + CardHeight() / 2),
              at(BackgroundBitmap(), x + CardWidth() / 2, y + CardHeight() / 2));
  }
}

}  // namespace

namespace {

// A clock that notes, at every wait of a deal, where the last flown card landed.
class LandingClock final : public platform::Clock {
 public:
  uint32_t tickCount() override { return 0; }
  int64_t microseconds() override { return 0; }
  void waitWithMessages(int) override {}
  void busyWait(int ms) override {
    if (ms == 1) landings.push_back(dragState().dragRect.left);  // the wait before each flight
  }
  void processMessages() override {
    if (onMessages) onMessages();
  }
  QDateTime now() override { return QDateTime(); }
  std::vector<int> landings;
  std::function<void()> onMessages;
};

// With deal order 0 the first card of every pile is dealt before any second card; otherwise each
// pile is completed before the next begins.
TEST_F(TableRedrawTest, DealOrder) {
  for (int order : {0, 1}) {
    SCOPED_TRACE(order);
    LandingClock landing;
    platform::ScopedClock scoped(landing);
    setRule(26, order);
    paintBackground();
    fnRedrawTable(TableBitmap(), true);
    // The first wait comes before any card has landed; the last card's landing follows no wait.
    std::vector<int> x(landing.landings.begin() + 1, landing.landings.end());
    x.push_back(dragState().dragRect.left);
    ASSERT_EQ(x.size(), 28u);
    const std::vector<int> firstSeven(x.begin(), x.begin() + 7);
    const std::vector<int> piles(model::TableauX().begin(), model::TableauX().begin() + 7);
    if (order == 0) {
      EXPECT_EQ(firstSeven, piles);
    } else {
      EXPECT_TRUE(std::is_sorted(x.begin(), x.end()));
    }
  }
}

// A redraw asked for while the deal processes window events is held back and made afterwards,
// without animation; the table still ends as a plain redraw draws it.
TEST_F(TableRedrawTest, RedrawAskedForDuringTheDealIsHeldBack) {
  fnRedrawTable(TableBitmap(), false);
  const QImage plain = TableBitmap().image();
  paintBackground();
  LandingClock landing;
  platform::ScopedClock scoped(landing);
  int asked = 0;
  landing.onMessages = [&] {
    EXPECT_TRUE(fnTableRedrawRunning());
    if (asked++ < 50) fnRedrawTable(TableBitmap(), true);
  };
  fnRedrawTable(TableBitmap(), true);
  EXPECT_FALSE(fnTableRedrawRunning());
  EXPECT_GT(asked, 50);  // the held-back redraws ran (and asked again, a bounded number of times)
  EXPECT_EQ(TableBitmap().image(), plain);
  EXPECT_EQ(sounds.stops(), 1);  // one deal only
}

// While hidden cards are shown for a moment, face-down cards are drawn face up and hatched.
TEST_F(TableRedrawTest, HiddenCardsShownAndMarked) {
  model::MainGame().slot(model::Slot::ShowHiddenWait) = 1;
  fnRedrawTable(TableBitmap(), false);
  EXPECT_EQ(model::MainGame().slot(model::Slot::ShowHiddenWait), 2);
  const std::string& text = model::PileLists().tableau[6];
  const int bottom = model::pileCardAt(text, 0);
  ASSERT_TRUE(model::fnIsFaceDown(bottom));
  const int x = model::TableauX()[6], y = model::fnTableauY(6);
  // The visible band of the bottom card shows its face, hatched in palette colour 11.
  int face = 0, hatch = 0;
  for (int yy = y + 1; yy < y + 4; ++yy)
    for (int xx = x + 1; xx < x + CardWidth() - 1; ++xx) {
      face += at(TableBitmap(), xx, yy) == faceColour(bottom);
      hatch += at(TableBitmap(), xx, yy) == (fnHighlightColour(11, 0) & 0xFFFFFF);
    }
  EXPECT_GT(face, 0);
  EXPECT_GT(hatch, 0);
}

}  // namespace

namespace {

// A foundation shows its thickness: the top card lies up and left of the base by the layers, with
// a silver bottom-right corner to meet the drawn edge; back to one card, it lies on its base with
// the background in its corners.
TEST_F(TableRedrawTest, FoundationThicknessAndTop) {
  std::string hearts;
  for (int rank = 1; rank <= 13; ++rank) {
    hearts += model::fnCardText(rank);
    model::fnSetFaceFlag(rank, "1");
  }
  model::PileLists().foundations[0] = hearts;
  fnRedrawTable(TableBitmap(), false);
  const model::TMainGame& game = model::MainGame();
  const int bx = game.slot(model::Slot::FoundationXCopy), by = game.slot(model::Slot::FoundationYScrolledCopy);
  EXPECT_EQ(game.GetFoundationX(0), bx - 2);
  EXPECT_EQ(game.GetFoundationY(0), by - 2);
  const int right = bx - 2 + CardWidth() - 1, bottom = by - 2 + CardHeight() - 1;
  EXPECT_EQ(at(TableBitmap(), bx + 20, by + 20), faceColour(13));
  EXPECT_EQ(at(TableBitmap(), right, bottom), kSilverCorner & 0xFFFFFF);

  model::PileLists().foundations[0] = "001";
  fnRedrawPileTop("Dest01", 0, TableBitmap());
  EXPECT_EQ(game.GetFoundationX(0), bx);
  EXPECT_EQ(at(TableBitmap(), bx + 20, by + 20), faceColour(1));
  EXPECT_EQ(at(TableBitmap(), bx + CardWidth() - 1, by + CardHeight() - 1),
            at(BackgroundBitmap(), bx + CardWidth() - 1, by + CardHeight() - 1));
}

}  // namespace
