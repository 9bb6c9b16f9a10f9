#pragma once

#include <cstdint>
#include <string_view>

#include "platform/text_screen.h"

namespace kv::platform {

// A rectangle of the screen in absolute 1-based coordinates, edges included.
struct WindowRect {
  int left = 1;
  int top = 1;
  int right = kScreenColumns;
  int bottom = kScreenRows;
  int Width() const { return right - left + 1; }
  int Height() const { return bottom - top + 1; }
  bool operator==(const WindowRect&) const = default;
};

// The PC's text window and teletype output: a window to which cursor positions, clearing
// and text output are relative, and the current text attribute. The cursor is the
// screen's hardware cursor, as on the PC, so reading the screen through the BIOS moves it.
class Console {
 public:
  explicit Console(TextScreen& screen) : screen_(screen) {}

  // Sets the window (absolute coordinates) and homes the cursor; an impossible
  // rectangle is ignored, as the PC's run time ignores it.
  void Window(int left, int top, int right, int bottom);
  const WindowRect& Window() const { return window_; }
  void SetWindowRect(const WindowRect& rect) { window_ = rect; }

  // Window-relative cursor; a position outside the window is ignored.
  void GotoXY(int column, int row);
  int WhereX() const { return screen_.cursorColumn - window_.left + 1; }
  int WhereY() const { return screen_.cursorRow - window_.top + 1; }

  // Colour 0-15 sets the foreground; 16-31 sets it with the blink bit. Background 0-7
  // (higher values are reduced to their low three bits).
  void TextColor(int color);
  void TextBackground(int color);
  std::uint8_t TextAttr() const { return attr_; }
  void SetTextAttr(std::uint8_t attr) { attr_ = attr; }

  // The display setting: a monochrome display gets white on black or black on grey only.
  bool Monochrome() const { return monochrome_; }
  void SetMonochrome(bool on) { monochrome_ = on; }

  // Teletype output inside the window: CR, LF and BS move the cursor, the text wraps at
  // the window's right edge and the window scrolls up at its bottom.
  void Write(std::string_view text);
  void WriteLn(std::string_view text = {});
  void ClrScr();
  void ClrEol();

 private:
  void PutChar(std::uint8_t ch);
  void LineFeed();
  void ScrollUp();

  TextScreen& screen_;
  WindowRect window_;
  std::uint8_t attr_ = 0x07;
  bool monochrome_ = false;
};

}  // namespace kv::platform
