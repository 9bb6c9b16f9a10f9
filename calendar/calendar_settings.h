#pragma once

#include <functional>
#include <string>

#include "engine/utc_clock.h"
#include "platform/text_screen.h"
#include "screen/help_hooks.h"
#include "screen/help_topics.h"
#include "screen/morse.h"
#include "screen/text_mouse.h"
#include "stations/dialog_settings.h"

namespace kv::calendar {

// The help topic of the calendar, its day details and the "Other" entry.
inline constexpr std::string_view kCalendarHelpTopic = screen::topic::kCalendar;
// The help topic of the Moon printouts.
inline constexpr std::string_view kPrintoutsHelpTopic = screen::topic::kMoonPrintouts;

// What the calendar and the printouts take from the program's configuration and services.
struct CalendarSettings {
  int bandMhz = 144;
  std::string ownCall;  // configuration line 1
  std::string ownGrid;  // configuration line 2
  int pageLength = 60;  // printer lines per page
  int utcHourOffset = 0;
  bool audioAlertsOn = false;  // Morse T and N R only when on
  screen::MorseTiming morse;
  platform::CursorShape cursor;  // the program's cursor, shown in day mode and for typing
  screen::HelpHooks help;
  // The PC's date and time (the printouts' start is an offset from it).
  std::function<engine::UtcClock()> systemNow;
  // The calendar's mouse; empty without one.
  screen::TextMouse mouse;
};

// The same services in the form the station dialogs and the entry line take them.
stations::DialogSettings DialogSettingsOf(const CalendarSettings& settings);

}  // namespace kv::calendar
