#pragma once

#include "platform/machine.h"
#include "screen/morse.h"

namespace kv::screen {

// What the printer status box says after " Printer is ".
enum class PrinterState { kOff, kOn, kNotReady };

// The printer status box: row 1, columns 59-80, white on magenta. A change to "NOT READY"
// (the box did not show it already) sounds the Morse letters N R when `alerts` is on.
void ShowPrinterStatus(platform::Machine& pc, PrinterState state, const MorseTiming& morse,
                       bool alerts);

}  // namespace kv::screen
