/*
 * For one day of a calculated month, finds the nearest flagged perigee, apogee, new Moon and full
 * Moon. It keeps the closer of each pair and words it as text such as "3 days before Full Moon".
 */
#include "calendar/nearest_events.h"

#include <cstdlib>
#include <string_view>

#include "screen/text_helpers.h"

namespace kv::calendar {

namespace {

// How far an event is counted when the month holds none.
constexpr int kAbsentDays = 30;

// The flagged day nearest to `day`; the earlier of two equally near days wins.
template <typename Flag>
int NearestFlagged(const CalendarMonth& month, int day, Flag flagged) {
  // When nothing is flagged, best stays at day + 30 and is described as "30 days before". Days are
  // scanned in ascending order and the comparison is strict, so on a tie the earlier day stays.
  int best = day + kAbsentDays;
  for (int f = 1; f <= month.LastDay(); ++f) {
    if (flagged(month.days[f]) && std::abs(day - f) < std::abs(day - best)) best = f;
  }
  return best;
}

std::string Describe(int day, int eventDay, std::string_view name) {
  const int n = std::abs(day - eventDay);
  if (n == 0) return std::string(name);
  std::string text = screen::IntToText(n) + (eventDay > day ? " days before " : " days past ");
  // "1 days before " loses the 's' at index 5; n == 1 always has a single digit.
  if (n == 1) text.erase(5, 1);  // "1 day"
  return text + std::string(name);
}

}  // namespace

NearestEvents FindNearestEvents(const CalendarMonth& month, int day) {
  const int perigee = NearestFlagged(month, day, [](const DayRecord& r) { return r.perigee; });
  const int apogee = NearestFlagged(month, day, [](const DayRecord& r) { return r.apogee; });
  const int newMoon = NearestFlagged(month, day, [](const DayRecord& r) { return r.newMoon; });
  const int fullMoon = NearestFlagged(month, day, [](const DayRecord& r) { return r.fullMoon; });
  NearestEvents events;
  // On equal distances perigee is chosen over apogee, and new Moon over full Moon.
  events.perigeeApogee = std::abs(day - apogee) < std::abs(day - perigee)
                             ? Describe(day, apogee, "Apogee")
                             : Describe(day, perigee, "Perigee");
  events.newFull = std::abs(day - fullMoon) < std::abs(day - newMoon)
                       ? Describe(day, fullMoon, "Full Moon")
                       : Describe(day, newMoon, "New Moon");
  return events;
}

}  // namespace kv::calendar
