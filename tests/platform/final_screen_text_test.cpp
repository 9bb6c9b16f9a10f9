#include "platform/terminal/final_screen_text.h"

#include <gtest/gtest.h>

#include "tests/platform/test_screens.h"

namespace kv::platform {
namespace {

using test::BlankScreen;
using test::Put;

TEST(FinalScreenTextTest, BlankScreenLeavesNothing) {
  EXPECT_EQ(FinalScreenText(BlankScreen(), false), "");
  TextScreen zeros;  // all bytes 0: NUL on black
  EXPECT_EQ(FinalScreenText(zeros, false), "");
}

TEST(FinalScreenTextTest, RowsFromFirstToLastUsedWithColoursAndTrimmedBlanks) {
  TextScreen screen = BlankScreen();
  Put(screen, 1, 3, "Hi", 0x07);
  Put(screen, 3, 5, "X", 0x9F);  // blinking shows steady
  EXPECT_EQ(FinalScreenText(screen, false),
            "\x1b[37;40mHi\x1b[0m\n"
            "\x1b[0m\n"
            "\x1b[37;40m  \x1b[97;44mX\x1b[0m\n");
}

// An exit box is coloured spaces and frame glyphs: blanks on a colour count.
TEST(FinalScreenTextTest, ColouredBlanksAndGlyphsAreKept) {
  TextScreen screen = BlankScreen();
  Put(screen, 1, 25, "  ", 0x40);
  Put(screen, 1, 24, "\xC9\xCD\x01", 0x4F);
  EXPECT_EQ(FinalScreenText(screen, true),
            "\x1b[1;37;41m\xE2\x95\x94\xE2\x95\x90\xE2\x98\xBA\x1b[0m\n"
            "\x1b[22;30;41m  \x1b[0m\n");
}

}  // namespace
}  // namespace kv::platform
