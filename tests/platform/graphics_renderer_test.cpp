/*
 * Checks that GraphicsRenderer turns a GraphicsDriver picture into terminal output. The first
 * Render, a Render after Invalidate and a Render after a background change send the whole picture.
 * Other Renders send only the cells that changed, or the empty string when nothing did. The last
 * test checks how a terminal's answer to the picture query is parsed and how a picture mode is
 * chosen from it.
 */
#include "platform/terminal/graphics_renderer.h"

#include <gtest/gtest.h>

#include "platform/terminal/picture_query.h"

namespace kv::platform {
namespace {

using graphics::GraphicsDriver;

// Builds a fresh driver each call, so every test starts from the same frame, lines and text row;
// the text at y 400 is where the first test later redraws one digit.
GraphicsDriver Picture() {
  GraphicsDriver g;
  EXPECT_EQ(g.InitGraph(), graphics::kGraphicsOk);
  g.SetColor(7);
  g.Rectangle(0, 0, 511, 336);
  g.SetColor(6);
  for (int i = 0; i < 40; ++i) g.Line(20 + i * 10, 40, 60 + i * 9, 300);
  g.SetColor(14);
  g.OutTextXY(100, 400, "Mon, Jan 05 2026  12:30:41 UTC");
  return g;
}

TEST(GraphicsRenderer, SendsThePictureOnceThenOnlyTheCellsThatChanged) {
  GraphicsRenderer renderer({}, nullptr);
  GraphicsDriver g = Picture();
  const std::string first = renderer.Render(g);
  // The first frame starts with an attribute reset and a screen clear and then carries the whole
  // picture, hence well over 2000 bytes.
  EXPECT_GT(first.size(), 2000u);
  EXPECT_TRUE(first.starts_with("\x1b[0m\x1b[2J"));
  EXPECT_EQ(renderer.Render(g), "");  // nothing changed

  // The seconds digit: a few cells of one or two rows.
  g.SetFillStyle(graphics::FillKind::kSolid, 0);
  // Blanking an 8 by 8 box and redrawing one glyph touches only a few cells, so the update must
  // stay under 120 bytes and must not clear the screen.
  g.Bar(340, 400, 347, 407);
  g.SetColor(14);
  g.OutTextXY(340, 400, "2");
  const std::string digit = renderer.Render(g);
  EXPECT_GT(digit.size(), 0u);
  EXPECT_LT(digit.size(), 120u);
  EXPECT_EQ(digit.find("\x1b[2J"), std::string::npos);

  // Drawing what is already there changes no cell.
  g.OutTextXY(340, 400, "2");
  EXPECT_EQ(renderer.Render(g), "");

  // After Invalidate the renderer no longer trusts what it sent, so the full picture goes out
  // again.
  renderer.Invalidate();
  EXPECT_GT(renderer.Render(g).size(), 2000u);
}

TEST(GraphicsRenderer, FollowsTheBackgroundColour) {
  GraphicsRenderer renderer({}, nullptr);
  GraphicsDriver g = Picture();
  renderer.Render(g);
  g.SetBkColor(15);  // the flash of a sequence change: every black pixel turns white
  const std::string flash = renderer.Render(g);
  EXPECT_GT(flash.size(), 2000u);                   // the whole picture again
  EXPECT_NE(flash.find("107"), std::string::npos);  // on bright white
}

TEST(PictureQuery, TellsKittySixelAndNothingApartAndKeepsTypedKeys) {
  struct Case {
    const char* name;
    std::string answer;
    bool complete;
    PictureMode mode;
    std::string other;
  };
  // A kitty reply of OK gives kitty, while a refused one falls back to symbols. Sixel needs 4 as a
  // field of its own in the attributes, so 42 does not count. Bytes typed around the answers come
  // back in otherBytes, and an empty answer is not complete.
  const Case cases[] = {
      {"kitty", "\x1b_Gi=31;OK\x1b\\\x1b[?62;22c", true, PictureMode::kKitty, ""},
      {"sixel", "\x1b[?62;4;22c", true, PictureMode::kSixel, ""},
      {"neither", "\x1b[?1;2c", true, PictureMode::kSymbols, ""},
      {"kitty refused", "\x1b_Gi=31;ENOTSUPPORTED\x1b\\\x1b[?64c", true, PictureMode::kSymbols, ""},
      {"keys meanwhile", "ab\x1b[?62;4c\x1bOP", true, PictureMode::kSixel, "ab\x1bOP"},
      {"no answer", "", false, PictureMode::kSymbols, ""},
      {"attribute 42 is not 4", "\x1b[?62;42c", true, PictureMode::kSymbols, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PictureQueryReply reply = ParsePictureQueryReply(c.answer);
    EXPECT_EQ(reply.complete, c.complete);
    EXPECT_EQ(ChoosePictureMode(reply), c.mode);
    EXPECT_EQ(reply.otherBytes, c.other);
  }
  EXPECT_EQ(ParsePictureMode("sixel"), PictureMode::kSixel);
  // Only known mode names parse; any other name gives nullopt.
  EXPECT_EQ(ParsePictureMode("braille"), std::nullopt);
}

}  // namespace
}  // namespace kv::platform
