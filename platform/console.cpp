/*
 * Keeps a text window and an attribute over a shared TextScreen and writes in the screen's
 * absolute coordinates. Window and GotoXY check window-relative positions and convert them. Write
 * passes each byte to PutChar, which handles control characters and wrapping. LineFeed scrolls the
 * window through ScrollUp when the cursor is on its bottom row.
 */
#include "platform/console.h"

namespace kv::platform {

void Console::Window(int left, int top, int right, int bottom) {
  if (left < 1 || top < 1 || right > kScreenColumns || bottom > kScreenRows || left > right ||
      top > bottom) {
    return;
  }
  window_ = {left, top, right, bottom};
  // Homing also means GotoXY's range check is against the new window.
  GotoXY(1, 1);
}

void Console::GotoXY(int column, int row) {
  // Example: GotoXY(3, 2) in a window whose left is 10 and top is 5 puts the cursor at column 12,
  // row 6.
  if (column < 1 || row < 1 || column > window_.Width() || row > window_.Height()) return;
  screen_.cursorColumn = window_.left + column - 1;
  screen_.cursorRow = window_.top + row - 1;
}

void Console::TextColor(int color) {
  // Colour bit 4 becomes attribute bit 7: colour 20 (0x14) gives foreground 4 with blink, and the
  // background bits are kept.
  std::uint8_t blink = (color & 0x10) ? 0x80 : 0;
  attr_ = static_cast<std::uint8_t>((attr_ & 0x70) | (color & 0x0F) | blink);
}

void Console::TextBackground(int color) {
  // Keeps the blink and foreground bits and replaces bits 4-6.
  attr_ = static_cast<std::uint8_t>((attr_ & 0x8F) | ((color & 0x07) << 4));
}

void Console::Write(std::string_view text) {
  for (char c : text) PutChar(static_cast<std::uint8_t>(c));
}

void Console::WriteLn(std::string_view text) {
  Write(text);
  PutChar('\r');
  PutChar('\n');
}

void Console::ClrScr() {
  for (int row = window_.top; row <= window_.bottom; ++row) {
    for (int column = window_.left; column <= window_.right; ++column) {
      screen_.Char(column, row) = ' ';
      screen_.Attr(column, row) = attr_;
    }
  }
  GotoXY(1, 1);
}

void Console::ClrEol() {
  // Blanks from the cursor to the window's right edge with the current attribute; the cursor does
  // not move.
  for (int column = screen_.cursorColumn; column <= window_.right; ++column) {
    screen_.Char(column, screen_.cursorRow) = ' ';
    screen_.Attr(column, screen_.cursorRow) = attr_;
  }
}

void Console::PutChar(std::uint8_t ch) {
  switch (ch) {
    case '\r':
      screen_.cursorColumn = window_.left;
      return;
    case '\n':
      LineFeed();
      return;
    case '\b':
      // Backspace stops at the window's left edge and does not erase the character.
      if (screen_.cursorColumn > window_.left) --screen_.cursorColumn;
      return;
    case 7:  // bell: the run time beeps; nothing is written
      return;
    default:
      break;
  }
  screen_.Char(screen_.cursorColumn, screen_.cursorRow) = ch;
  screen_.Attr(screen_.cursorColumn, screen_.cursorRow) = attr_;
  // Writing in the last column wraps to the next line's start, scrolling when on the bottom row.
  if (screen_.cursorColumn < window_.right) {
    ++screen_.cursorColumn;
  } else {
    screen_.cursorColumn = window_.left;
    LineFeed();
  }
}

void Console::LineFeed() {
  if (screen_.cursorRow < window_.bottom) {
    ++screen_.cursorRow;
  } else {
    ScrollUp();
  }
}

void Console::ScrollUp() {
  // Each row takes the one below it; the freed bottom row is blanked with the current attribute.
  for (int row = window_.top; row < window_.bottom; ++row) {
    for (int column = window_.left; column <= window_.right; ++column) {
      screen_.Char(column, row) = screen_.Char(column, row + 1);
      screen_.Attr(column, row) = screen_.Attr(column, row + 1);
    }
  }
  for (int column = window_.left; column <= window_.right; ++column) {
    screen_.Char(column, window_.bottom) = ' ';
    screen_.Attr(column, window_.bottom) = attr_;
  }
}

}  // namespace kv::platform
