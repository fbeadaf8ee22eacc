#include "ui/choosing/game_preview.h"

#include <gtest/gtest.h>

#include "model/rule_table.h"
#include "model/scramblers.h"

namespace {

struct RedealCase {
  int value;
  const char* shown;
};

TEST(GamePreview, PropertiesShowTheWordsDecksAndRedealsOfTheRules) {
  for (const RedealCase& c : {RedealCase{-1, "Unlimited"}, {0, "0"}, {1, "0"}, {4, "3"}})
    EXPECT_EQ(ui::fnRedealsText(c.value), c.shown) << c.value;

  // time, difficulty, chance, won, played, cards, redeals, skill
  ui::GameProperties p = ui::fnGameProperties({2, 0, 1, 9, 12, 104, -1, 4}, false, 0);
  EXPECT_EQ(p.gameTime, "Quick");
  EXPECT_EQ(p.difficulty, "Easy");
  EXPECT_EQ(p.chance, "High (9 in 12  -  75%)");
  EXPECT_EQ(p.skill, "Chance only");
  EXPECT_EQ(p.skillPicture, "PROG_SKILL_CHANCEONLY");
  EXPECT_EQ(p.decks, "2");
  EXPECT_EQ(p.redeals, "Unlimited");
  EXPECT_EQ(ui::fnGameProperties({0, 0, 4, 1, 3, 52, 1, 0}, false, 0).chance, "Very low (1 in 3  -  33.3%)");
  EXPECT_EQ(ui::fnGameProperties({0, 0, 0, 0, 0, 40, 1, 0}, false, 0).decks, "0");

  // Rows the game data lack: empty words, no figures made of the unread marker.
  const int no = model::kRuleNotRead;
  p = ui::fnGameProperties({no, 7, 2, no, no, no, no, no}, false, 0);
  EXPECT_EQ(p.gameTime, "");
  EXPECT_EQ(p.gameTimePicture, "");
  EXPECT_EQ(p.difficulty, "");
  EXPECT_EQ(p.chance, "Medium");
  EXPECT_EQ(p.decks, "0");
  EXPECT_EQ(p.redeals, "");

  p = ui::fnGameProperties({2, 0, 1, 9, 12, 104, -1, 4}, true, 4);
  EXPECT_EQ(p.gameTime, "Customized game");
  EXPECT_EQ(p.chancePicture, "PROG_DISABLED");
  EXPECT_EQ(p.decks, "2");
  EXPECT_EQ(p.redeals, "3");
}

// Pictures 1..99 as plain coloured squares, picture 7 red.
class PreviewDrawing : public ::testing::Test {
 protected:
  static std::string line(const std::string& text) { return model::fnScrambleWithKey(text, ui::kPreviewKey); }
  static QRgb at(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }
};

TEST_F(PreviewDrawing, EveryGroupOfALineIsDrawnAndMalformedGroupsAreSkipped) {
  ui::PreviewPictures pictures;  // no library: every picture is empty, so only the background shows
  const std::vector<std::string> lines = {line("0000"), line("0001007010020xx1002003001999050050")};
  const QImage fallback = ui::fnDrawPreview(0, pictures, lines, false);
  EXPECT_EQ(fallback.size(), QSize(ui::kPreviewWidth, ui::kPreviewHeight));
  // The background runs from green at the top to black at the bottom; plain green with few colours.
  EXPECT_EQ(at(fallback, 5, 0), qRgb(0, 128, 0) & 0xFFFFFF);
  EXPECT_LT(qGreen(fallback.pixel(5, ui::kPreviewHeight - 1)), 5);
  EXPECT_EQ(at(ui::fnDrawPreview(0, pictures, lines, true), 5, ui::kPreviewHeight - 1), qRgb(0, 128, 0) & 0xFFFFFF);
  EXPECT_FALSE(ui::fnDrawPreview(40, pictures, lines, false).isNull());

  QImage red(25, 32, QImage::Format_RGB32), blue(25, 32, QImage::Format_RGB32);
  red.fill(Qt::red);
  blue.fill(Qt::blue);
  red.setPixel(0, 0, qRgb(255, 0, 255));  // magenta stays transparent
  pictures.setPicture(7, red);
  pictures.setPicture(99, blue);
  const std::vector<std::string> drawn = {
      line("0000"), line("0001" "007010020" "xx1002003" "099150100" "200005005" "05")};
  const QImage image = ui::fnDrawPreview(1, pictures, drawn, false);
  const QImage background = ui::fnDrawPreview(1, ui::PreviewPictures(), drawn, false);
  EXPECT_EQ(at(image, 14, 28), qRgb(255, 0, 0) & 0xFFFFFF);   // picture 7 at (10 + 3, 20 + 8)
  EXPECT_EQ(at(image, 13, 28), at(background, 13, 28));       // its magenta corner
  EXPECT_EQ(at(image, 12, 28), at(background, 12, 28));
  EXPECT_EQ(at(image, 153, 108), qRgb(0, 0, 255) & 0xFFFFFF);  // the group after a malformed one
  EXPECT_EQ(at(image, 8, 13), at(background, 8, 13));         // group "200..." names no picture
  // A line of four characters or fewer draws no layout.
  EXPECT_EQ(ui::fnDrawPreview(0, pictures, drawn, false), fallback);
}

}  // namespace
