// The built picture library "SOL.RGF" and the add-on package "plus/", opened as the program opens
// them: every name the drawing code asks for, at its exact size, and the sounds and cursors.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/resource_library.h"

namespace {

using platform::ResourceLibrary;
using platform::ResourceType;

// Folder of the finished library files. The tests open what the build packed, not the loose
// pictures.
const std::string kStage = std::string(KAVELUND_TEST_BUILD_DIR) + "/stage/";

// A card size and the letter that stands for it inside picture names: 'B' with 71 by 96 covers
// names such as "CB001H" and "DB001".
struct Size {
  char letter;
  int w, h;
};
// The order matters: the suit strip test takes kTableSizes[2] as the 'B' size.
const Size kTableSizes[] = {{'N', 49, 66}, {'M', 59, 80}, {'B', 71, 96}, {'S', 85, 115}};
// Kept out of kTableSizes because only its suit strips are in SOL.RGF; its backs, places, shadows
// and edges are in the add-on library.
const Size kExtraLarge{'X', 102, 138};
// Walked as a C string up to its terminator, each letter being the last character of a strip's
// name.
const char* const kSuitLetters = "HDCS";
// Two named places and the numbers 001 to 022, so 24 pictures for each card size.
const char* const kPlaceSuffixes[] = {"_WASTE", "_TABLEAU", "001", "002", "003", "004", "005", "006",
                                      "007",    "008",      "009", "010", "011", "012", "013", "014",
                                      "015",    "016",      "017", "018", "019", "020", "021", "022"};

// Pads to three digits, as picture names need: 7 gives "007", and 101 stays "101".
std::string three(int n) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%03d", n);
  return buf;
}
// Pads to two digits for the table preview names: 1 gives "01", and 10 stays "10".
std::string two(int n) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", n);
  return buf;
}

// The chooser's preview pictures (all keyed with magenta) other than the suit strips.
std::vector<std::string> chooserPreviewNames() {
  // These eight names, nine "WL" names and thirty "Tab_" names make 47. The check for clean keying
  // and the contact sheet both walk this list.
  std::vector<std::string> names = {"Joker_L", "DL001", "SL001", "SL002", "SL003", "Tab_s_01", "Tab_d_01", "Tab_d_02"};
  // The numbers are listed one by one because they have gaps: 003 and 006 are not among them.
  for (const char* w : {"001", "002", "004", "005", "007", "008", "009", "010", "011"}) names.push_back(std::string("WL") + w);
  for (const char* kind : {"Tab_v_", "Tab_h_", "Tab_a_"}) {
    for (int n = 1; n <= 10; ++n) names.push_back(kind + two(n));
  }
  return names;
}

constexpr QRgb kKey = 0xFFFF00FF;
// Forces the alpha bits on before comparing, so a pixel counts as magenta by colour alone,
// whatever its alpha.
bool isKey(QRgb p) { return (p | 0xFF000000) == kKey; }

// The two libraries are opened once for the whole suite and only read by the tests. Either pointer
// is null when its file does not open, so a test asserts the ones it uses before calling through
// them.
class PictureLibraryTest : public ::testing::Test {
 protected:
  // The raw static pointers take ownership through release(), which makes TearDownTestSuite
  // responsible for deleting them.
  static void SetUpTestSuite() {
    sol_ = ResourceLibrary::open(kStage + "SOL.RGF").release();
    soladd_ = ResourceLibrary::open(kStage + "plus/soladd.rgf").release();
  }
  static void TearDownTestSuite() {
    delete sol_;
    delete soladd_;
  }
  // Expects a bitmap of that exact size; returns it.
  static QImage expectBitmap(const ResourceLibrary* lib, const std::string& name, int w, int h) {
    // A null library gives a null image here, so the failure is reported under the picture's name
    // instead of crashing.
    const QImage image = lib ? lib->bitmap(name) : QImage();
    EXPECT_FALSE(image.isNull()) << name;
    // The size is compared only for a picture that loaded, so a missing one gives one failure, not
    // two. Callers may still get a null image back.
    if (!image.isNull()) {
      EXPECT_EQ(image.size(), QSize(w, h)) << name;
    }
    return image;
  }
  static ResourceLibrary* sol_;
  static ResourceLibrary* soladd_;
};
ResourceLibrary* PictureLibraryTest::sol_ = nullptr;
ResourceLibrary* PictureLibraryTest::soladd_ = nullptr;

