#pragma once

#include <cstdint>
#include <string>

#include "platform/text_screen.h"

namespace kv::platform {

struct RendererOptions {
  bool brightViaBold = false;  // the terminal has eight colours, bold makes them bright
  bool cursorStyle = true;     // the terminal knows DECSCUSR (block or underline cursor)
};

// Turns the text screen into the bytes that bring a terminal from what it shows now to
// what the screen holds: only changed cells, cursor moves only where the row changes or
// a gap is cheaper to jump than to rewrite, colour only where it changes. Pure: it
// keeps its own copy of what the terminal shows and touches no terminal.
class ScreenRenderer {
 public:
  explicit ScreenRenderer(RendererOptions options = {}) : options_(options) {}

  // The bytes for one frame; empty when the terminal already shows the screen.
  // Blinking cells show only their background while `blinkVisible` is false.
  std::string Render(const TextScreen& screen, bool blinkVisible);

  // What the terminal shows is unknown (start, resize): the next frame redraws all.
  void Invalidate() { valid_ = false; }

 private:
  void RenderRow(const ScreenBytes& wanted, int row, std::string& out);
  void MoveTo(const ScreenBytes& wanted, int column, int row, std::string& out);
  void WriteCell(std::uint8_t ch, std::uint8_t attr, std::string& out);
  void RenderCursor(const TextScreen& screen, std::string& out);

  RendererOptions options_;
  ScreenBytes shown_{};  // character and colour of every cell as the terminal shows it
  bool valid_ = false;
  int termColumn_ = 0;  // where the terminal's cursor is; 0 when unknown
  int termRow_ = 0;
  int termAttr_ = -1;  // the colour the terminal writes with; -1 when unknown
  int cursorVisible_ = -1;
  int cursorStyle_ = -1;
};

}  // namespace kv::platform
