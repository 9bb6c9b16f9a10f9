#pragma once

#include "platform/machine.h"
#include "shell/session.h"

namespace kv::shell {

// Extended-key scan codes the console reacts to.
namespace scan {
inline constexpr std::uint8_t kF1 = 59, kF2 = 60, kF3 = 61, kF4 = 62, kF5 = 63, kF6 = 64, kF7 = 65,
                              kF8 = 66, kF9 = 67, kF10 = 68, kShiftF1 = 84, kUp = 72, kDown = 80,
                              kIns = 82, kCtrlHome = 119, kAltQ = 16, kAltT = 20, kAltA = 30,
                              kAltS = 31, kAltH = 35, kAltL = 38, kAltX = 45, kAltB = 48;
}  // namespace scan

// Reads at most one key, only when one is pending, and acts on it: a time step, a mode
// change, or a request served at the end of the pass. Returns whether a key was read.
bool DispatchKey(platform::Machine& pc, Session& session);

}  // namespace kv::shell
