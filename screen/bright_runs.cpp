/*
 * Finds and acts on runs of attribute-15 cells straight in screen memory. BrightRunAt widens a run
 * both ways from one cell. NextBrightRun steps cell by cell with row wrap and returns the run
 * through the first bright cell it meets. Painting and text reading work on a run's absolute
 * columns.
 */
#include "screen/bright_runs.h"

#include <algorithm>

#include "screen/direct_write.h"
#include "screen/screen_read.h"

namespace kv::screen {

namespace {
using platform::kScreenColumns;

bool Bright(const platform::Machine& pc, int column, int row) {
  return pc.screen.Attr(column, row) == kBrightAttr;
}
}  // namespace

std::optional<BrightRun> BrightRunAt(const platform::Machine& pc, int column, int row) {
  // Off-screen cells are rejected first, so Attr is only indexed inside the screen.
  if (column < 1 || column > kScreenColumns || row < 1 || row > platform::kScreenRows ||
      !Bright(pc, column, row)) {
    return std::nullopt;
  }
  BrightRun run{row, column, column};
  while (run.from > 1 && Bright(pc, run.from - 1, row)) --run.from;
  while (run.to < kScreenColumns && Bright(pc, run.to + 1, row)) ++run.to;
  return run;
}

std::optional<BrightRun> NextBrightRun(const platform::Machine& pc, int column, int row,
                                       int firstRow, int lastRow, bool forward) {
  const int step = forward ? 1 : -1;
  int c = column + step;
  int r = row;
  for (;;) {
    // Past column 80 the scan wraps to column 1 of the next row, and before column 1 to column 80
    // of the row above; it ends once the row leaves firstRow..lastRow.
    if (c > kScreenColumns) c = 1, ++r;
    if (c < 1) c = kScreenColumns, --r;
    if (r < firstRow || r > lastRow) return std::nullopt;
    if (std::optional<BrightRun> run = BrightRunAt(pc, c, r)) return run;
    c += step;
  }
}

void PaintRun(platform::Machine& pc, const BrightRun& run, std::uint8_t attr) {
  ChangeAttribute(pc, run.to - run.from + 1, run.row, run.from, attr);
}

std::string RunText(platform::Machine& pc, const BrightRun& run, std::size_t limit) {
  // A run over columns 10..14 with a limit of 3 reads 3 characters.
  const int length = std::min(run.to - run.from + 1, static_cast<int>(limit));
  return ReadScreenText(pc, length, run.from, run.row);
}

std::uint8_t LinkAttr(const platform::Machine& pc) {
  return pc.console.Monochrome() ? 0x70 : 0x02;
}

}  // namespace kv::screen
