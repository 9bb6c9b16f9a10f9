#pragma once

#include <cstdint>

namespace kv::platform {

// The characters of keys that read as plain characters.
namespace key {
inline constexpr std::uint8_t kBackspace = 8;
inline constexpr std::uint8_t kTab = 9;
inline constexpr std::uint8_t kEnter = 13;
inline constexpr std::uint8_t kEsc = 27;
}  // namespace key

// PC keyboard scan codes: what a second read gives after a 0 character for function,
// cursor, Alt and Ctrl keys (and what a stuffed plain key carries as its scan code).
namespace scan {
inline constexpr std::uint8_t kEsc = 1;
inline constexpr std::uint8_t kEnter = 28;
inline constexpr std::uint8_t kF1 = 59, kF2 = 60, kF3 = 61, kF4 = 62, kF5 = 63, kF6 = 64, kF7 = 65,
                              kF8 = 66, kF9 = 67, kF10 = 68;
inline constexpr std::uint8_t kShiftF1 = 84;
inline constexpr std::uint8_t kCtrlF1 = 94;
inline constexpr std::uint8_t kAltF1 = 104;
inline constexpr std::uint8_t kHome = 71, kUp = 72, kPgUp = 73, kLeft = 75, kRight = 77, kEnd = 79,
                              kDown = 80, kPgDn = 81, kIns = 82, kDel = 83;
inline constexpr std::uint8_t kCtrlHome = 119;
inline constexpr std::uint8_t kShiftTab = 15;
inline constexpr std::uint8_t kAltQ = 16, kAltP = 25, kAltT = 20, kAltA = 30, kAltS = 31,
                              kAltH = 35, kAltL = 38, kAltX = 45, kAltB = 48;
}  // namespace scan

}  // namespace kv::platform
