/*
 * Each test starts a fresh driver through Started, draws with it, and checks the result by reading
 * pixels back, one at a time through GetPixel or all at once through Pixels. Colour values are
 * palette indices, and 0 is the cleared screen. The file also checks the stroke font reader and
 * WritePng.
 */
#include "platform/graphics/graphics_driver.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/graphics/palette.h"
#include "platform/graphics/png_file.h"
#include "platform/graphics/stroke_font.h"
#include "tests/support/png_pixels.h"
#include "tests/support/temp_folder.h"

namespace kv::platform::graphics {
namespace {

// Selects the adapter first and then starts the driver. A failed start is recorded, and the driver
// is still returned.
GraphicsDriver Started(Adapter adapter = Adapter::kVga) {
  GraphicsDriver g;
  g.SelectAdapter(adapter);
  EXPECT_EQ(g.InitGraph(), kGraphicsOk);
  return g;
}

// Counts the pixels of one colour across the whole screen.
int CountColor(const GraphicsDriver& g, int color) {
  int n = 0;
  for (std::uint8_t p : g.Pixels()) n += p == color;
  return n;
}

struct GeometryCase {
  Adapter adapter;
  const char* name;
  int maxX, maxY, maxColor;
};

class AdapterGeometryTest : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(AdapterGeometryTest, StartsWithTheAdaptersScreenAndColours) {
  const GeometryCase& c = GetParam();
  // Adapter names parse without regard to case, as "ega" and "VGA" both do.
  EXPECT_EQ(ParseAdapter(c.name), c.adapter);
  GraphicsDriver g = Started(c.adapter);
  EXPECT_TRUE(g.Active());
  EXPECT_EQ(g.MaxX(), c.maxX);
  EXPECT_EQ(g.MaxY(), c.maxY);
  EXPECT_EQ(g.MaxColor(), c.maxColor);
  g.SetColor(14);  // a two-colour adapter draws every colour as its one foreground colour
  EXPECT_EQ(g.GetColor(), c.maxColor == 1 ? 1 : 14);
}

INSTANTIATE_TEST_SUITE_P(Adapters, AdapterGeometryTest,
                         ::testing::Values(GeometryCase{Adapter::kVga, "VGA", 639, 479, 15},
                                           GeometryCase{Adapter::kEga, "ega", 639, 349, 15},
                                           GeometryCase{Adapter::kCga, "cga", 639, 199, 1},
                                           GeometryCase{Adapter::kHercules, "Hercules", 719, 347,
                                                        1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GraphicsDriver, UnknownAdapterNameIsRefused) {
  EXPECT_EQ(ParseAdapter("svga"), std::nullopt);
}

TEST(GraphicsDriver, LinesFollowTheirStyleAndThickness) {
  GraphicsDriver g = Started();
  g.SetColor(7);
  g.SetLineStyle(kDottedLine, kNormalWidth);
  g.Line(0, 10, 15, 10);  // 1100 1100 1100 1100
  std::string dots;
  for (int x = 0; x < 16; ++x) dots += g.GetPixel(x, 10) == 7 ? '#' : '.';
  // The pattern repeats every 4 pixels, two set and two clear, across the 16 pixels of the line.
  EXPECT_EQ(dots, "##..##..##..##..");
  g.SetLineStyle(kSolidLine, kThickWidth);
  g.Line(100, 50, 200, 50);  // flat lines thicken up and down
  EXPECT_EQ(g.GetPixel(150, 49), 7);
  EXPECT_EQ(g.GetPixel(150, 51), 7);
  // Thick lines are 3 pixels wide: rows 49 to 51 are set and row 52 is not.
  EXPECT_EQ(g.GetPixel(150, 52), 0);
  g.Line(300, 50, 300, 150);  // steep lines sideways
  EXPECT_EQ(g.GetPixel(299, 100), 7);
  EXPECT_EQ(g.GetPixel(301, 100), 7);
  EXPECT_EQ(g.GetPixel(302, 100), 0);
}

TEST(GraphicsDriver, XorDrawingTwiceLeavesThePictureAsItWas) {
  GraphicsDriver g = Started();
  g.SetFillStyle(FillKind::kSolid, 6);
  g.Bar(0, 0, 100, 100);
  const std::vector<std::uint8_t> before = g.Pixels();
  g.SetWriteMode(WriteMode::kXor);
  g.SetColor(14);
  g.SetLineStyle(kSolidLine, kThickWidth);
  for (int pass = 0; pass < 2; ++pass) {
    g.MoveTo(10, 10);
    g.LineTo(90, 40);
    // The second pass XORs exactly the same pixels as the first, so every change it made is
    // undone.
    g.LineTo(200, 300);
    if (pass == 0) {
      EXPECT_NE(g.Pixels(), before);
      // Where the line crosses the bar, the XOR of bar colour 6 and pen colour 14 is written.
      EXPECT_EQ(g.GetPixel(10, 10), 6 ^ 14);
    }
  }
  EXPECT_EQ(g.Pixels(), before);
}

TEST(GraphicsDriver, AFigureInvertsEachOfItsPixelsOnce) {
  GraphicsDriver g = Started();
  g.SetWriteMode(WriteMode::kXor);
  g.SetColor(7);
  g.BeginFigure();
  g.MoveTo(10, 10);
  g.LineTo(20, 10);  // the corner pixel is on both lines
  g.LineTo(20, 20);
  g.EndFigure();
  EXPECT_EQ(g.GetPixel(20, 10), 7);
  // Each line has 11 pixels, and counting the shared corner once gives 21; had it been inverted
  // twice, the corner would be back to 0.
  EXPECT_EQ(CountColor(g, 7), 21);
  g.BeginFigure();
  g.MoveTo(10, 10);
  g.LineTo(20, 10);
  g.LineTo(20, 20);
  g.EndFigure();
  // The same figure drawn again inverts every pixel back, leaving the whole screen 0.
  EXPECT_EQ(CountColor(g, 0), static_cast<int>(g.Pixels().size()));
}

TEST(GraphicsDriver, ViewportMovesTheOriginAndClips) {
  GraphicsDriver g = Started();
  g.SetViewport(100, 100, 199, 149, true);
  g.SetColor(2);
  // The line runs far past both sides of the viewport and is clipped to its 100 columns.
  g.Line(-50, 10, 500, 10);
  EXPECT_EQ(g.GetPixel(0, 10), 2);  // viewport-relative
  g.SetViewport(0, 0, g.MaxX(), g.MaxY(), true);
  // Back on the full screen, x 99 lies just left of the viewport and was clipped.
  EXPECT_EQ(g.GetPixel(99, 110), 0);
  EXPECT_EQ(g.GetPixel(100, 110), 2);
  EXPECT_EQ(g.GetPixel(199, 110), 2);
  EXPECT_EQ(g.GetPixel(200, 110), 0);
  // Columns 100 to 199 on one row give 100 pixels.
  EXPECT_EQ(CountColor(g, 2), 100);
  g.SetViewport(100, 100, 199, 149, true);
  g.ClearViewport();
  // ClearViewport clears only the viewport, and every pixel of colour 2 lay inside it.
  EXPECT_EQ(CountColor(g, 2), 0);
}

TEST(GraphicsDriver, FloodFillWithAPatternStaysInsideItsBorder) {
  GraphicsDriver g = Started();
  g.SetColor(6);
  g.Rectangle(10, 10, 50, 30);
  g.SetFillPattern({0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}, 6);
  // The fill stops at pixels of border colour 6, the colour the rectangle was drawn in.
  g.FloodFill(20, 20, 6);
  EXPECT_EQ(g.GetPixel(9, 20), 0);
  EXPECT_EQ(g.GetPixel(60, 20), 0);
  // A checkerboard inside: 39 x 19 pixels, half of them (rounded by the pattern) set.
  int inside = 0;
  for (int y = 11; y < 30; ++y)
    for (int x = 11; x < 50; ++x) inside += g.GetPixel(x, y) == 6;
  // 39 times 19 is 741, so 370 or 371 pixels of the checkerboard may be set.
  EXPECT_GE(inside, 39 * 19 / 2);
  EXPECT_LE(inside, 39 * 19 / 2 + 1);
  EXPECT_NE(g.GetPixel(11, 11), g.GetPixel(12, 11));
  // A seed on the border fills nothing; an open outline lets the fill run everywhere.
  const std::vector<std::uint8_t> before = g.Pixels();
  // A seed on a border-coloured pixel changes nothing.
  g.FloodFill(10, 20, 6);
  EXPECT_EQ(g.Pixels(), before);
  g.SetFillStyle(FillKind::kSolid, 4);
  // The seed lies outside the rectangle and the fill stops only at colour 6, so the solid fill
  // spreads over the rest of the screen.
  g.FloodFill(100, 100, 6);
  EXPECT_EQ(g.GetPixel(600, 400), 4);
  EXPECT_EQ(g.GetPixel(20, 20) == 6 || g.GetPixel(20, 20) == 0, true);  // inside untouched
}

TEST(GraphicsDriver, BarFillsItsRectangleInTheFillColour) {
  GraphicsDriver g = Started();
  g.SetFillStyle(FillKind::kSolid, 4);
  g.Bar(5, 5, 14, 9);
  // Bar includes both corners: 10 columns from 5 to 14 times 5 rows from 5 to 9 gives 50.
  EXPECT_EQ(CountColor(g, 4), 50);
  g.PutPixel(0, 0, 12);
  EXPECT_EQ(g.GetPixel(0, 0), 12);
}

TEST(GraphicsDriver, TextIsMeasuredAndJustifiedAroundItsPoint) {
  GraphicsDriver g = Started();
  g.SetTextStyle(TextFont::kDefault, 1);
  // The default font uses 8 pixels per character at size 1, so 5 letters give 40; size 3 gives 2 ×
  // 24 = 48 wide and 24 high.
  EXPECT_EQ(g.TextWidth("Reset"), 40);
  EXPECT_EQ(g.TextHeight("H"), 8);
  g.SetTextStyle(TextFont::kDefault, 3);
  EXPECT_EQ(g.TextWidth("12"), 48);
  EXPECT_EQ(g.TextHeight("H"), 24);
  g.SetTextStyle(TextFont::kStroked, 4);
  EXPECT_EQ(g.TextHeight("H"), 14);
  // Stroked widths depend on the characters, so longer text measures wider.
  EXPECT_GT(g.TextWidth("300.00"), g.TextWidth("-0.12"));
  g.SetTextStyle(TextFont::kStroked, 5);
  EXPECT_GT(g.TextWidth("300.00"), 0);

  // Centred text lies left and right of its point; right-justified text ends there.
  g.SetTextStyle(TextFont::kDefault, 1);
  g.SetColor(15);
  g.SetTextJustify(HorizontalJustify::kCenter, VerticalJustify::kCenter);
  g.OutTextXY(320, 240, "HHHH");
  int minX = 9999, maxX = -1, minY = 9999, maxY = -1;
  for (int y = 0; y <= g.MaxY(); ++y)
    for (int x = 0; x <= g.MaxX(); ++x)
      if (g.GetPixel(x, y) == 15) {
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
      }
  // Four 8-pixel characters centred at 320 span about 304 to 335, so the drawn pixels must start
  // and end near those edges, and vertically they stay within 4 of 240.
  EXPECT_GE(minX, 304);
  EXPECT_LT(minX, 310);
  EXPECT_GT(maxX, 330);
  EXPECT_LT(maxX, 336);
  EXPECT_GE(minY, 236);
  EXPECT_LE(maxY, 244);
  g.ClearDevice();
  g.SetTextJustify(HorizontalJustify::kLeft, VerticalJustify::kTop);
  g.MoveTo(10, 10);
  g.OutText("AB");
  // OutText moves the current position on by the text width: 10 + 16 = 26.
  EXPECT_EQ(g.Position().x, 26);
  g.OutTextXY(100, 100, std::string(1, '\x10'));  // the entry marker triangle
  EXPECT_EQ(g.GetPixel(103, 103), 15);
  g.OutTextXY(200, 100, std::string(1, '\xdb'));  // the full block
  // The count must exceed 64 once the block is drawn beside the triangle.
  EXPECT_EQ(CountColor(g, 15) > 64, true);
}

TEST(GraphicsDriver, ImagesRoundTripAndOnlyFitOneBlock) {
  for (Adapter adapter : {Adapter::kVga, Adapter::kHercules}) {
    GraphicsDriver g = Started(adapter);
    // Scatters pixels of all 16 colours inside the 97 by 41 area saved below.
    for (int i = 0; i < 200; ++i) g.PutPixel(i * 7 % 97, i * 13 % 41, i % 16);
    std::vector<std::uint8_t> image;
    g.GetImage(0, 0, 96, 40, image);
    EXPECT_EQ(image.size(), g.ImageSize(0, 0, 96, 40));
    const std::vector<std::uint8_t> before = g.Pixels();
    g.ClearDevice();
    // Copy mode puts back exactly the saved pixels.
    EXPECT_TRUE(g.PutImage(0, 0, image.data(), image.size(), PutOp::kCopy));
    EXPECT_EQ(g.Pixels(), before);
    // XOR of the image onto an identical picture clears every pixel to 0.
    EXPECT_TRUE(g.PutImage(0, 0, image.data(), image.size(), PutOp::kXor));
    EXPECT_EQ(CountColor(g, 0), static_cast<int>(g.Pixels().size()));
    // A buffer one byte shorter than ImageSize is refused.
    EXPECT_FALSE(g.PutImage(0, 0, image.data(), image.size() - 1, PutOp::kCopy));
  }
  GraphicsDriver g = Started();
  EXPECT_EQ(g.ImageSize(0, 0, 639, 1), 4u + 640u);
  // The full screen is too large for one image block, so ImageSize reports 0.
  EXPECT_EQ(g.ImageSize(0, 0, 639, 479), 0u);  // larger than one block
}

TEST(StrokeFont, ReadsEveryPrintableGlyphAndRefusesABrokenFile) {
  const StrokeFont* font = RomanSimplexFont();
  ASSERT_NE(font, nullptr);
  // Every printable code from 32 to 126 must have a glyph.
  for (int ch = 32; ch <= 126; ++ch)
    ASSERT_NE(font->Glyph(static_cast<unsigned char>(ch)), nullptr);
  EXPECT_TRUE(font->Glyph(' ')->strokes.empty());
  EXPECT_EQ(font->Glyph('H')->strokes.size(), 3u);
  // The first stroke of H starts at the font's cap line.
  EXPECT_EQ(font->Glyph('H')->strokes[0].front().y, StrokeFont::kCapTop);
  EXPECT_EQ(font->Glyph(200), nullptr);
  // Text that does not parse as a complete font gives no font.
  EXPECT_FALSE(StrokeFont::FromJhf("  699  1JZ\n  714  9MWRFRT\n").has_value());
  EXPECT_FALSE(StrokeFont::FromJhf("garbage").has_value());
}

TEST(PngFile, HoldsTheScreenAsShownInFourBitPalettePixels) {
  testing::TempFolder folder;
  GraphicsDriver g = Started(Adapter::kEga);
  g.PutPixel(10, 20, 14);
  g.PutPixel(639, 349, 4);
  // Pixels of value 0 are written with the background colour's palette entry, so (0,0) takes
  // colour 1's RGB.
  g.SetBkColor(1);  // value 0 shows in the background colour
  ASSERT_TRUE(WritePng("SHOT.PNG", g));
  const std::optional<testing::PngPixels> png = testing::ReadPng("SHOT.PNG");
  ASSERT_TRUE(png);
  EXPECT_EQ(png->width, 640);
  EXPECT_EQ(png->height, 350);
  EXPECT_TRUE(png->palette);
  EXPECT_EQ(png->bitDepth, 4);
  // The expected values are the RGB palette entries of colours 14, 4 and 1.
  EXPECT_EQ(png->At(10, 20), 0xFFFF55u);
  EXPECT_EQ(png->At(639, 349), 0xAA0000u);
  EXPECT_EQ(png->At(0, 0), 0x0000AAu);
  // A path into a folder that does not exist makes WritePng return false.
  EXPECT_FALSE(WritePng("no/such/folder/SHOT.PNG", g));
}

}  // namespace
}  // namespace kv::platform::graphics
