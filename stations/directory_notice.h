#pragma once

#include <string_view>

#include "platform/machine.h"
#include "screen/morse.h"

namespace kv::stations {

// The program's notice about a file: the whole screen white on black, the line centred
// on row 11 and "Press any key to continue..." on row 13, the Morse question mark, then
// a fresh key is awaited. The window and colours are restored afterwards; the screen is
// left cleared.
void ShowDirectoryNotice(platform::Machine& pc, const screen::MorseTiming& morse,
                         std::string_view line);

}  // namespace kv::stations