TEST_F(PictureLibraryTest, CardPicturesOfEverySizeHaveTheirExactSizes) {
  ASSERT_TRUE(sol_) << "SOL.RGF does not open";
  ASSERT_TRUE(soladd_) << "plus/soladd.rgf does not open";
  std::vector<Size> stripSizes(std::begin(kTableSizes), std::end(kTableSizes));
  // SOL.RGF holds the extra-large strips too, so they are checked with the other four sizes.
  stripSizes.push_back(kExtraLarge);
  for (const Size& s : stripSizes) {
    for (const char* set : {"001", "003"}) {
      for (const char* suit = kSuitLetters; *suit; ++suit) {
        // A strip is a grid of five columns and three rows, 15 cells for 13 cards. At size 'B'
        // that is 355 by 288.
        expectBitmap(sol_, std::string("C") + s.letter + set + *suit, 5 * s.w, 3 * s.h);
      }
    }
  }
  // These two sets are checked at size 'B' alone, so the result is written out: 5 times 71 and 3
  // times 96.
  for (const char* set : {"002", "004"}) {
    for (const char* suit = kSuitLetters; *suit; ++suit) expectBitmap(sol_, std::string("CB") + set + *suit, 355, 288);
  }
  for (const Size& s : kTableSizes) {
    const std::string l(1, s.letter);
    for (int back = 1; back <= 28; ++back) expectBitmap(sol_, "D" + l + three(back), s.w, s.h);
    for (const char* suffix : kPlaceSuffixes) expectBitmap(sol_, "W" + l + suffix, s.w, s.h);
    // Picture 1 runs down the card's side and picture 2 along its bottom. For 'B' they measure 9
    // by 98 and 72 by 9.
    expectBitmap(sol_, "SHADOW_" + l + "1", 9, s.h + 2);
    expectBitmap(sol_, "SHADOW_" + l + "2", s.w + 1, 9);
    // The pile edges follow the same split: for 'B', 16 by 109 at the side and 82 by 16 at the
    // bottom.
    expectBitmap(sol_, "3D_BORDER_" + l + "1", 16, s.h + 13);
    expectBitmap(sol_, "3D_BORDER_" + l + "2", s.w + 11, 16);
    expectBitmap(sol_, "JOKER_" + l, s.w, s.h);
  }
  // The extra-large extras live in the add-on file only.
  const Size& x = kExtraLarge;
  for (const char* suffix : kPlaceSuffixes) expectBitmap(soladd_, std::string("WX") + suffix, x.w, x.h);
  for (int back = 1; back <= 28; ++back) expectBitmap(soladd_, "DX" + three(back), x.w, x.h);
  expectBitmap(soladd_, "SHADOW_X1", 9, x.h + 2);
  expectBitmap(soladd_, "SHADOW_X2", x.w + 1, 9);
  expectBitmap(soladd_, "3D_BORDER_X1", 16, x.h + 13);
  expectBitmap(soladd_, "3D_BORDER_X2", x.w + 11, 16);
  expectBitmap(soladd_, "JOKER_X", x.w, x.h);
  // Two sample names show that the extra-large extras were not packed into the main library as
  // well.
  EXPECT_FALSE(sol_->contains(ResourceType::Bitmap, "WX009"));
  EXPECT_FALSE(sol_->contains(ResourceType::Bitmap, "JOKER_X"));
}

TEST_F(PictureLibraryTest, ChooserPreviewPicturesAndOtherNamesExist) {
  ASSERT_TRUE(sol_);
  // The cells are 25 by 32, so five columns and three rows fill 125 by 96 of this picture. The
  // rest is magenta margin, which the transparency test samples at its far corner.
  for (const char* suit = kSuitLetters; *suit; ++suit) expectBitmap(sol_, std::string("CL003") + *suit, 150, 128);
  expectBitmap(sol_, "Joker_L", 25, 32);
  expectBitmap(sol_, "DL001", 25, 32);
  for (const char* w : {"001", "002", "004", "005", "007", "008", "009", "010", "011"}) expectBitmap(sol_, std::string("WL") + w, 25, 32);
  // The piles of the table previews: fans 5 pixels a card, a deck spread 2 pixels a card, squared
  // piles one pixel of edge per layer.
  for (int n = 1; n <= 10; ++n) {
    // The first card is whole and each further one adds 5 pixels: ten cards stand 32 + 45 = 77
    // pixels high.
    expectBitmap(sol_, "Tab_v_" + two(n), 25, 32 + 5 * (n - 1));
    expectBitmap(sol_, "Tab_h_" + two(n), 25 + 5 * (n - 1), 32);
    // Only presence is checked for the arcs; the keying test compares their widths with each
    // other.
    EXPECT_TRUE(sol_->contains(ResourceType::Bitmap, "Tab_a_" + two(n))) << n;
  }
  // A spread of 52 cards: one whole card 25 pixels wide and 51 steps of 2, so 127 pixels.
  expectBitmap(sol_, "Tab_s_01", 25 + 2 * 51, 32);
  expectBitmap(sol_, "Tab_d_01", 29, 36);
  expectBitmap(sol_, "Tab_d_02", 32, 39);
  expectBitmap(sol_, "SL001", 26, 33);
  expectBitmap(sol_, "SL002", 27, 34);
  expectBitmap(sol_, "SL003", 29, 36);
  for (const char* suit : {"SUIT_HEARTS", "SUIT_DIAMONDS", "SUIT_CLUBS", "SUIT_SPADES"}) {
    const QImage icon = sol_->bitmap(suit);
    ASSERT_FALSE(icon.isNull()) << suit;
    // The suit marks have an upper limit of 10 by 10 rather than one fixed size.
    EXPECT_LE(icon.height(), 10) << suit;
    EXPECT_LE(icon.width(), 10) << suit;
  }
  for (int n = 101; n <= 105; ++n) EXPECT_TRUE(sol_->contains(ResourceType::Bitmap, "B" + three(n))) << n;
  for (int n = 257; n <= 324; ++n) EXPECT_TRUE(sol_->contains(ResourceType::Bitmap, "B" + three(n))) << n;

  // Toolbar, menu and button pictures, in both looks, with a transparent top-left pixel.
  const char* commands[] = {"NEW", "OPEN", "RESTART", "SAVE", "UNDO", "REDO", "AUTOPLAY", "STAT", "RULES", "EXIT",
                            "RESTORE_AFTER_F11"};
  // Two looks, eleven commands, two sizes, and a normal and a "_DIS" picture of each come to 88
  // pictures.
  for (const char* prefix : {"", "2000_"}) {
    for (const char* c : commands) {
      for (const auto& [size, px] : {std::pair{"_SMALL", 16}, std::pair{"_LARGE", 32}}) {
        expectBitmap(sol_, std::string(prefix) + "TB_" + c + size, px, px);
        expectBitmap(sol_, std::string(prefix) + "TB_" + c + size + "_DIS", px, px);
      }
    }
  }
  const char* sixteen[] = {"MN_SELECT", "MN_PLAYERS", "MN_BOOKMARK", "MN_PAUSE", "MN_SERIES", "MN_FAVORITES",
                           "MN_CUSTOMIZE", "MN_RULESWIZARD", "MN_CARDCOUNTER", "MN_WEB", "MN_RANDOM", "MN_PASTE",
                           "MN_ARROW_LEFT", "MN_ARROW_LEFT_ALL", "MN_ARROW_RIGHT", "BTN_DELETE", "BTN_EDIT", "BTN_NEW",
                           "BTN_NEXT", "BTN_NEXT_DIS", "BTN_PAUSE", "BTN_PLAY", "BTN_STOP", "BTN_INFO_SMALL",
                           "STATUSBAR_STOCK", "STATUSBAR_WASTE", "STATUSBAR_FOUNDATION", "STATUSBAR_TABLEAU",
                           "STATUSBAR_RESERVE", "TREE1", "TREE2", "TREE4", "N_TREE3", "N_TREE4", "N_TREE5",
                           "N_TREE3_DISABLED", "N_TREE4_DISABLED", "C_TREE1", "C_TREE2", "D_TREE1", "D_TREE2",
                           "F_TREE1", "F_TREE2", "I_TREE1", "I_TREE2", "S_TREE1", "S_TREE2", "T_TREE1", "T_TREE2",
                           "COMMENT_YES", "SOUND_ENABLED", "TREE5_CUSTOMIZED_GAMES", "TREE5_CUSTOMIZED_GAMES_WIN",
                           "TREE5_CUSTOMIZED_GAMES_NOWIN", "TREE5_CUSTOMIZED_GAMES_NOPLAYED", "TREE5_ORIGINAL_TYPE"};
  for (const char* name : sixteen) {
    const QImage icon = expectBitmap(sol_, name, 16, 16);
    // The top-left pixel's colour is the transparent one; the picture itself must not be in it.
    int drawn = 0;
    for (int py = 0; py < icon.height(); ++py)
      for (int px = 0; px < icon.width(); ++px) drawn += icon.pixel(px, py) != icon.pixel(0, 0);
    // An icon has 256 pixels, and at least 20 must differ from the corner. A picture of one colour
    // scores 0, as does a missing one, since the loops then never run.
    EXPECT_GE(drawn, 20) << name;
  }
  expectBitmap(sol_, "BTN_INFO_LARGE", 32, 32);
  const char* types[] = {"CANFIELD", "FORTYTHIEVES", "FREECELL", "KLONDIKE", "PAIRING", "SIMPLEGAMES", "SPIDER",
                         "1DECK", "2DECK", "FAN", "BAKERSDOZEN", "ROW", "PUZZLE", "ADDITION", "MEMORY",
                         "BELEAGUEREDCASTLE", "QUEENOFITALY", "YUKON", "MATHEMATICAL", "SIRTOMMY", "NONBUILDERS",
                         "STRIPPEDDECK", "FOURSEASONS", "FAERIEQUEEN", "FLOWERGARDEN", "SLYFOX", "4DECK"};
  for (const char* t : types) {
    // Each of the 27 types needs its plain icon and three state icons, so 108 names. The empty
    // string gives the plain one.
    for (const char* state : {"", "_WIN", "_NOWIN", "_NOPLAYED"}) {
      expectBitmap(sol_, std::string("TREE5_") + t + "_TYPE" + state, 16, 16);
    }
  }
  for (const char* meter : {"PROG_TIME_LONG", "PROG_TIME_MEDIUM", "PROG_TIME_QUICK", "PROG_DIFF_EASY",
                            "PROG_DIFF_MEDIUM", "PROG_DIFF_HARD", "PROG_CHAN_VERYHIGH", "PROG_CHAN_HIGH",
                            "PROG_CHAN_MEDIUM", "PROG_CHAN_LOW", "PROG_CHAN_VERYLOW", "PROG_SKILL_DIFFICULT",
                            "PROG_SKILL_MOSTLYSKILL", "PROG_SKILL_MODERATE", "PROG_SKILL_MOSTLYCHANCE",
                            "PROG_SKILL_CHANCEONLY", "PROG_DISABLED"}) {
    expectBitmap(sol_, meter, 48, 13);
  }
  for (const char* name : {"CARD_WITH_SHADOW", "CARD_WITHOUT_SHADOW", "CARD_IRR_PILES_YES", "CARD_IRR_PILES_NO",
                           "BMP_PAUSE_1", "BMP_PAUSE_2"}) {
    // Presence is enough for these; no size is fixed for them here.
    EXPECT_FALSE(sol_->bitmap(name).isNull()) << name;
  }
}

