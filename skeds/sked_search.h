#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/utc_clock.h"
#include "platform/machine.h"
#include "platform/text_screen.h"
#include "screen/help_hooks.h"
#include "screen/help_topics.h"
#include "screen/printer_page.h"
#include "screen/text_mouse.h"
#include "skeds/printer_switch.h"
#include "skeds/schedule_table.h"
#include "skeds/search_limits.h"
#include "skeds/sked_alerts.h"
#include "stations/station2_selection.h"
#include "stations/station_fix.h"

namespace kv::skeds {

inline constexpr std::string_view kSkedSearchHelpTopic = screen::topic::kSkedSearch;
inline constexpr int kSkedSearchKeyPage = 2;

// What the search takes from the program around it.
struct SkedSearchSetup {
  std::string ownCall;           // the schedule file's name; the printed header
  int bandMhz = 144;             // Dgrd is tested and shown on 144 and 432 MHz only
  int pageLength = 60;           // printer lines per page
  std::string defaultFrequency;  // offered by AUTOSKED
  SearchLimits defaults;         // what Use Defaults restores
  SkedAlerts alerts;             // N R, S O F
  platform::CursorShape cursor;  // the program's cursor, shown for typing
  screen::HelpHooks help;        // Shift+F1 "F4", Alt+H page 2
  screen::TextMouse mouse;       // moves the AUTOSKED marker; empty without a mouse
  // The displayed UTC date and time (the PC clock with the console's offsets): where the
  // search starts, and starts again on Home.
  std::function<engine::UtcClock()> displayedNow;
  // F2: the station 2 dialog, drawn over the search screen.
  std::function<void()> chooseStation2;
  // E: the schedule editor, which gives the screen back as it found it.
  std::function<void()> openEditor;
  // Alt+F1..F10 (1-10) and Ctrl+F1..F10 (11-20) at the page prompt.
  std::function<void(int key)> runProgramKey;
};

// What the search works on and may change: its limits, station 2 (F2), the schedules
// (AUTOSKED, the editor) and the printer.
struct SkedSearchData {
  SearchLimits& limits;
  const stations::StationFix& station1;
  stations::Station2Selection& station2;
  ScheduleTable& schedules;
  PrinterSwitch& printer;
  screen::PrinterPage& printerPage;
};

enum class SkedSearchEnd { kBackToTracking, kEndProgram };

// The sked search between station 1 and an active station 2, from the displayed time on:
// pages of 20 times in the window of the limits, printed when the printer is switched on,
// with AUTOSKED booking when station 2 came from the directory. Runs until End or Esc
// (back to tracking) or Alt+X (the program ends); the caller gives back the screen.
SkedSearchEnd SkedSearch(platform::Machine& pc, const SkedSearchData& data,
                         const SkedSearchSetup& setup);

}  // namespace kv::skeds
