#pragma once

#include <cstdint>
#include <string>

#include "platform/machine.h"

namespace kv::screen {

// Reads back the screen at absolute cells. As through the BIOS, a read moves the
// hardware cursor to the cell.
std::uint8_t ReadScreenChar(platform::Machine& pc, int column, int row);
// True when the cell's attribute is 15 (bright white on black: a highlighted entry).
bool ReadScreenAttrIsBright(platform::Machine& pc, int column, int row);
std::string ReadScreenText(platform::Machine& pc, int length, int column, int row);

}  // namespace kv::screen
