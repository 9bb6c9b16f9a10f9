#include "screen/direct_write.h"

#include <algorithm>

namespace kv::screen {

namespace {
// The cells of a window-relative run that fall inside the window: screen column and
// row of the first, and how many; count 0 when nothing does.
struct ClippedRun {
  int column = 0;
  int row = 0;
  int count = 0;
};

ClippedRun Clip(const platform::WindowRect& window, int column, int row, int count) {
  const long screenColumn = static_cast<long>(column) + window.left - 1;
  const long screenRow = static_cast<long>(row) + window.top - 1;
  if (screenColumn < window.left || screenColumn > window.right || screenRow < window.top ||
      screenRow > window.bottom || count <= 0) {
    return {};
  }
  const int fit = static_cast<int>(window.right - screenColumn + 1);
  return {static_cast<int>(screenColumn), static_cast<int>(screenRow), std::min(count, fit)};
}
}  // namespace

void WriteAt(platform::Machine& pc, int column, int row, std::string_view text, std::uint8_t attr) {
  const ClippedRun run = Clip(pc.console.Window(), column, row, static_cast<int>(text.size()));
  for (int i = 0; i < run.count; ++i) {
    pc.screen.Char(run.column + i, run.row) = static_cast<std::uint8_t>(text[i]);
    pc.screen.Attr(run.column + i, run.row) = attr;
  }
}

void WriteCharsAt(platform::Machine& pc, int column, int row, int count, std::uint8_t ch,
                  std::uint8_t attr) {
  const ClippedRun run = Clip(pc.console.Window(), column, row, count);
  for (int i = 0; i < run.count; ++i) {
    pc.screen.Char(run.column + i, run.row) = ch;
    pc.screen.Attr(run.column + i, run.row) = attr;
  }
}

void ChangeAttribute(platform::Machine& pc, int count, int row, int column, std::uint8_t attr) {
  // Video memory is linear: a run longer than the row goes on at the next row's start.
  const int first = (row - 1) * platform::kScreenColumns + (column - 1);
  for (int cell = std::max(first, 0);
       cell < first + count && cell < platform::kScreenColumns * platform::kScreenRows; ++cell) {
    pc.screen.cells[cell * 2 + 1] = attr;
  }
}

}  // namespace kv::screen