TEST_F(PictureLibraryTest, LookupsIgnoreCase) {
  ASSERT_TRUE(sol_);
  // The names are deliberately spelled in another case than elsewhere in these tests, where they
  // read "CB001H", "Shuffle" or "card_down".
  EXPECT_FALSE(sol_->bitmap("cb001h").isNull());
  EXPECT_FALSE(sol_->bitmap("Cb001H").isNull());
  EXPECT_FALSE(sol_->bitmap("joker_l").isNull());
  EXPECT_FALSE(sol_->wave("SHUFFLE").isEmpty());
  EXPECT_FALSE(sol_->wave("Card_Down").isEmpty());
  EXPECT_TRUE(sol_->cursor("cur_arrow1a").has_value());
  ASSERT_TRUE(soladd_);
  EXPECT_FALSE(soladd_->bitmap("dx011").isNull());
}

// A cell of a suit strip holds red ink when any pixel is clearly red.
bool hasRed(const QImage& image, const QRect& cell) {
  // QRect's bottom() and right() are the last row and column inside the cell, hence <= in both
  // loops. The cell must lie within the image.
  for (int y = cell.top(); y <= cell.bottom(); ++y) {
    for (int x = cell.left(); x <= cell.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      // Both other channels must be low, so the magenta key, with its full blue, does not count as
      // red. One such pixel settles the answer.
      if (c.red() > 150 && c.green() < 90 && c.blue() < 90) return true;
    }
  }
  return false;
}

