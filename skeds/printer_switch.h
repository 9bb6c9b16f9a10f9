#pragma once

namespace kv::skeds {

// The printer as the schedule screens share it: the switch of the sked search and whether
// the last write went through.
struct PrinterSwitch {
  bool on = false;
  bool ready = true;
};

}  // namespace kv::skeds
