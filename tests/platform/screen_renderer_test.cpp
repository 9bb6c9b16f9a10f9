/*
 * Checks the bytes ScreenRenderer emits for a PC text screen. The first frame clears and draws
 * everything, and later frames send only changed cells with the fewest cursor moves. PC attributes
 * become ANSI colours, with or without bold for bright colours. Characters are written as UTF-8
 * glyphs, never as controls. Blinking follows the phase argument, and the cursor's place, shape
 * and visibility are kept in step. One test sums the bytes of ten simulated minutes against a
 * budget.
 */
#include "platform/terminal/screen_renderer.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>

#include "tests/platform/test_screens.h"

namespace kv::platform {
namespace {

using test::BlankScreen;
using test::Put;

// A renderer that has already drawn `screen` once.
ScreenRenderer DrawnOnce(const TextScreen& screen, RendererOptions options = {}) {
  // Rendering once makes the next Render a pure diff against this screen, so each case sees only
  // the bytes its own change costs.
  ScreenRenderer renderer(options);
  renderer.Render(screen, true);
  return renderer;
}

TEST(ScreenRendererTest, FirstFrameClearsAndDrawsEverySecondOneNothing) {
  TextScreen screen = BlankScreen();
  Put(screen, 1, 1, "TOP", 0x1F);
  Put(screen, 78, 25, "END", 0x4E);
  ScreenRenderer renderer;
  std::string first = renderer.Render(screen, true);
  // After the reset, clear and home, TOP gets its colour, and the blank cells after it switch to
  // 37;40. That is the colour attribute 0x07 gives, which is why the 0x07 cases below need no SGR.
  EXPECT_TRUE(first.starts_with("\x1b[0m\x1b[2J\x1b[1H\x1b[97;44mTOP\x1b[37;40m")) << first;
  // The frame ends by hiding the cursor, since this screen sets no cursor shape.
  EXPECT_TRUE(first.ends_with("\x1b[93;41mEND\x1b[?25l")) << first;
  // An unchanged screen costs nothing.
  EXPECT_EQ(renderer.Render(screen, true), "");

  renderer.Invalidate();
  // Invalidate makes the next frame repeat the full first frame byte for byte.
  EXPECT_EQ(renderer.Render(screen, true), first);
}

TEST(ScreenRendererTest, ChangedCellsCostOneMoveAndTheirCharacters) {
  struct Case {
    const char* what;
    void (*change)(TextScreen&);
    std::string bytes;
  };
  // Each expected string is the cheapest route. A one-cell gap is rewritten as a space (1 byte)
  // rather than jumped with \x1b[C (3 bytes). The nine-cell gap from column 11 to 19 is jumped
  // with \x1b[9C (4 bytes) rather than nine spaces. Column 1 drops its column field, and a new row
  // needs a full move.
  const Case cases[] = {
      {"one cell", [](TextScreen& s) { Put(s, 10, 5, "X", 0x07); }, "\x1b[5;10HX"},
      {"first column", [](TextScreen& s) { Put(s, 1, 5, "X", 0x07); }, "\x1b[5HX"},
      {"a run", [](TextScreen& s) { Put(s, 10, 5, "XYZ", 0x07); }, "\x1b[5;10HXYZ"},
      {"short gap rewritten",
       [](TextScreen& s) {
         Put(s, 10, 5, "X", 0x07);
         Put(s, 12, 5, "Y", 0x07);
       },
       "\x1b[5;10HX Y"},
      {"long gap jumped",
       [](TextScreen& s) {
         Put(s, 10, 5, "X", 0x07);
         Put(s, 20, 5, "Y", 0x07);
       },
       "\x1b[5;10HX\x1b[9CY"},
      {"two rows",
       [](TextScreen& s) {
         Put(s, 10, 5, "X", 0x07);
         Put(s, 10, 6, "Y", 0x07);
       },
       "\x1b[5;10HX\x1b[6;10HY"},
      {"colour once for a run", [](TextScreen& s) { Put(s, 10, 5, "AB", 0x1F); },
       "\x1b[5;10H\x1b[97;44mAB"},
      {"colour where it changes",
       [](TextScreen& s) {
         Put(s, 10, 5, "AB", 0x1F);
         Put(s, 12, 5, "C", 0x1E);
       },
       "\x1b[5;10H\x1b[97;44mAB\x1b[93;44mC"},
      {"colour-only change", [](TextScreen& s) { s.Attr(3, 3) = 0x70; }, "\x1b[3;3H\x1b[30;47m "},
  };
  for (const Case& c : cases) {
    TextScreen screen = BlankScreen();
    ScreenRenderer renderer = DrawnOnce(screen);
    c.change(screen);
    // Each case starts from a fresh blank screen and renderer, and the second Render proves the
    // renderer recorded what it sent.
    EXPECT_EQ(renderer.Render(screen, true), c.bytes) << c.what;
    EXPECT_EQ(renderer.Render(screen, true), "") << c.what;
  }
}

// The gap cell at column 10 keeps attribute 0x70. Rewriting it would cost two colour switches, so
// the cursor steps over it with \x1b[C.
TEST(ScreenRendererTest, GapInAnotherColourIsJumped) {
  TextScreen screen = BlankScreen();
  Put(screen, 10, 5, " ", 0x70);
  ScreenRenderer renderer = DrawnOnce(screen);
  Put(screen, 9, 5, "X", 0x07);
  Put(screen, 11, 5, "Y", 0x07);
  EXPECT_EQ(renderer.Render(screen, true), "\x1b[5;9HX\x1b[CY");
}

TEST(ScreenRendererTest, PcColoursBecomeAnsiColours) {
  struct Case {
    std::uint8_t attr;
    std::string sgr;
    std::string boldSgr;
  };
  // Normally bright foregrounds use the 90s codes, such as 0x58 giving 90. With brightViaBold they
  // become 1 plus the base colour (1;30), and dark foregrounds send 22 to cancel a bold left on.
  // 0x9F gives exactly what 0x1F gives, so bit 7 changes no colour.
  const Case cases[] = {
      {0x1F, "\x1b[97;44m", "\x1b[1;37;44m"},  {0x4E, "\x1b[93;41m", "\x1b[1;33;41m"},
      {0x71, "\x1b[34;47m", "\x1b[22;34;47m"}, {0x06, "\x1b[33;40m", "\x1b[22;33;40m"},
      {0x23, "\x1b[36;42m", "\x1b[22;36;42m"}, {0x58, "\x1b[90;45m", "\x1b[1;30;45m"},
      {0x9F, "\x1b[97;44m", "\x1b[1;37;44m"},  // blink is not the terminal's business
  };
  for (const Case& c : cases) {
    for (bool bold : {false, true}) {
      TextScreen screen = BlankScreen();
      ScreenRenderer renderer = DrawnOnce(screen, {.brightViaBold = bold, .cursorStyle = false});
      Put(screen, 2, 2, "x", c.attr);
      EXPECT_EQ(renderer.Render(screen, true), "\x1b[2;2H" + (bold ? c.boldSgr : c.sgr) + "x")
          << int(c.attr) << (bold ? " bold" : "");
    }
  }
}

TEST(ScreenRendererTest, BoxAndControlCharactersAreWrittenAsGlyphs) {
  TextScreen screen = BlankScreen();
  ScreenRenderer renderer = DrawnOnce(screen);
  // The output is each byte's glyph: 0x1B gives ←, 0x07 gives •, 0x00 a space, 0x0D gives ♪, 0x7F
  // gives ⌂ and 0x9B gives ¢. No raw control byte goes to the terminal.
  const std::uint8_t chars[] = {201, 205, 187, 0x1B, 0x07, 0x00, 0x0D, 0x7F, 0x9B};
  for (int i = 0; i < 9; ++i) screen.Char(1 + i, 1) = chars[i];
  EXPECT_EQ(renderer.Render(screen, true),
            "\x1b[1H"
            "\xE2\x95\x94\xE2\x95\x90\xE2\x95\x97"  // ╔═╗
            "\xE2\x86\x90\xE2\x80\xA2 "             // ← • and NUL as blank
            "\xE2\x99\xAA\xE2\x8C\x82\xC2\xA2");    // ♪ ⌂ ¢
}

// Whatever the screen holds, the only controls in the output are our own sequences.
TEST(ScreenRendererTest, NoScreenByteBecomesAControlSequence) {
  TextScreen screen = BlankScreen();
  // i / 2 wraps modulo 256 in the cast, so every byte value appears as a character, each paired
  // with varied attributes.
  for (int i = 0; i < kScreenBytes; i += 2) {
    screen.cells[i] = static_cast<std::uint8_t>(i / 2);
    screen.cells[i + 1] = static_cast<std::uint8_t>(i / 2 * 7);
  }
  ScreenRenderer renderer;
  std::string out = renderer.Render(screen, true);
  std::size_t i = 0;
  while (i < out.size()) {
    auto b = static_cast<unsigned char>(out[i]);
    // Every escape must be a CSI whose parameters are digits, ';' or '?' and whose final byte is
    // one the renderer uses.
    if (b == 0x1B) {
      ASSERT_EQ(out[i + 1], '[') << "at " << i;
      i += 2;
      while (i < out.size() &&
             (std::isdigit(static_cast<unsigned char>(out[i])) || out[i] == ';' || out[i] == '?')) {
        ++i;
      }
      ASSERT_LT(i, out.size());
      ASSERT_NE(std::string("HCJmhl").find(out[i]), std::string::npos) << "final " << out[i];
      ++i;
    } else {
      ASSERT_GE(b, 0x20) << "control byte at " << i;
      ASSERT_NE(b, 0x7F);
      // 0xC2 followed by 0x80..0x9F would be a UTF-8 encoded C1 control, so the next byte must be
      // at least 0xA0.
      if (b == 0xC2) {
        ASSERT_GE(static_cast<unsigned char>(out[i + 1]), 0xA0) << "C1 at " << i;
      }
      ++i;
    }
  }
}

TEST(ScreenRendererTest, BlinkingCellsFollowThePhase) {
  TextScreen screen = BlankScreen();
  Put(screen, 30, 10, "SKED", 0x8E);
  Put(screen, 40, 10, "AZ", 0x0E);
  ScreenRenderer renderer = DrawnOnce(screen);
  // In the off phase only SKED (attribute 0x8E) is blanked, drawn as spaces in its own colour. AZ
  // with 0x0E does not blink and is left alone.
  EXPECT_EQ(renderer.Render(screen, false), "\x1b[10;30H\x1b[93;40m    ");
  EXPECT_EQ(renderer.Render(screen, false), "");
  // The colour is still current from the off frame, so only the move and the letters are sent.
  EXPECT_EQ(renderer.Render(screen, true), "\x1b[10;30HSKED");
  screen.Attr(31, 10) = 0x0E;  // the blink bit alone changes
  // Clearing the blink bit under K changes nothing visible in the on phase. In the next off phase
  // K alone stays, so the row reads " K  ".
  EXPECT_EQ(renderer.Render(screen, true), "");
  EXPECT_EQ(renderer.Render(screen, false), "\x1b[10;30H K  ");
}

TEST(ScreenRendererTest, CursorPositionVisibilityAndShape) {
  TextScreen screen = BlankScreen();
  ScreenRenderer renderer = DrawnOnce(screen);
  screen.cursorShape = {6, 7};
  screen.cursorColumn = 12;
  screen.cursorRow = 3;
  // With cursorStyle on, shape {6, 7} is sent as \x1b[3 q and the cursor is shown.
  EXPECT_EQ(renderer.Render(screen, true), "\x1b[3;12H\x1b[3 q\x1b[?25h");
  EXPECT_EQ(renderer.Render(screen, true), "");

  // Writing moves the terminal's cursor: it goes back where the PC cursor stands.
  Put(screen, 5, 20, "X", 0x07);
  // The cursor goes back to 3;12 after the write, and that takes a move only because a cell was
  // written.
  EXPECT_EQ(renderer.Render(screen, true), "\x1b[20;5HX\x1b[3;12H");

  screen.cursorShape = {0, 7};
  // Shape {0, 7} sends \x1b[1 q alone, since the position and visibility are unchanged.
  EXPECT_EQ(renderer.Render(screen, true), "\x1b[1 q");
  screen.cursorShape = {0x20, 7};
  // A start value of 0x20 hides the cursor instead of setting a shape.
  EXPECT_EQ(renderer.Render(screen, true), "\x1b[?25l");

  TextScreen shown = BlankScreen();
  ScreenRenderer plain = DrawnOnce(shown, {.brightViaBold = false, .cursorStyle = false});
  shown.cursorShape = {6, 7};
  // Without cursorStyle, no shape sequence is sent, only the move and the show.
  EXPECT_EQ(plain.Render(shown, true), "\x1b[1;1H\x1b[?25h");
}

// A steady tracking screen whose clock ticks, a few figures change now and then and a
// word blinks stays far below the terminal output budget of 200 bytes a second.
TEST(ScreenRendererTest, TickingClockStaysWithinTheByteBudget) {
  TextScreen screen = BlankScreen();
  // Every cell is filled with 0xB1 in 0x17, so no part of the screen is blank, as on a real
  // tracking display.
  for (int row = 1; row <= kScreenRows; ++row) Put(screen, 1, row, std::string(80, '\xB1'), 0x17);
  Put(screen, 2, 2, "Moon Az  123.4  El  45.6  Doppler -1234 Hz", 0x1E);
  Put(screen, 60, 12, "SKED", 0x8C);
  ScreenRenderer renderer = DrawnOnce(screen);

  std::size_t total = 0;
  const int seconds = 600;
  // Each simulated second ticks the clock at column 70 and renders both blink phases. Every tenth
  // second the figures on row 2 change as well.
  for (int s = 1; s <= seconds; ++s) {
    char clock[32];
    std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", 12 + s / 3600, s / 60 % 60, s % 60);
    Put(screen, 70, 1, clock, 0x1F);
    if (s % 10 == 0) {
      char figures[64];
      std::snprintf(figures, sizeof figures, "%5.1f  El  %4.1f", 123.4 + s / 100.0,
                    45.6 + s / 200.0);
      Put(screen, 10, 2, figures, 0x1E);
    }
    total += renderer.Render(screen, true).size();
    total += renderer.Render(screen, false).size();  // the half-second blink flip
  }
  // This is the average over 600 seconds, so a single costly frame may exceed 200 bytes.
  EXPECT_LT(total / seconds, 200u) << total << " bytes in " << seconds << " s";
  // The guard confirms that the loop produced output at all.
  EXPECT_GT(total, 0u);
}

}  // namespace
}  // namespace kv::platform
