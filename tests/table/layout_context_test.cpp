#include "table/layout_context.h"

#include <gtest/gtest.h>

#include <limits>

#include "layout_fixture.h"

namespace {

using namespace table;
using LayoutContextTest = testsupport::LayoutTest;

LayoutContext valuesFor(const LayoutInputs& in) {
  LayoutContext ctx;
  fnInitLayoutContext(ctx, in);
  fnComputePassValues(ctx);
  return ctx;
}

TEST(LayoutCodeTest, RowDigitAndArrangement) {
  EXPECT_EQ(LayoutCode::parse("2001").row(), 2);
  EXPECT_EQ(LayoutCode::parse("2001").arrangement, 1);
  EXPECT_EQ(LayoutCode::parse("0249").arrangement, 249);
  EXPECT_EQ(LayoutCode::parse("0249").row(), 0);
  EXPECT_EQ(LayoutCode::parse("-099").arrangement, 99);
  EXPECT_EQ(LayoutCode::parse("-099").row(), 0);  // a rule that was not read counts as row 0
  EXPECT_EQ(LayoutCode::parse("1 07").arrangement, -1);
  EXPECT_EQ(LayoutCode::parse("").arrangement, -1);
  EXPECT_EQ(LayoutCode::parse("10040").arrangement, 4);  // only characters 2 to 4 count
}

// The layout values at form heights 499 and 500, with and without a stock, with the stock row
// digits and codes that move the rows and the margin. Play area 1024 wide from y = 30.
TEST_F(LayoutContextTest, LayoutValuesByFormHeightAndStockCode) {
  struct Case {
    int formHeight, playWidth;
    const char* stock;
    int stockCount;
    const char* fifth;
    int rowSpacing, layoutWidth, row1, row2, row3, leftMargin;
  } cases[] = {
      {500, 1024, "0000", 0, "0000", 10, 1022, 40, 146, 252, 5},
      {499, 1024, "0000", 0, "0000", 5, 1012, 35, 136, 237, 5},
      {500, 1024, "1003", 2, "0000", 10, 1022, 55, 176, 282, 29},  // row "1" and code 003 each add 15
      {500, 1024, "2005", 1, "0000", 10, 1022, 40, 161, 267, 29},  // row "2" adds 15 below row 1 only
      {500, 1024, "1013", 2, "0000", 10, 1022, 55, 161, 267, 14},  // the shadow offset, no extra 15
      {500, 600, "1013", 2, "0000", 10, 598, 55, 161, 267, 12},    // narrow: 3 + shadow
      {500, 1024, "1013", 3, "0004", 10, 1022, 55, 161, 267, 29},  // fifth code 004 adds 15
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.formHeight << " " << c.stock << " " << c.fifth << " " << c.playWidth);
    LayoutInputs in = testsupport::layoutInputs(host, c.stock, c.stockCount, "0000", 0, "2001", 7, "0000", 0, c.fifth, 1);
    in.formHeight = c.formHeight;
    in.playWidth = c.playWidth;
    in.topOffset = 30;
    const LayoutContext ctx = valuesFor(in);
    EXPECT_EQ(ctx.RowSpacing, c.rowSpacing);
    EXPECT_EQ(ctx.LayoutWidth, c.layoutWidth);
    EXPECT_EQ(ctx.Row1Y, c.row1);
    EXPECT_EQ(ctx.Row2Y, c.row2);
    EXPECT_EQ(ctx.Row3Y, c.row3);
    EXPECT_EQ(ctx.Row4Y, c.row3 + c.rowSpacing + 96);
    EXPECT_EQ(ctx.LeftMargin, c.leftMargin);
  }
}

TEST_F(LayoutContextTest, TableauCode015HasItsOwnRows) {
  LayoutInputs in = testsupport::layoutInputs(host, "0000", 0, "0000", 0, "2015", 7);
  in.topOffset = 30;
  const LayoutContext ctx = valuesFor(in);
  EXPECT_EQ(ctx.Row1Y, 45);
  EXPECT_EQ(ctx.Row2Y, 146);
  EXPECT_EQ(ctx.Row3Y, 247);
  EXPECT_EQ(ctx.Row4Y, 358);  // row 4 keeps the common value
}

TEST_F(LayoutContextTest, GapsOfLowScreensAndCentredRows) {
  setRule(381, 2);
  setRule(382, 8);
  LayoutInputs in = testsupport::layoutInputs(host, "1013", 2, "1008", 8, "2001", 7);
  in.topOffset = 30;
  in.playHeight = 767;
  in.statusBarHeight = 20;
  host.clientH = 740;  // a 28-pixel frame
  LayoutContext ctx = valuesFor(in);
  EXPECT_EQ(ctx.ColumnGap, 15);
  EXPECT_EQ(ctx.WideGap, 20);
  EXPECT_EQ(ctx.LayoutHeight, 737);
  EXPECT_EQ(ctx.Centred3Y[0], 30 + 214);
  EXPECT_EQ(ctx.Centred3Y[2], 30 + 214 + 2 * 106);
  EXPECT_EQ(ctx.Centred4Y[0], 30 + 161);
  EXPECT_EQ(ctx.Centred4Y[3], 30 + 161 + 3 * 106);
  EXPECT_EQ(ctx.BottomLimitY, 768 - 5 - 96 - 20 - 28);

  host.screenH = 480;
  in.playHeight = 200;  // no room: the centred rows start just below the top
  ctx = valuesFor(in);
  EXPECT_EQ(ctx.ColumnGap, 5);
  EXPECT_EQ(ctx.WideGap, 10);
  EXPECT_EQ(ctx.Centred3Y[0], 32);
  EXPECT_EQ(ctx.Centred4Y[0], 32);
}

TEST(LayoutArithmeticTest, TruncationTowardZero) {
  EXPECT_EQ(half(-3), -1);
  EXPECT_EQ(half(3), 1);
  EXPECT_EQ(tr(-7.45), -7);
  EXPECT_EQ(tr(60.35), 60);
  EXPECT_EQ(tr(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(tr(1e300), std::numeric_limits<int>::max());
  EXPECT_EQ(divAtLeastOne(7, 0), 7);
}

}  // namespace
