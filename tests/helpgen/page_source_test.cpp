/*
 * Checks BuildKeyPage, which lays the source text after an @page line onto a full 80 by 25 text
 * screen of characters and colour attributes. Built wraps the cells in a TextScreen so that Char
 * and Attr can read them by 1-based column and row.
 */
#include "tools/helpgen/page_source.h"

#include <gtest/gtest.h>

#include <string>

namespace kv::helpgen {
namespace {

using platform::ScreenBytes;
using platform::TextScreen;

TextScreen Built(const std::string& source) {
  TextScreen screen;
  screen.cells = BuildKeyPage(source);
  return screen;
}

TEST(BuildKeyPage, KeyNamesAloneAreBrightAndTheRestTakesItsColours) {
  const TextScreen page = Built(
      "notes\n@page\n"
      " KEYS ^page 1^\n"
      "┌─ ^Time^ ┐\n"
      "│ ~F1~ station 1\n");
  EXPECT_EQ(page.Char(2, 1), 'K');
  EXPECT_EQ(page.Attr(2, 1), 0x1F);  // the top bar
  EXPECT_EQ(page.Attr(7, 1), 0x1E);  // a heading in the bar
  EXPECT_EQ(page.Char(1, 2), 218);
  EXPECT_EQ(page.Attr(1, 2), 0x0B);  // the frame
  EXPECT_EQ(page.Attr(4, 2), 0x0E);  // a heading
  EXPECT_EQ(page.Char(3, 3), 'F');
  EXPECT_EQ(page.Attr(3, 3), 0x0F);
  EXPECT_EQ(page.Attr(4, 3), 0x0F);
  EXPECT_EQ(page.Attr(5, 3), 0x07);  // the blank after the name
  EXPECT_EQ(page.Char(80, 24), ' ');
  EXPECT_EQ(page.Attr(80, 24), 0x07);
  EXPECT_EQ(page.Attr(80, 25), 0x1F);  // the bottom bar, untouched rows included
}

TEST(BuildKeyPage, RefusesWhatWouldBreakThePage) {
  EXPECT_THROW(Built("no page line\n"), SourceError);
  // An unclosed ~ is refused, and so is a ~key~ on the first row after @page, which becomes the
  // top bar.
  EXPECT_THROW(Built("@page\nbar\n~F1 open\n"), SourceError);
  EXPECT_THROW(Built("@page\n~F1~ in the bar\n"), SourceError);
  EXPECT_THROW(Built("@page\n\n" + std::string(81, 'x') + "\n"), SourceError);
  // The source line is 82 characters, but the two tildes are not shown, so 80 columns remain.
  EXPECT_NO_THROW(Built("@page\n\n~" + std::string(80, 'x') + "~\n")) << "80 shown fit";
  std::string rows = "@page\n";
  // 26 rows are more than the 25 rows of the screen.
  for (int i = 0; i < 26; ++i) rows += "row\n";
  EXPECT_THROW(Built(rows), SourceError);
}

}  // namespace
}  // namespace kv::helpgen