TEST_F(PictureLibraryTest, SuitStripsHoldTheirSuitsInReadingOrder) {
  ASSERT_TRUE(sol_);
  // Pairs each name without its suit letter with the card size that cuts the strip into cells.
  std::vector<std::pair<std::string, Size>> strips;
  for (const Size& s : kTableSizes) {
    strips.push_back({std::string("C") + s.letter + "001", s});
    strips.push_back({std::string("C") + s.letter + "003", s});
  }
  strips.push_back({"CX001", kExtraLarge});
  // This set has only 'B' strips here, so the size is taken by its index in the table.
  strips.push_back({"CB002", kTableSizes[2]});
  strips.push_back({"CB004", kTableSizes[2]});
  for (const auto& [prefix, s] : strips) {
    for (const char* suit = kSuitLetters; *suit; ++suit) {
      const QImage strip = sol_->bitmap(prefix + *suit);
      ASSERT_FALSE(strip.isNull()) << prefix << *suit;
      const bool red = *suit == 'H' || *suit == 'D';
      for (int k = 0; k < 13; ++k) {
        // Cards run left to right, then down. Card 7 is in column 2, row 1, which for 'B' starts
        // at (142, 96). Cells 13 and 14 are never looked at.
        const QRect cell((k % 5) * s.w, (k / 5) * s.h, s.w, s.h);
        // Court figures may wear red in any suit; the pip cards show the suit's colour alone.
        if (red) {
          EXPECT_TRUE(hasRed(strip, cell)) << prefix << *suit << " cell " << k;
        }
        // Cards 0 to 9 are the pips. From 10 on come the court cards, where a black suit may show
        // red, so they are left out.
        if (!red && k < 10) {
          EXPECT_FALSE(hasRed(strip, cell)) << prefix << *suit << " cell " << k;
        }
        // The crisp border: black edges, and at 50 pixels or more the diagonal step inside the corner.
        EXPECT_EQ(strip.pixelColor(cell.left() + s.w / 2, cell.top()), QColor(Qt::black)) << prefix << *suit << k;
        EXPECT_EQ(strip.pixelColor(cell.left(), cell.top() + s.h / 2), QColor(Qt::black)) << prefix << *suit << k;
        // Leaves out size 'N', which is 49 pixels wide; the next size, at 59, already has the
        // step.
        if (s.w >= 50) {
          EXPECT_EQ(strip.pixelColor(cell.left() + 1, cell.top() + 1), QColor(Qt::black)) << prefix << *suit << k;
        }
      }
    }
  }
}

TEST_F(PictureLibraryTest, TransparentColoursOfStripsAndPreviews) {
  ASSERT_TRUE(sol_);
  for (const Size& s : kTableSizes) {
    const std::string l(1, s.letter);
    // Shadow strips: black dots on white, white is transparent; nothing over the card itself.
    const QImage right = sol_->bitmap("SHADOW_" + l + "1");
    ASSERT_FALSE(right.isNull());
    int black = 0, other = 0;
    for (int y = 0; y < right.height(); ++y) {
      for (int x = 0; x < right.width(); ++x) {
        // Drops the alpha bits, so pixels are compared by their RGB value alone.
        const QRgb p = right.pixel(x, y) & 0xFFFFFF;
        // Counts pure black, and separately anything that is neither black nor white. A grey or
        // blended pixel would be drawn as a speck, because only exact white is transparent.
        if (p == 0) ++black; else if (p != 0xFFFFFF) ++other;
      }
    }
    EXPECT_GT(black, s.h) << l;
    EXPECT_EQ(other, 0) << l;
    // Column 8 is the last of the nine columns and must be transparent at mid-height.
    EXPECT_EQ(right.pixel(8, s.h / 2) & 0xFFFFFF, 0xFFFFFFu) << l << " shadow is 7 pixels wide";
    // Pile edges: RGB blue is transparent; the top-left corner lies outside every layer.
    const QImage side = sol_->bitmap("3D_BORDER_" + l + "1");
    const QImage bottom = sol_->bitmap("3D_BORDER_" + l + "2");
    ASSERT_FALSE(side.isNull());
    ASSERT_FALSE(bottom.isNull());
    EXPECT_EQ(side.pixel(0, 0) & 0xFFFFFF, 0x0000FFu) << l;
    EXPECT_EQ(bottom.pixel(0, 0) & 0xFFFFFF, 0x0000FFu) << l;
    // Takes the outermost column, 15 of a 16-pixel strip, level with the card's lower end. Blue
    // there would mean that the last layer is missing.
    EXPECT_NE(side.pixel(15, s.h) & 0xFFFFFF, 0x0000FFu) << l << " deepest layer drawn";
  }
  // Preview pictures are keyed with magenta around the cells.
  const QImage strip = sol_->bitmap("CL003H");
  ASSERT_FALSE(strip.isNull());
  // The far corner lies beyond the grid of 25 by 32 cells, in the margin.
  EXPECT_EQ(strip.pixel(149, 127) & 0xFFFFFF, 0xFF00FFu);
  EXPECT_EQ(strip.pixel(0, 0) & 0xFFFFFF, 0xFF00FFu);
  EXPECT_TRUE(hasRed(strip, QRect(0, 0, 25, 32)));
}

