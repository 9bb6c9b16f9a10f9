#pragma once

#include <optional>
#include <string>

#include "platform/machine.h"

namespace kv::screen {

// A run of adjacent cells with attribute 15 on one screen row: the help screens' links
// and key names. Columns are absolute and inclusive.
struct BrightRun {
  int row = 0;
  int from = 0;
  int to = 0;
  bool Contains(int column, int cellRow) const {
    return cellRow == row && column >= from && column <= to;
  }
  bool operator==(const BrightRun&) const = default;
};

inline constexpr std::uint8_t kBrightAttr = 15;

// The run through a cell, when the cell has attribute 15.
std::optional<BrightRun> BrightRunAt(const platform::Machine& pc, int column, int row);

// The first run that starts after (forward) or ends before (backward) the cell, reading
// rows `firstRow` to `lastRow` left to right.
std::optional<BrightRun> NextBrightRun(const platform::Machine& pc, int column, int row,
                                       int firstRow, int lastRow, bool forward);

// Paints a run's cells with an attribute, leaving the characters.
void PaintRun(platform::Machine& pc, const BrightRun& run, std::uint8_t attr);

// The characters of a run, at most `limit` of them.
std::string RunText(platform::Machine& pc, const BrightRun& run, std::size_t limit);

// The colour of a chosen link: green on black, or black on light grey on a monochrome
// display.
std::uint8_t LinkAttr(const platform::Machine& pc);

}  // namespace kv::screen
