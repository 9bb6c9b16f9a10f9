/*
 * Turns the readable help source into a 4000-byte screen image. BuildKeyPage first blanks every
 * cell in the bar or text colour, then skips to the "@page" line. It converts each following line
 * to the PC character set and hands it to PaintRow, which writes it from column 1 and picks each
 * cell's attribute from the open "~"/"^" marks, the row and the character. Rows the source does
 * not reach keep the blank fill. Every fault is thrown as a SourceError carrying the 1-based
 * source line.
 */
#include "tools/helpgen/page_source.h"

#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/terminal/cp437.h"

namespace kv::helpgen {

namespace {
using platform::kScreenColumns;
using platform::kScreenRows;

constexpr std::string_view kPageStart = "@page";
constexpr char kKeyMark = '~';
constexpr char kHeadingMark = '^';
constexpr std::uint8_t kKeyAttr = 0x0F;
constexpr std::uint8_t kTextAttr = 0x07;
constexpr std::uint8_t kHeadingAttr = 0x0E;
constexpr std::uint8_t kFrameAttr = 0x0B;
constexpr std::uint8_t kBarAttr = 0x1F;
constexpr std::uint8_t kBarHeadingAttr = 0x1E;

// Line drawing, shades and blocks of the PC set.
bool IsFrameCharacter(std::uint8_t ch) {
  return ch >= 176 && ch <= 223;
}

void PaintRow(platform::TextScreen& page, const std::string& text, int row, int sourceLine) {
  // Rows 1 and the last row are the bars; PaintRow and BuildKeyPage must agree on this test so
  // that painted and blank cells of a bar share a colour.
  const bool bar = row == 1 || row == kScreenRows;
  bool key = false;
  bool heading = false;
  int column = 1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto ch = static_cast<std::uint8_t>(text[i]);
    if (ch == kKeyMark) {
      if (bar) throw SourceError(sourceLine, "no key names in the bars (rows 1 and 25)");
      // Marks only toggle state and take no column, so "~F1~" paints two cells.
      key = !key;
      continue;
    }
    if (ch == kHeadingMark) {
      heading = !heading;
      continue;
    }
    // Only characters that get painted are counted, so a closing mark after the 80th character is
    // still accepted.
    if (column > kScreenColumns) throw SourceError(sourceLine, "wider than the screen");
    // A key name outranks a heading, and a heading outranks frame colouring; frame characters keep
    // the bar colour inside a bar.
    std::uint8_t attr = bar ? kBarAttr : kTextAttr;
    if (key) {
      attr = kKeyAttr;
    } else if (heading) {
      attr = bar ? kBarHeadingAttr : kHeadingAttr;
    } else if (!bar && IsFrameCharacter(ch)) {
      attr = kFrameAttr;
    }
    page.Char(column, row) = ch;
    page.Attr(column, row) = attr;
    ++column;
  }
  // A mark must close on the same row, because the key and heading states start afresh for each
  // row.
  if (key || heading) throw SourceError(sourceLine, "a \"~\" or \"^\" is left open");
}
}  // namespace

platform::ScreenBytes BuildKeyPage(std::string_view source) {
  platform::TextScreen page;
  // Blank fill first, so short rows and rows the source leaves out still show in their row's
  // colour.
  for (int row = 1; row <= kScreenRows; ++row) {
    const bool bar = row == 1 || row == kScreenRows;
    for (int column = 1; column <= kScreenColumns; ++column) {
      page.Char(column, row) = ' ';
      page.Attr(column, row) = bar ? kBarAttr : kTextAttr;
    }
  }
  const std::vector<std::string> lines = platform::SplitLines(source);
  std::size_t first = 0;
  while (first < lines.size() && lines[first] != kPageStart) ++first;
  if (first == lines.size()) throw SourceError(1, "no \"@page\" line");
  int row = 0;
  for (std::size_t i = first + 1; i < lines.size(); ++i) {
    const int sourceLine = static_cast<int>(i) + 1;
    // Row is 1 after the first increment, so the 26th line after "@page" is the first to throw.
    if (++row > kScreenRows) throw SourceError(sourceLine, "more than 25 rows");
    const std::optional<std::string> text = platform::Utf8ToCp437(lines[i]);
    if (!text) throw SourceError(sourceLine, "a character the PC set does not have");
    PaintRow(page, *text, row, sourceLine);
  }
  return page.cells;
}

}  // namespace kv::helpgen
