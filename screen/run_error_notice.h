#pragma once

#include <string_view>

#include "platform/machine.h"
#include "screen/morse.h"

namespace kv::screen {

// The notice for a program or file that cannot be used, chosen by the DOS error code:
// 2 "<name> not found!" with Morse "?", 8 "Sorry, not enough memory to Execute <name>!"
// with "MEM", any other "Error trying to Execute <name>!" with "ERR". The whole screen is
// cleared white on black; pending keys are discarded and one key is awaited. The window is
// restored afterwards; the screen is left cleared. The Morse word is always sent.
void ReportRunError(platform::Machine& pc, const MorseTiming& morse, std::string_view name,
                    int dosError);

// The same notice for a data file that cannot be read: 2 "<name> not found!" with "?",
// any other code "Error trying to read <name>!" with "ERR".
void ReportFileError(platform::Machine& pc, const MorseTiming& morse, std::string_view name,
                     int dosError);

}  // namespace kv::screen
