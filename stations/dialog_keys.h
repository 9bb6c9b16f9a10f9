#pragma once

#include <cstdint>

namespace kv::stations {

// Keys the station dialogs answer: characters, and scan codes after a 0 character.
inline constexpr std::uint8_t kEscKey = 27;
inline constexpr std::uint8_t kEnterKey = 13;
inline constexpr std::uint8_t kBackspaceKey = 8;
inline constexpr std::uint8_t kEscScan = 1;
inline constexpr std::uint8_t kEnterScan = 28;
inline constexpr std::uint8_t kF2Scan = 60;
inline constexpr std::uint8_t kShiftF1Scan = 84;
inline constexpr std::uint8_t kUpScan = 72;
inline constexpr std::uint8_t kPgUpScan = 73;
inline constexpr std::uint8_t kDownScan = 80;
inline constexpr std::uint8_t kPgDnScan = 81;

}  // namespace kv::stations