// The chooser draws its preview pictures with magenta transparent onto a green table: a card is opaque
// but for its four corner pixels, and no edge drawn against the key may be a blend with magenta (it
// would show as a pink fringe). Every picture fits the preview at its offset (3, 8).
TEST_F(PictureLibraryTest, ChooserPreviewPicturesAreCleanlyKeyed) {
  ASSERT_TRUE(sol_);
  // Starts with the two single pictures. The loop below adds 13 cells from each of the four suits,
  // so 54 cards get the same check.
  std::vector<std::pair<std::string, QImage>> cards = {{"Joker_L", sol_->bitmap("Joker_L")}, {"DL001", sol_->bitmap("DL001")}};
  for (const char* suit = kSuitLetters; *suit; ++suit) {
    const QImage strip = sol_->bitmap(std::string("CL003") + *suit);
    ASSERT_FALSE(strip.isNull()) << *suit;
    for (int k = 0; k < 13; ++k) cards.push_back({std::string("CL003") + *suit + " cell " + std::to_string(k), strip.copy((k % 5) * 25, (k / 5) * 32, 25, 32)});
  }
  for (const auto& [name, card] : cards) {
    ASSERT_EQ(card.size(), QSize(25, 32)) << name;
    int keyed = 0;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 25; ++x) keyed += isKey(card.pixel(x, y));
    // Exactly four keyed pixels here, and all four corners keyed below, together prove that no
    // pixel inside a card is transparent by accident.
    EXPECT_EQ(keyed, 4) << name;
    for (const QPoint corner : {QPoint(0, 0), QPoint(24, 0), QPoint(0, 31), QPoint(24, 31)}) {
      EXPECT_TRUE(isKey(card.pixel(corner))) << name << " corner " << corner.x() << "," << corner.y();
    }
  }

  for (const std::string& name : chooserPreviewNames()) {
    if (name == "Joker_L") continue;  // its art may be purple; the card check above covers its key
    const QImage picture = sol_->bitmap(name);
    ASSERT_FALSE(picture.isNull()) << name;
    // The preview area is 306 by 200, and a picture is placed at (3, 8), which leaves 303 by 192
    // for it.
    EXPECT_LE(picture.width(), 306 - 3) << name;
    EXPECT_LE(picture.height(), 200 - 8) << name;
    EXPECT_TRUE(isKey(picture.pixel(0, 0))) << name;
    int drawn = 0, fringe = 0;
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        const QRgb p = picture.pixel(x, y);
        if (isKey(p)) continue;
        ++drawn;
        // A pixel is pinkish when red and blue are both at least 128 and green is more than 60
        // below the lower of them. (255, 128, 255) counts, since 188 is under 255; (200, 150, 200)
        // does not, since 210 is not under 200.
        fringe += qRed(p) >= 128 && qBlue(p) >= 128 && qGreen(p) + 60 < std::min(qRed(p), qBlue(p));
      }
    }
    // The smallest pictures, 25 by 32, have 800 pixels, so a picture that is mostly key colour
    // fails.
    EXPECT_GE(drawn, 600) << name;
    EXPECT_EQ(fringe, 0) << name;
  }

  // A fan of n cards shows n card edges across it, and the last card whole; arcs widen with every card.
  auto blackRun = [](const QImage& image, bool down) {
    int black = 0;
    const int length = down ? image.height() : image.width();
    // Counts black pixels along one line only: down column 12, the middle of a card's width, or
    // across row 16, the middle of its height.
    for (int i = 0; i < length; ++i) black += (image.pixel(down ? 12 : i, down ? i : 16) & 0xFFFFFF) == 0;
    return black;
  };
  int arcWidth = 0;
  for (int n = 1; n <= 10; ++n) {
    // One card crosses the line with two edges, and each card added brings one more, so ten cards
    // give 11.
    EXPECT_EQ(blackRun(sol_->bitmap("Tab_v_" + two(n)), true), n + 1) << n;
    EXPECT_EQ(blackRun(sol_->bitmap("Tab_h_" + two(n)), false), n + 1) << n;
    const QImage arc = sol_->bitmap("Tab_a_" + two(n));
    ASSERT_FALSE(arc.isNull()) << n;
    // Each arc must be strictly wider than the one before; arcWidth carries the last width from
    // one round to the next.
    EXPECT_GT(arc.width(), arcWidth) << n;
    EXPECT_GE(arc.height(), 32) << n;
    arcWidth = arc.width();
  }
  // An arc of one card is the plain card back, pixel for pixel.
  EXPECT_EQ(sol_->bitmap("Tab_a_01"), sol_->bitmap("DL001"));
  // By the same rule the 52-card spread shows 53 black edges.
  EXPECT_EQ(blackRun(sol_->bitmap("Tab_s_01"), false), 53);
}

TEST_F(PictureLibraryTest, SoundsAreRiffWavesAndTheStopNamesAreAbsent) {
  ASSERT_TRUE(sol_);
  const char* sounds[] = {"New", "Won", "About", "Autoplay", "Undo", "Redo", "Restart", "Shuffle",
                          "Stock", "Tableau", "Foundation", "Eddy", "Pairing", "Red_no_a", "Redeal", "Face_up",
                          "card_down", "card_up", "Hi-Scor", "Scores", "Reorder", "Splash"};
  // Keyed by the sound's bytes rather than its name, which is how two names for one sound are
  // caught further down.
  std::map<QByteArray, std::string> seen;
  for (const char* name : sounds) {
    const QByteArray wav = sol_->wave(name);
    // Must be a fatal check: the reads below go up to byte 43 of the header without testing the
    // length again.
    ASSERT_GE(wav.size(), 44) << name;
    EXPECT_EQ(wav.left(4), "RIFF") << name;
    EXPECT_EQ(wav.mid(8, 8), "WAVEfmt ") << name;
    // WAV header fields are little-endian, so they are converted explicitly and read alike on any
    // machine.
    const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(wav.constData() + at); };
    const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(wav.constData() + at); };
    // The RIFF size field leaves out the first 8 bytes, its own tag and length.
    EXPECT_EQ(u32(4), static_cast<quint32>(wav.size() - 8)) << name;
    EXPECT_EQ(u16(20), 1) << name << " is PCM";
    EXPECT_EQ(u16(22), 1) << name << " is mono";
    EXPECT_EQ(wav.mid(36, 4), "data") << name;
    // The samples must run from byte 44 to the very end, so no further chunk may follow them.
    EXPECT_EQ(u32(40), static_cast<quint32>(wav.size() - 44)) << name;
    // Length in seconds is the data size divided by the bytes per second at offset 28: 11025 bytes
    // at 22050 a second last 0.5.
    const double seconds = static_cast<double>(u32(40)) / u32(28);
    EXPECT_GT(seconds, 0.03) << name;
    EXPECT_LT(seconds, 2.0) << name;
    // emplace refuses bytes that are already in the map, and the message then looks up the name
    // that was stored with them.
    EXPECT_TRUE(seen.emplace(wav, name).second) << name << " sounds the same as " << seen[wav];
  }
  // The list has 22 names, so an equal count means that the library has no wave outside it.
  EXPECT_EQ(sol_->names(ResourceType::Wave).size(), std::size(sounds));
  for (const char* stop : {"_tmp_stop_", "_p0rf", "_t1dz"}) {
    EXPECT_FALSE(sol_->contains(ResourceType::Wave, stop)) << stop;
    // Asking for an absent wave must give an empty array, not an error.
    EXPECT_TRUE(sol_->wave(stop).isEmpty()) << stop;
  }
}

