#pragma once

#include "platform/machine.h"

namespace kv::screen {

// Grid lines for the full-screen window, in the current attribute, that join lines
// already drawn: a horizontal line under a vertical one (the cell above holds 179)
// becomes 195 / 197 / 180; a vertical line right of a horizontal one (the cell to the
// left holds 196) becomes 194 / 197 / 193.
void DrawGridLineH(platform::Machine& pc, int row, int fromColumn, int toColumn);
void DrawGridLineV(platform::Machine& pc, int column, int fromRow, int toRow);

}  // namespace kv::screen
