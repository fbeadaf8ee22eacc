#include "table/card_drawing.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "model/game_model.h"
#include "support/model_fixture.h"
#include "table/card_corners.h"
#include "table/card_metrics.h"
#include "table/card_pictures.h"

namespace {

using table::Surface;

constexpr QRgb kCardRed = qRgb(200, 0, 0);
constexpr QRgb kJokerMagenta = qRgb(255, 0, 255);
constexpr QRgb kBackBlue = qRgb(0, 0, 160);
constexpr QRgb kBelowGrey = qRgb(90, 90, 90);   // what a card covers on the window
constexpr QRgb kGreen = qRgb(0, 128, 0);        // the background
constexpr QRgb kTableBlue = qRgb(0, 0, 255);    // the TableBitmap, where it differs from the window

QImage flat(int w, int h, QRgb colour) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

QRgb rgb(std::optional<QRgb> p) { return p ? (*p & 0xFFFFFF) : 0xDEADBEEF; }

using Points = std::set<std::pair<int, int>>;

Points cornerSet(const QRect& r, std::initializer_list<table::Corner> corners) {
  Points points;
  for (table::Corner c : corners)
    for (const QPoint& p : table::cornerPoints(r, c)) points.insert({p.x(), p.y()});
  return points;
}

class CardDrawingTest : public testsupport::ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    useCardSize(71, 96);
    table::WindowSurface().resize(400, 300, kBelowGrey);
    table::TableBitmap().resize(400, 400, kBelowGrey);
    table::BackgroundBitmap().resize(400, 400, kGreen);
  }
  void TearDown() override {
    table::resetCardMetrics();
    table::resetCardPictures();
    table::setPilePlaceholderPainter(nullptr);
    for (Surface* s : {&table::WindowSurface(), &table::TableBitmap(), &table::BackgroundBitmap()}) s->clear();
    ModelTest::TearDown();
  }
  void useCardSize(int w, int h) {
    table::setCardSize(w, h);
    for (int i = 0; i < table::kCardImageCount; ++i) table::CardImage(i).assign(flat(w, h, kCardRed));
    table::JokerImage().assign(flat(w, h, kJokerMagenta));
    table::CardBackImage().assign(flat(w, h, kBackBlue));
  }
  // Every pixel of the card rectangle on the surface: corners as expected, the rest `face`.
  void expectCard(const Surface& s, const QRect& r, QRgb face, const Points& belowCorners, QRgb below,
                  const Points& backgroundCorners, QRgb background) {
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) {
        QRgb expected = face;
        if (belowCorners.count({x, y})) expected = below;
        if (backgroundCorners.count({x, y})) expected = background;
        ASSERT_EQ(rgb(s.pixel(x, y)), expected & 0xFFFFFF) << "at " << x << "," << y;
      }
  }
};

TEST_F(CardDrawingTest, NarrowCardsHaveOnePixelCornersAndWiderOnesThree) {
  struct Case {
    int width;
    size_t pointsPerCorner;
  };
  for (const Case c : {Case{49, 1}, Case{50, 3}, Case{71, 3}, Case{25, 1}}) {
    SCOPED_TRACE(c.width);
    const QRect r(10, 20, c.width, 66);
    EXPECT_EQ(table::cornerPoints(r, table::Corner::TopLeft).size(), c.pointsPerCorner);
    Surface s;
    s.resize(200, 200, kGreen);
    table::fnSetCardCorners(kCardRed, s, r);
    size_t changed = 0;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 200; ++x) changed += rgb(s.pixel(x, y)) == (kCardRed & 0xFFFFFF);
    EXPECT_EQ(changed, 4 * c.pointsPerCorner);
    EXPECT_EQ(rgb(s.pixel(10, 20)), kCardRed & 0xFFFFFF);
    EXPECT_EQ(rgb(s.pixel(10 + c.width - 1, 20 + 65)), kCardRed & 0xFFFFFF);
  }
  // The three points of a wide corner: the corner and its inward neighbours.
  EXPECT_EQ(cornerSet(QRect(0, 0, 50, 70), {table::Corner::BottomRight}), (Points{{49, 69}, {48, 69}, {49, 68}}));
}

TEST_F(CardDrawingTest, ACardTakesItsTopCornersFromWhatItCoversAndItsBottomOnesFromTheBackground) {
  for (const auto& [w, h] : {std::pair{49, 66}, std::pair{50, 70}, std::pair{71, 96}}) {
    SCOPED_TRACE(w);
    useCardSize(w, h);
    table::WindowSurface().fillRect(QRect(0, 0, 400, 300), kBelowGrey);
    const QRect r(30, 40, w, h);
    table::fnDrawCard(1, r.x(), r.y(), 5, 0, table::WindowSurface(), false);
    expectCard(table::WindowSurface(), r, kCardRed, cornerSet(r, {table::Corner::TopLeft, table::Corner::TopRight}),
               kBelowGrey, cornerSet(r, {table::Corner::BottomLeft, table::Corner::BottomRight}), kGreen);
  }
}