TEST_F(PictureLibraryTest, EveryCursorHasAHotSpotOnItsPicture) {
  ASSERT_TRUE(sol_);
  for (const char* base : {"CUR_ARROW1", "CUR_ARROW2", "CUR_RIGHT_HAND1", "CUR_RIGHT_HAND2", "CUR_LEFT_HAND1",
                           "CUR_LEFT_HAND2"}) {
    for (const char* variant : {"A", "B"}) {
      const std::string name = std::string(base) + variant;
      const auto cursor = sol_->cursor(name);
      ASSERT_TRUE(cursor.has_value()) << name;
      // Fatal because the next check reads the pixel at the hot spot, which must lie inside the
      // picture.
      ASSERT_TRUE(QRect(QPoint(0, 0), cursor->image.size()).contains(cursor->hotSpot)) << name;
      // The hot spot is the tip the player aims with: a drawn pixel, not empty space.
      EXPECT_GT(qAlpha(cursor->image.pixel(cursor->hotSpot)), 0) << name;
    }
  }
}

// "[group]" sections of key=title lines, keys in order.
std::vector<std::pair<std::string, std::string>> readCatalogue(const std::string& path) {
  QFile f(QString::fromStdString(path));
  // A file that does not open is reported, but the function goes on and returns an empty list.
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path;
  std::vector<std::pair<std::string, std::string>> entries;
  for (const QByteArray& raw : f.readAll().split('\n')) {
    // Trimming also removes a carriage return, so either kind of line ending is accepted.
    const QByteArray line = raw.trimmed();
    if (line.isEmpty() || line.startsWith('[')) continue;
    // Splits at the first equals sign, so a title may contain one itself.
    const int eq = line.indexOf('=');
    // A line with no equals sign, or with nothing before it, is reported and then skipped.
    EXPECT_GT(eq, 0) << path << ": " << line.toStdString();
    if (eq > 0) entries.emplace_back(line.left(eq).toStdString(), line.mid(eq + 1).toStdString());
  }
  return entries;
}

TEST_F(PictureLibraryTest, AddOnCataloguesNameItemsTheirLibrariesHold) {
  const auto cards = ResourceLibrary::open(kStage + "plus/c01.rgf");
  const auto decks = ResourceLibrary::open(kStage + "plus/d01.rgf");
  const auto backgrounds = ResourceLibrary::open(kStage + "plus/b01.rgf");
  ASSERT_TRUE(cards && decks && backgrounds);

  // Tells a card set's size from its picture: five columns and twelve rows, three rows to a suit.
  // For 'B' that is 5 times 71 = 355 and 12 times 96 = 1152.
  const std::map<std::pair<int, int>, char> setSizes = {
      {{245, 792}, 'N'}, {{295, 960}, 'M'}, {{355, 1152}, 'B'}, {{425, 1380}, 'S'}, {{510, 1656}, 'X'}};
  const auto cardEntries = readCatalogue(kStage + "plus/c01.dat");
  EXPECT_GE(cardEntries.size(), 5u);
  std::map<std::string, int> titles;
  for (const auto& [key, title] : cardEntries) {
    // A title seen for the first time brings its counter to 1; a repeat brings it to 2 and fails.
    EXPECT_EQ(++titles[title], 1) << "title twice: " << title;
    const QImage set = cards->bitmap(key);
    ASSERT_FALSE(set.isNull()) << key;
    // Only a listed size gets past this line, which is why the divisions by 5 and 12 below leave
    // no remainder.
    ASSERT_TRUE(setSizes.count({set.width(), set.height()})) << key << " is not a card set picture";
    // Every one of the 60 cells holds a card with ink on it; hearts and diamonds rows are red.
    const int w = set.width() / 5, h = set.height() / 12;
    for (int k = 0; k < 52; ++k) {
      const int suit = k / 13, i = k % 13;
      // Each suit starts three rows below the one before. Card 20 has suit 1 and i = 7, so it is
      // in column 2, row 4, at (142, 384) for 'B'. The last two cells of a suit's third row are
      // not read.
      const QRect cell((i % 5) * w, (suit * 3 + i / 5) * h, w, h);
      bool ink = false;
      // Skips two pixels on every side, so that the card's own border cannot pass for ink.
      for (int y = cell.top() + 2; y < cell.bottom() - 1 && !ink; ++y)
        for (int x = cell.left() + 2; x < cell.right() - 1 && !ink; ++x) ink = qGray(set.pixel(x, y)) < 128;
      // hasRed covers red ink too light for the grey limit: (255, 89, 89) has a grey value of 146
      // but is still clearly red.
      EXPECT_TRUE(ink || hasRed(set, cell)) << key << " card " << k << " is blank";
      if (suit < 2) {
        EXPECT_TRUE(hasRed(set, cell)) << key << " card " << k;
      }
    }
  }
  const QImage extraLarge = cards->bitmap("B_CLASSIC_EXTRA_LARGE_1");
  EXPECT_EQ(extraLarge.size(), QSize(510, 1656));
  // These exact titles must stay in the catalogue. count() only looks them up, whereas titles[...]
  // would add a missing one.
  for (const char* legacy : {"Children's Card Set", "Small (16 colors)", "Traditional English Playing Cards"}) {
    EXPECT_EQ(titles.count(legacy), 1u) << legacy;
  }

  for (const auto& [key, title] : readCatalogue(kStage + "plus/d01.dat")) {
    EXPECT_FALSE(decks->bitmap(key).isNull()) << key;
  }
  const auto backgroundEntries = readCatalogue(kStage + "plus/b01.dat");
  EXPECT_GE(backgroundEntries.size(), 5u);
  for (const auto& [key, title] : backgroundEntries) {
    const QByteArray jpeg = backgrounds->jpeg(key);
    ASSERT_FALSE(jpeg.isEmpty()) << key;
    // Having bytes under the key is not enough; they must also decode to a picture.
    EXPECT_FALSE(QImage::fromData(jpeg, "JPEG").isNull()) << key;
  }
}

