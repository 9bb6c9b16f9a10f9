#pragma once

#include <string>

#include "engine/real.h"
#include "platform/machine.h"
#include "screen/morse.h"
#include "skeds/schedule_table.h"

namespace kv::skeds {

// A schedule this close ahead (5 minutes, in days) is upcoming.
inline constexpr engine::Real kUpcomingSkedDays = 0.0034722;

// Whether a schedule is about to start, which, and whether its alert has been given.
struct UpcomingSkedState {
  bool upcoming = false;
  int index = 0;          // 0-based table entry, while upcoming
  bool alerted = false;   // the alert of this upcoming stretch has been given
  bool alertDue = false;  // the check found a new upcoming stretch: sound it
};

// For the current instant (day number plus day fraction): a schedule whose key lies
// after it and less than 5 minutes ahead is upcoming (the last such entry of the table
// is shown). A new upcoming stretch makes the alert due once; a check with nothing
// upcoming re-arms it.
void UpcomingSkedCheck(const ScheduleTable& table, engine::Real instant, UpcomingSkedState& state);

// While the displayed time is not the PC's or no schedule file was loaded, nothing is
// upcoming (the alert is not re-armed by this).
void ClearUpcomingSked(UpcomingSkedState& state);

// The alert, when due: SKED and two word spaces, three times, with the sked alert "On".
void SoundUpcomingSkedAlert(platform::Machine& pc, UpcomingSkedState& state, bool skedAlertOn,
                            const screen::MorseTiming& morse);

// Row 1 of the main screen: Station " : " Time " " Freq, padded to 24; empty while nothing
// is upcoming.
std::string UpcomingSkedLine(const ScheduleTable& table, const UpcomingSkedState& state);
// The graphics display's schedule line: "Sked :  " Station "  at " Time " on " Freq;
// empty while nothing is upcoming.
std::string GraphicsUpcomingSkedLine(const ScheduleTable& table, const UpcomingSkedState& state);

}  // namespace kv::skeds
