/*
 * Turns a sked's month, day and HHMM into one number that orders skeds in time, and sorts skeds by
 * that number.
 */
#include "tools/viewer/sked_key.h"

#include <cstdint>
#include <utility>

namespace kv::viewer {

namespace {

// The value of a run of digits; a text that is no number (a hand-edited "SCHED.SRT")
// counts as 0.
int Number(std::string_view digits) {
  int value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

engine::Real DateKey(int year, int month, int day, std::string_view hhmm) {
  const std::int32_t y = year, m = month;
  // Integer divisions truncate at each step; only `day` and the constant shift the count directly,
  // so one day later within a month adds exactly 1.
  const std::int32_t days = 367 * y - 7 * (y + (m + 9) / 12) / 4 + 275 * m / 9 + day - 676534;
  const int hours = Number(hhmm.substr(0, 2));
  const int minutes = Number(hhmm.substr(2, 2));
  // The day fraction: "1430" gives (3600·14 + 60·30) / 86400 = 52200 / 86400 ≈ 0.604.
  return days + (3600 * hours + 60 * minutes) / engine::Real{86400};
}

engine::Real SkedKey(const ViewerSked& sked, int currentYear, int currentMonth) {
  const int month = Number(sked.mo);
  // When the current month is November or December, a sked in month 01 or 02 is taken as next
  // year, so it sorts after December's skeds.
  const int year = (month == 1 || month == 2) && currentMonth > 10 ? currentYear + 1 : currentYear;
  return DateKey(year, month, Number(sked.day), sked.time);
}

void SelectionSort(std::vector<ViewerSked>& skeds,
                   const std::function<void(std::size_t filled)>& filled) {
  for (std::size_t i = 0; i < skeds.size(); ++i) {
    std::size_t smallest = i;
    for (std::size_t j = i + 1; j < skeds.size(); ++j) {
      if (skeds[j].key < skeds[smallest].key) smallest = j;
    }
    // Strict < keeps the first of equal keys, and the callback runs for each place even when
    // nothing moved.
    if (smallest != i) std::swap(skeds[i], skeds[smallest]);
    if (filled) filled(i + 1);
  }
}

}  // namespace kv::viewer