TEST_F(CardDrawingTest, SilverCornersMeetThePileEdgeAtTheBottomRight) {
  const QRect r(30, 40, 71, 96);
  table::fnDrawCard(5, r.x(), r.y(), 1, 0, table::WindowSurface(), true);
  const Points silver = cornerSet(r, {table::Corner::BottomRight});
  for (const auto& [x, y] : silver) EXPECT_EQ(rgb(table::WindowSurface().pixel(x, y)), table::kSilverCorner & 0xFFFFFF);
  for (const auto& [x, y] : cornerSet(r, {table::Corner::BottomLeft}))
    EXPECT_EQ(rgb(table::WindowSurface().pixel(x, y)), kGreen & 0xFFFFFF);
}

TEST_F(CardDrawingTest, JokersDrawTheJokerPicture) {
  for (int card : {209, 210, 211, 212}) {
    table::fnDrawCard(card, 100, 50, 4, 0, table::WindowSurface(), false);
    EXPECT_EQ(rgb(table::WindowSurface().pixel(130, 100)), kJokerMagenta & 0xFFFFFF) << card;
  }
  table::fnDrawCard(52, 100, 50, 4, 0, table::WindowSurface(), false);  // king of spades
  EXPECT_EQ(rgb(table::WindowSurface().pixel(130, 100)), kCardRed & 0xFFFFFF);
}

TEST_F(CardDrawingTest, CardsOnTheTableBitmapLieLowerByTheScrollPositionAndRaiseTheLowestDrawnY) {
  model::MainGame().slot(model::Slot::ScrollOffset) = 40;
  table::fnDrawCard(1, 10, 100, 5, 0, table::TableBitmap(), false);
  EXPECT_EQ(table::TableBitmap().image().pixel(40, 141) & 0xFFFFFF, kCardRed & 0xFFFFFF);
  EXPECT_EQ(table::TableBitmap().image().pixel(40, 139) & 0xFFFFFF, kBelowGrey & 0xFFFFFF);
  EXPECT_EQ(model::MainGame().slot(model::Slot::LowestDrawnY), 100 + 96 + 40);

  table::fnDrawCard(1, 10, 100, 5, 0, table::WindowSurface(), false);
  EXPECT_EQ(rgb(table::WindowSurface().pixel(40, 101)), kCardRed & 0xFFFFFF);
  // A lower card raises it; a higher one leaves it.
  table::fnDrawCardBack(10, 150, 96, table::WindowSurface(), false);
  EXPECT_EQ(model::MainGame().slot(model::Slot::LowestDrawnY), 150 + 96 + 40);
  table::fnDrawCard(1, 10, 0, 5, 0, table::WindowSurface(), false);
  EXPECT_EQ(model::MainGame().slot(model::Slot::LowestDrawnY), 150 + 96 + 40);
}

TEST_F(CardDrawingTest, HiddenPlacesDrawNothing) {
  const QImage before = table::WindowSurface().image();
  table::fnDrawCardBack(-10000, 10, 96, table::WindowSurface(), true);
  table::fnDrawCardBack(10, -10000, 96, table::WindowSurface(), true);
  table::fnDrawCardImage(table::CardImage(0), -10000, 10, table::WindowSurface());
  table::fnDrawCard(1, -10000, -10000, 4, 0, table::WindowSurface(), false);
  EXPECT_EQ(table::WindowSurface().image(), before);
  EXPECT_EQ(model::MainGame().slot(model::Slot::LowestDrawnY), 0);
}

// A hole (card 0) draws the in-pile empty place only when the rule table asks for one, and still
// counts for the lowest drawn y.
int placeholderCalls = 0;
int placeholderKind = 0;
void recordPlaceholder(int kind, int, int, int, Surface&) {
  ++placeholderCalls;
  placeholderKind = kind;
}

TEST_F(CardDrawingTest, AHoleDrawsTheInPilePlaceOnlyWhenTheRulesAskForIt) {
  placeholderCalls = 0;
  table::setPilePlaceholderPainter(&recordPlaceholder);
  const QImage before = table::WindowSurface().image();
  table::fnDrawCard(0, 10, 20, 4, 0, table::WindowSurface(), false);
  EXPECT_EQ(placeholderCalls, 0);
  EXPECT_EQ(table::WindowSurface().image(), before);
  EXPECT_EQ(model::MainGame().slot(model::Slot::LowestDrawnY), 20 + 96);
  model::RuleTable()[41] = 1;
  table::fnDrawCard(0, 10, 20, 4, 0, table::WindowSurface(), false);
  EXPECT_EQ(placeholderCalls, 1);
  EXPECT_EQ(placeholderKind, 4);
}

