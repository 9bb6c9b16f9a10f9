/*
 * Draws box-drawing grid lines one cell at a time through the clipped direct writes. Each
 * character is chosen from what is already on the screen: a horizontal line looks up for a
 * vertical, and a vertical line looks left for a horizontal. The crossing lines must therefore be
 * drawn first.
 */
#include "screen/grid_lines.h"

#include <cstdint>

#include "screen/direct_write.h"

namespace kv::screen {

namespace {
constexpr std::uint8_t kHorizontal = 196;
constexpr std::uint8_t kVertical = 179;

// Off-screen neighbours read as `otherwise`, so cells in the top row or the first column never
// join.
std::uint8_t CellOr(const platform::Machine& pc, int column, int row, std::uint8_t otherwise) {
  if (column < 1 || column > platform::kScreenColumns || row < 1 || row > platform::kScreenRows) {
    return otherwise;
  }
  return pc.screen.Char(column, row);
}

// The joint character for the first, a middle or the last cell of a line.
std::uint8_t Joint(int at, int from, int to, std::uint8_t first, std::uint8_t middle,
                   std::uint8_t last) {
  // When from equals to, the first joint is used, so a one-cell line gets it.
  if (at == from) return first;
  if (at == to) return last;
  return middle;
}
}  // namespace

void DrawGridLineH(platform::Machine& pc, int row, int fromColumn, int toColumn) {
  const std::uint8_t attr = pc.console.TextAttr();
  for (int column = fromColumn; column <= toColumn; ++column) {
    std::uint8_t ch = kHorizontal;
    // A line over columns 1..10 under verticals at 1, 5 and 10 writes 195, 197 and 180 there and
    // 196 everywhere else.
    if (CellOr(pc, column, row - 1, 0) == kVertical) {
      ch = Joint(column, fromColumn, toColumn, 195, 197, 180);
    }
    WriteCharsAt(pc, column, row, 1, ch, attr);
  }
}

void DrawGridLineV(platform::Machine& pc, int column, int fromRow, int toRow) {
  const std::uint8_t attr = pc.console.TextAttr();
  for (int row = fromRow; row <= toRow; ++row) {
    std::uint8_t ch = kVertical;
    if (CellOr(pc, column - 1, row, 0) == kHorizontal) {
      ch = Joint(row, fromRow, toRow, 194, 197, 193);
    }
    WriteCharsAt(pc, column, row, 1, ch, attr);
  }
}

}  // namespace kv::screen
