/*
 * Turns a text screen of CP437 characters and attribute bytes into terminal output, sending only
 * the cells that changed. Render builds the wanted cells for the current blink phase. RenderRow
 * compares each cell with shown_ and writes the differing ones through MoveTo and WriteCell, then
 * RenderCursor places and shapes the cursor. termRow_, termColumn_, termAttr_, cursorStyle_ and
 * cursorVisible_ hold what the terminal is believed to show, with 0 or -1 meaning unknown. While
 * valid_ is false, Render clears the terminal and resets that state first, so every cell gets
 * written.
 */
#include "platform/terminal/screen_renderer.h"

#include <algorithm>

#include "platform/terminal/attribute_sgr.h"
#include "platform/terminal/cp437.h"

namespace kv::platform {
namespace {

struct Cell {
  std::uint8_t ch;
  std::uint8_t attr;
};

// The cell as it must look in this blink phase; the blink bit itself never reaches
// the terminal.
Cell Effective(const TextScreen& screen, int column, int row, bool blinkVisible) {
  std::uint8_t ch = screen.Char(column, row);
  std::uint8_t attr = screen.Attr(column, row);
  // In the hidden blink phase the character becomes a space but keeps its attribute, so the
  // background colour stays.
  if ((attr & 0x80) && !blinkVisible) ch = ' ';
  return {ch, static_cast<std::uint8_t>(attr & 0x7F)};
}

int Utf8Length(std::uint8_t ch) {
  char32_t cp = Cp437ToUnicode(ch);
  // Byte count of the cell's UTF-8 form, which MoveTo uses to price rewriting a gap; CP437 maps
  // only into the BMP, so 3 is the most.
  return cp < 0x80 ? 1 : cp < 0x800 ? 2 : 3;
}

int Digits(int n) {
  return n >= 10 ? 2 : 1;
}

void AppendNumber(std::string& out, int n) {
  out += std::to_string(n);
}

// DECSCUSR styles: 1 blinking block, 3 blinking underline, as the PC cursor blinks.
int CursorStyleFor(CursorShape shape) {
  int height = static_cast<int>(shape.end & 0x1F) - static_cast<int>(shape.start & 0x1F) + 1;
  return height >= 4 ? 1 : 3;
}

}  // namespace

std::string ScreenRenderer::Render(const TextScreen& screen, bool blinkVisible) {
  std::string out;
  if (!valid_) {
    out += "\x1b[0m\x1b[2J";
    termAttr_ = -1;
    termColumn_ = termRow_ = 0;
    cursorVisible_ = cursorStyle_ = -1;
  }
  ScreenBytes wanted;
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      Cell cell = Effective(screen, column, row, blinkVisible);
      wanted[TextScreen::Offset(column, row)] = cell.ch;
      wanted[TextScreen::Offset(column, row) + 1] = cell.attr;
    }
  }
  for (int row = 1; row <= kScreenRows; ++row) RenderRow(wanted, row, out);
  valid_ = true;
  RenderCursor(screen, out);
  return out;
}

void ScreenRenderer::RenderRow(const ScreenBytes& wanted, int row, std::string& out) {
  for (int column = 1; column <= kScreenColumns; ++column) {
    int offset = TextScreen::Offset(column, row);
    // Before the first full paint valid_ is false, so every cell is written whatever shown_ holds.
    if (valid_ && wanted[offset] == shown_[offset] && wanted[offset + 1] == shown_[offset + 1]) {
      continue;
    }
    MoveTo(wanted, column, row, out);
    WriteCell(wanted[offset], wanted[offset + 1], out);
    shown_[offset] = wanted[offset];
    shown_[offset + 1] = wanted[offset + 1];
    // At the last column the terminal's cursor stays put or wraps, depending on the
    // terminal: better to forget where it is.
    termColumn_ = column == kScreenColumns ? 0 : column + 1;
    termRow_ = row;
  }
}

void ScreenRenderer::MoveTo(const ScreenBytes& wanted, int column, int row, std::string& out) {
  if (termRow_ == row && termColumn_ == column) return;
  if (termRow_ == row && termColumn_ > 0 && termColumn_ < column) {
    // A short gap of unchanged cells in the current colour is cheaper to write again
    // than to jump over.
    int gap = column - termColumn_;
    // A CSI C jump costs ESC [ C plus the count digits when the gap is above 1; a gap of 5 is ESC
    // [ 5 C, 4 bytes.
    int jumpBytes = gap == 1 ? 3 : 3 + Digits(gap);
    int rewriteBytes = 0;
    bool sameColour = true;
    for (int c = termColumn_; c < column; ++c) {
      int offset = TextScreen::Offset(c, row);
      rewriteBytes += Utf8Length(wanted[offset]);
      sameColour = sameColour && wanted[offset + 1] == termAttr_;
    }
    // Rewriting is chosen only when every skipped cell already has the terminal's current
    // attribute, because this path sends no SGR. For example, two ASCII cells (2 bytes) beat a
    // 4-byte jump.
    if (sameColour && rewriteBytes <= jumpBytes) {
      for (int c = termColumn_; c < column; ++c) {
        AppendUtf8(out, Cp437ToUnicode(wanted[TextScreen::Offset(c, row)]));
      }
    } else {
      out += "\x1b[";
      if (gap > 1) AppendNumber(out, gap);
      out += 'C';
    }
  } else {
    out += "\x1b[";
    AppendNumber(out, row);
    // Column 1 is the default for CSI H, so its parameter is left out.
    if (column > 1) {
      out += ';';
      AppendNumber(out, column);
    }
    out += 'H';
  }
  termColumn_ = column;
  termRow_ = row;
}

void ScreenRenderer::WriteCell(std::uint8_t ch, std::uint8_t attr, std::string& out) {
  if (attr != termAttr_) {
    AppendSgr(out, attr, options_.brightViaBold);
    termAttr_ = attr;
  }
  AppendUtf8(out, Cp437ToUnicode(ch));
}

void ScreenRenderer::RenderCursor(const TextScreen& screen, std::string& out) {
  bool visible = !screen.cursorShape.Hidden();
  if (visible) {
    int column = std::clamp(screen.cursorColumn, 1, kScreenColumns);
    int row = std::clamp(screen.cursorRow, 1, kScreenRows);
    if (termColumn_ != column || termRow_ != row) {
      out += "\x1b[";
      AppendNumber(out, row);
      out += ';';
      AppendNumber(out, column);
      out += 'H';
      termColumn_ = column;
      termRow_ = row;
    }
    int style = CursorStyleFor(screen.cursorShape);
    // After an invalidation cursorStyle_ is -1, which matches no style, so the style is sent
    // again.
    if (options_.cursorStyle && style != cursorStyle_) {
      out += "\x1b[";
      AppendNumber(out, style);
      out += " q";
      cursorStyle_ = style;
    }
  }
  // cursorVisible_ of -1 never equals 0 or 1, so after an invalidation the show or hide sequence
  // is always sent.
  if (static_cast<int>(visible) != cursorVisible_) {
    out += visible ? "\x1b[?25h" : "\x1b[?25l";
    cursorVisible_ = visible;
  }
}

}  // namespace kv::platform