TEST_F(CardDrawingTest, SidewaysFannedTableauCardsTakeTheirOuterCornersFromTheTableBitmap) {
  // The window shows grey at the place, the TableBitmap blue: the right fan takes its right
  // corners from the TableBitmap, its left corners from the window; the left fan the other way.
  table::TableBitmap().fillRect(QRect(0, 0, 400, 400), kTableBlue);
  const QRect r(60, 50, 71, 96);
  const Points left = cornerSet(r, {table::Corner::TopLeft, table::Corner::BottomLeft});
  const Points right = cornerSet(r, {table::Corner::TopRight, table::Corner::BottomRight});
  struct Case {
    int fanKind;
    bool rightFan;
  };
  for (const Case c : {Case{2, true}, Case{6, true}, Case{10, false}}) {
    SCOPED_TRACE(c.fanKind);
    model::RuleTable()[3] = static_cast<int16_t>(c.fanKind);
    table::WindowSurface().fillRect(QRect(0, 0, 400, 300), kBelowGrey);
    table::fnDrawCard(14, r.x(), r.y(), 4, 0, table::WindowSurface(), true);
    for (const auto& [x, y] : right)
      EXPECT_EQ(rgb(table::WindowSurface().pixel(x, y)), (c.rightFan ? kTableBlue : kBelowGrey) & 0xFFFFFF);
    for (const auto& [x, y] : left)
      EXPECT_EQ(rgb(table::WindowSurface().pixel(x, y)), (c.rightFan ? kBelowGrey : kTableBlue) & 0xFFFFFF);
  }
  // The same pile kind in a game fanned downwards uses the usual rule (bottom from the background).
  model::RuleTable()[3] = 1;
  table::fnDrawCard(14, r.x(), r.y(), 4, 0, table::WindowSurface(), false);
  for (const auto& [x, y] : cornerSet(r, {table::Corner::BottomRight}))
    EXPECT_EQ(rgb(table::WindowSurface().pixel(x, y)), kGreen & 0xFFFFFF);
}

TEST_F(CardDrawingTest, ABackIsDrawnWithTheRowsAskedForAndRoundedCorners) {
  const QRect r(20, 30, 71, 96);
  table::fnDrawCardBack(r.x(), r.y(), 40, table::WindowSurface(), false);
  EXPECT_EQ(rgb(table::WindowSurface().pixel(50, 30 + 39)), kBackBlue & 0xFFFFFF);
  EXPECT_EQ(rgb(table::WindowSurface().pixel(50, 30 + 40)), kBelowGrey & 0xFFFFFF);
  EXPECT_EQ(rgb(table::WindowSurface().pixel(20, 30)), kBelowGrey & 0xFFFFFF);
  EXPECT_EQ(rgb(table::WindowSurface().pixel(21, 30)), kBelowGrey & 0xFFFFFF);
  EXPECT_EQ(rgb(table::WindowSurface().pixel(22, 30)), kBackBlue & 0xFFFFFF);
}

TEST_F(CardDrawingTest, AnInvertedCardKeepsTheCornersItHadOnTheTableBitmap) {
  const QRect r(40, 40, 71, 96);
  table::fnDrawCard(1, r.x(), r.y(), 5, 0, table::TableBitmap(), false);
  table::fnDrawCard(1, r.x(), r.y(), 5, 0, table::WindowSurface(), false);
  table::fnInvertCardRectKeepCorners(table::WindowSurface(), true, r);
  const QRgb inverted = ~kCardRed & 0xFFFFFF;
  expectCard(table::WindowSurface(), r, inverted, cornerSet(r, {table::Corner::TopLeft, table::Corner::TopRight}),
             kBelowGrey, cornerSet(r, {table::Corner::BottomLeft, table::Corner::BottomRight}), kGreen);
  // Not on the canvas: the TableBitmap is inverted, the canvas only gets the corners.
  table::fnInvertCardRectKeepCorners(table::WindowSurface(), false, r);
  EXPECT_EQ(rgb(table::TableBitmap().pixel(60, 60)), inverted);
}

TEST_F(CardDrawingTest, TheDottedShadowIsACheckerboardBesideAndBelowTheCard) {
  Surface s;
  s.resize(200, 200, qRgb(255, 255, 255));
  const QRect r(10, 10, 71, 96);  // right 81, bottom 106
  table::fnDrawDottedShadow(s, r);
  const auto black = [&](int x, int y) { return rgb(s.pixel(x, y)) == 0; };
  // Right band: column 81 from row 17, column 82 from row 18, last column (87) from row 19.
  EXPECT_FALSE(black(81, 16));
  EXPECT_TRUE(black(81, 17));
  EXPECT_FALSE(black(81, 18));
  EXPECT_TRUE(black(82, 18));
  EXPECT_FALSE(black(87, 17));
  EXPECT_TRUE(black(87, 19));
  EXPECT_FALSE(black(88, 19));
  // Bottom band: row 106 from column 18, row 107 from 19; the last two rows end at right + 4.
  EXPECT_FALSE(black(16, 106));
  EXPECT_TRUE(black(18, 106));
  EXPECT_TRUE(black(19, 107));
  EXPECT_TRUE(black(86, 106));
  EXPECT_FALSE(black(87, 111));
  EXPECT_TRUE(black(20, 112));
  EXPECT_FALSE(black(18, 112));
  EXPECT_FALSE(black(10, 113));
  // The two pixels inside the card's corner; the card itself stays clear.
  EXPECT_TRUE(black(80, 104));
  EXPECT_TRUE(black(79, 105));
  EXPECT_FALSE(black(40, 50));
}

}  // namespace
