#pragma once

#include <array>
#include <cstdint>

namespace kv::platform {

inline constexpr int kScreenColumns = 80;
inline constexpr int kScreenRows = 25;
inline constexpr int kScreenBytes = kScreenColumns * kScreenRows * 2;

// Video memory as on the PC: character byte then attribute byte, row by row.
using ScreenBytes = std::array<std::uint8_t, kScreenBytes>;

// Cursor scan lines; a start line with bit 5 set (20h) hides the cursor, as on the PC.
struct CursorShape {
  std::uint8_t start = 6;
  std::uint8_t end = 7;
  bool Hidden() const { return (start & 0x20) != 0; }
  bool operator==(const CursorShape&) const = default;
};

// The PC's text screen: the 4000 bytes of video memory and the hardware cursor.
// Coordinates are 1-based absolute screen columns (1..80) and rows (1..25).
struct TextScreen {
  ScreenBytes cells{};
  int cursorColumn = 1;
  int cursorRow = 1;
  CursorShape cursorShape;

  static constexpr int Offset(int column, int row) {
    return ((row - 1) * kScreenColumns + (column - 1)) * 2;
  }
  std::uint8_t& Char(int column, int row) { return cells[Offset(column, row)]; }
  std::uint8_t& Attr(int column, int row) { return cells[Offset(column, row) + 1]; }
  std::uint8_t Char(int column, int row) const { return cells[Offset(column, row)]; }
  std::uint8_t Attr(int column, int row) const { return cells[Offset(column, row) + 1]; }
};

}  // namespace kv::platform