// Every file under `root`, by its path relative to `root`, sorted.
QStringList filesUnder(const QString& root) {
  QStringList files;
  QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) files << QDir(root).relativeFilePath(it.next());
  // QDirIterator promises no order, so the list is sorted to be the same on every run.
  files.sort();
  return files;
}

QByteArray contents(const QString& path) {
  QFile f(path);
  // A file that cannot be opened and an empty file both give an empty array. Callers comparing two
  // libraries or catalogues therefore check for emptiness too, or two missing files would pass as
  // equal.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Two builds give the same bytes: every generator job, run again with the build's own decks, icons and
// data, makes the very trees the build made (no file missing, none left over, every file the same),
// the same catalogues, and packing the trees as the build packs them gives the same library files.
TEST_F(PictureLibraryTest, TheGeneratorGivesTheSameBytesOnEveryRun) {
  // The fresh trees, catalogues and packed libraries all go in here, and the folder is removed
  // when the test ends.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString fresh = dir.path();
  struct Job {
    const char* name;
    const char* tree;
    const char* catalogue;
  };
  // Six jobs write into the one SOL tree, and the other four each have a tree of their own.
  const Job jobs[] = {{"faces-classic", "SOL", nullptr}, {"faces-simple", "SOL", nullptr},
                      {"table", "SOL", nullptr},         {"backgrounds", "SOL", nullptr},
                      {"interface", "SOL", nullptr},     {"cursors-sounds", "SOL", nullptr},
                      {"extra-large", "soladd", nullptr}, {"addon-cards", "c01", "c01.dat"},
                      {"addon-decks", "d01", "d01.dat"}, {"addon-backgrounds", "b01", "b01.dat"}};
  // Side by side, one process a job, as the build runs them.
  std::vector<std::unique_ptr<QProcess>> runs;
  for (const Job& job : jobs) {
    QStringList args = {job.name, fresh + "/" + job.tree, "--decks", KAVELUND_PICTURE_DECKS,
                        "--icons", KAVELUND_PICTURE_ICONS, "--data", KAVELUND_PICTURE_DATA};
    // Only the three add-on jobs write a catalogue.
    if (job.catalogue) args << "--catalogue" << fresh + "/" + job.catalogue;
    runs.push_back(std::make_unique<QProcess>());
    // start() does not wait for the job to end, so all ten are launched before the loop below
    // waits for the first.
    runs.back()->start(KAVELUND_PICTURE_GENERATOR, args);
  }
  for (size_t i = 0; i < runs.size(); ++i) {
    ASSERT_TRUE(runs[i]->waitForFinished(120000)) << jobs[i].name;
    // Checked before the exit code, which means something only after a normal exit.
    ASSERT_EQ(runs[i]->exitStatus(), QProcess::NormalExit) << jobs[i].name;
    ASSERT_EQ(runs[i]->exitCode(), 0) << jobs[i].name << ": " << runs[i]->readAllStandardError().toStdString();
  }

  const std::pair<const char*, const char*> libraries[] = {
      {"SOL", "SOL.RGF"}, {"soladd", "plus/soladd.rgf"}, {"c01", "plus/c01.rgf"}, {"d01", "plus/d01.rgf"}, {"b01", "plus/b01.rgf"}};
  int compared = 0;
  for (const auto& [tree, library] : libraries) {
    const QString built = QString(KAVELUND_PICTURE_TREES) + "/" + tree;
    const QStringList freshFiles = filesUnder(fresh + "/" + tree);
    const QStringList builtFiles = filesUnder(built);
    // The comparison goes both ways. This loop finds files the build has and the generator no
    // longer makes; the next finds new files that the build lacks.
    for (const QString& file : builtFiles) {
      EXPECT_TRUE(freshFiles.contains(file)) << tree << "/" << file.toStdString() << " is left over in the build";
    }
    // Counts every differing file, but only the first five in a tree are named, so a change to all
    // pictures does not flood the log.
    int differ = 0;
    for (const QString& file : freshFiles) {
      if (!builtFiles.contains(file)) {
        ADD_FAILURE() << tree << "/" << file.toStdString() << " is missing from the build";
      } else if (contents(fresh + "/" + tree + "/" + file) != contents(built + "/" + file) && ++differ <= 5) {
        ADD_FAILURE() << tree << "/" << file.toStdString() << " differs";
      }
      ++compared;
    }
    EXPECT_EQ(differ, 0) << tree;

    // Packed again by the build's own rule.
    QProcess pack;
    // The -D definitions come before -P because CMake reads its arguments in order, and the script
    // must already know them when it runs.
    pack.start(KAVELUND_PICTURE_CMAKE, {"-DRCC=" KAVELUND_PICTURE_RCC, "-DSOURCE_DIR=" + fresh + "/" + tree,
                                        "-DOUTPUT=" + fresh + "/packed/" + library, "-P", KAVELUND_PICTURE_PACK_SCRIPT});
    ASSERT_TRUE(pack.waitForFinished(60000)) << library;
    ASSERT_EQ(pack.exitCode(), 0) << library << ": " << pack.readAllStandardError().toStdString();
    const QByteArray packed = contents(fresh + "/packed/" + library);
    EXPECT_FALSE(packed.isEmpty()) << library;
    // Compared inside EXPECT_TRUE so that a mismatch prints the library's name, not the bytes of
    // two whole files.
    EXPECT_TRUE(packed == contents(QString::fromStdString(kStage) + library)) << library << " packs to other bytes";
  }
  // Guards against an empty success: with no files on either side, the loops above would find
  // nothing to complain about.
  EXPECT_GT(compared, 800);
  for (const char* catalogue : {"c01.dat", "d01.dat", "b01.dat"}) {
    const QByteArray made = contents(fresh + "/" + catalogue);
    EXPECT_FALSE(made.isEmpty()) << catalogue;
    EXPECT_EQ(made, contents(QString::fromStdString(kStage) + "plus/" + catalogue)) << catalogue;
  }
}

// Lays the pictures out on one sheet, enlarged without smoothing, for a look by eye:
// build/test-output/picture_library.png.
TEST_F(PictureLibraryTest, WritesAContactSheet) {
  ASSERT_TRUE(sol_ && soladd_);
  // Taller than the layout is expected to need; the unused part is cut off when the sheet is
  // saved.
  QImage sheet(1500, 3000, QImage::Format_RGB32);
  sheet.fill(QColor(0, 128, 0));
  QPainter p(&sheet);
  // The next free position, and the height of the tallest picture in the current row. put and
  // newRow share and move all three.
  int x = 8, y = 8, rowHeight = 0;
  auto put = [&](const QImage& image, int zoom = 1) {
    if (image.isNull()) return;
    const QImage big = image.scaled(image.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // Starts a new row when the picture would cross the right margin at 1492. The drop is the
    // height of the tallest picture so far, so rows do not overlap.
    if (x + big.width() > sheet.width() - 8) {
      x = 8;
      y += rowHeight + 8;
      rowHeight = 0;
    }
    p.drawImage(x, y, big);
    x += big.width() + 6;
    rowHeight = std::max(rowHeight, big.height());
  };
  auto newRow = [&] {
    x = 8;
    y += rowHeight + 10;
    rowHeight = 0;
  };
  put(sol_->bitmap("CB001S"));
  put(sol_->bitmap("CB002H"));
  put(sol_->bitmap("CB004D"));
  newRow();
  // Row 2 of a strip begins with cards 10 to 12, so this copies the three court cards of hearts at
  // each size.
  for (const Size& s : kTableSizes) put(sol_->bitmap(std::string("C") + s.letter + "003H").copy(0, 2 * s.h, 3 * s.w, s.h), 2);
  put(sol_->bitmap("CX001C").copy(0, 0, 2 * 102, 138), 1);
  newRow();
  for (int back = 1; back <= 28; ++back) put(sol_->bitmap("DB" + three(back)));
  newRow();
  for (const char* suffix : kPlaceSuffixes) put(sol_->bitmap(std::string("WB") + suffix));
  newRow();
  for (const Size& s : kTableSizes) put(sol_->bitmap(std::string("JOKER_") + s.letter));
  put(soladd_->bitmap("JOKER_X"));
  put(soladd_->bitmap("DX011"));
  put(sol_->bitmap("DN011"), 2);
  put(sol_->bitmap("SHADOW_B1"), 2);
  put(sol_->bitmap("SHADOW_B2"), 2);
  put(sol_->bitmap("3D_BORDER_B1"), 2);
  newRow();
  put(sol_->bitmap("CL003H"), 2);
  put(sol_->bitmap("CARD_WITH_SHADOW"));
  put(sol_->bitmap("CARD_IRR_PILES_YES"));
  put(sol_->bitmap("BMP_PAUSE_1"));
  put(sol_->bitmap("BMP_PAUSE_2"));
  newRow();
  // The chooser's pictures as the chooser shows them: magenta see-through, on the table's green.
  for (const std::string& name : chooserPreviewNames()) {
    // Needs a format with alpha, so that the keyed pixels can be cleared and the sheet's green
    // shows through them.
    QImage picture = sol_->bitmap(name).convertToFormat(QImage::Format_ARGB32);
    for (int py = 0; py < picture.height(); ++py)
      for (int px = 0; px < picture.width(); ++px)
        if (isKey(picture.pixel(px, py))) picture.setPixel(px, py, qRgba(0, 0, 0, 0));
    put(picture, 2);
  }
  newRow();
  for (const auto& name : sol_->names(ResourceType::Bitmap)) {
    // rfind with position 0 tests for a prefix. Names with the "2000_" prefix do not start with
    // "TB_", so that look of the toolbar stays off the sheet.
    if ((name.rfind("TB_", 0) == 0 && name.find("_SMALL") != std::string::npos) || name.rfind("MN_", 0) == 0 ||
        name.rfind("BTN_", 0) == 0 || name.rfind("STATUSBAR", 0) == 0 || name.rfind("SUIT_", 0) == 0 ||
        name.rfind("PROG_", 0) == 0 || name.find("TREE") != std::string::npos) {
      put(sol_->bitmap(name), 2);
    }
  }
  newRow();
  for (const char* cursor : {"CUR_ARROW1A", "CUR_ARROW2B", "CUR_RIGHT_HAND1A", "CUR_RIGHT_HAND2A", "CUR_LEFT_HAND1B"}) {
    put(sol_->cursor(cursor)->image, 2);
  }
  for (const auto& name : sol_->names(ResourceType::Bitmap)) {
    // Picks names such as "B101": four characters, a 'B', then a digit. The cast is needed because
    // isdigit is undefined for negative char values.
    if (name.size() == 4 && name[0] == 'B' && std::isdigit(static_cast<unsigned char>(name[1]))) put(sol_->bitmap(name).scaled(64, 64));
  }
  // Painting must be finished before the sheet is cropped and saved.
  p.end();
  const QString folder = QString(KAVELUND_TEST_BUILD_DIR) + "/test-output";
  // save() does not create folders, so the path is made first.
  QDir().mkpath(folder);
  // Keeps only the height in use, down to the last row plus a margin of 8 and at most the full
  // 3000.
  EXPECT_TRUE(sheet.copy(0, 0, sheet.width(), std::min(sheet.height(), y + rowHeight + 8)).save(folder + "/picture_library.png"));
}

}  // namespace
