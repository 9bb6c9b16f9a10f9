#pragma once

#include <string_view>

#include "platform/machine.h"
#include "skeds/sked_alerts.h"

namespace kv::skeds {

// The printer as the schedule screens share it: the switch of the sked search and whether
// the last write went through.
struct PrinterState {
  bool on = false;
  bool ready = true;
};

// The states the status shows, nine characters each.
inline constexpr std::string_view kPrinterOff = "OFF      ";
inline constexpr std::string_view kPrinterOn = "ON       ";
inline constexpr std::string_view kPrinterNotReady = "NOT READY";

// " Printer is " and the state at row 1, column 59, white on magenta. When the state is
// NOT READY and the screen did not already show it there, N R sounds.
void ShowPrinterStatus(platform::Machine& pc, std::string_view state, const SkedAlerts& alerts);

}  // namespace kv::skeds
