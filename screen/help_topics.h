/*
 * Names the help topics the screens open, one constant per screen or key, and gathers them in one
 * array so they can be checked together against the help file.
 */
#pragma once

#include <array>
#include <string_view>

namespace kv::screen::topic {

// The help topics the screens open with Shift+F1 (and the viewer with F1). Every name here
// has its topic in the help file; a test holds the file to that.
inline constexpr std::string_view kTextRealtime = "Text Realtime Tracking Mode";
inline constexpr std::string_view kGraphicsRealtime = "Graphics Realtime Tracking Mode";
inline constexpr std::string_view kStation1 = "F1";
inline constexpr std::string_view kStation2 = "F2";
inline constexpr std::string_view kTarget = "F3";
inline constexpr std::string_view kSkedSearch = "F4";
inline constexpr std::string_view kSequence = "F5";
inline constexpr std::string_view kLogging = "F8";
// Has the same form KeyHelpTopic builds for F9 on pages 1 and 7: a key name, then its context in
// brackets.
inline constexpr std::string_view kStation2Info = "F9 (Realtime Tracking)";
inline constexpr std::string_view kUtilities = "F10";
inline constexpr std::string_view kSearchParameters = "INS";
inline constexpr std::string_view kTerrestrial = "ALT+T";
inline constexpr std::string_view kDirectoryMaintenance = "MODIFY KV DIRECTORY";
inline constexpr std::string_view kSkedEditor = "Sked Editor";
inline constexpr std::string_view kCalendar = "EME Calendar";
inline constexpr std::string_view kMoonPrintouts = "Moon Printouts";
inline constexpr std::string_view kSnrCalculator = "SNR Calculator";
inline constexpr std::string_view kCheatSheet = "CHEAT-SHEET";
inline constexpr std::string_view kUsingHelp = "USING KV HELP";
// KeyHelpTopic returns this same name for every key on key page 3.
inline constexpr std::string_view kProgramKeys = "ALT/CTRL+F1..F10";

// The element type and the count of 20 are deduced from the list, so a new constant joins the
// checked set only when it is added here too.
inline constexpr std::array kAll = {
    kTextRealtime,
    kGraphicsRealtime,
    kStation1,
    kStation2,
    kTarget,
    kSkedSearch,
    kSequence,
    kLogging,
    kStation2Info,
    kUtilities,
    kSearchParameters,
    kTerrestrial,
    kDirectoryMaintenance,
    kSkedEditor,
    kCalendar,
    kMoonPrintouts,
    kSnrCalculator,
    kCheatSheet,
    kUsingHelp,
    kProgramKeys,
};

}  // namespace kv::screen::topic
