/*
 * Fills a CalendarMonth with one DayRecord per day at 12:00 UTC by walking the dates of the month
 * one day at a time. Each day's Moon sample gives its distance, semi-diameter, declination and
 * band figures. Apogee and perigee are marked one day late, by comparing each noon distance with
 * the next one. Extra distances for the day before and the day after the month let the first and
 * last days be marked as well.
 */
#include "calendar/calendar_month.h"

#include "calendar/moon_sample.h"
#include "engine/clock_steps.h"
#include "engine/day_count.h"
#include "engine/moon.h"
#include "engine/station_geometry.h"

namespace kv::calendar {

namespace {

constexpr engine::Real kNoon = 0.5L;
constexpr std::string_view kWeekdays = "SunMonTueWedThuFriSat";

// Takes the position of the first three letters in kWeekdays, divides by 3 and adds 1. For
// example, "Tuesday" gives "Tue" at 6, which yields 3. An unknown name gives 1.
int WeekdayIndex(std::string_view weekday) {
  const std::size_t at = kWeekdays.find(weekday.substr(0, 3));
  return at == std::string_view::npos ? 1 : static_cast<int>(at / 3) + 1;
}

void FillDay(DayRecord& day, const MoonSample& noon, int bandMhz) {
  day.distanceKm = noon.moon.distanceKm;
  day.semiDiameter = noon.semiDiameter;
  // The sample's declination is in radians; the record keeps degrees.
  day.declination = noon.moon.declination * engine::kDegreesPerRadian;
  // The band figures are replaced only when FiguresForBand yields some; otherwise the old values
  // stay.
  if (const auto band = FiguresForBand(noon.sky, bandMhz)) {
    day.skyTemp = band->skyTemp;
    day.dgrd = band->dgrd;
  }
  day.newMoon = noon.newMoon;
  day.fullMoon = noon.fullMoon;
  // Clears flags left over from an earlier calculation; FollowTrend sets them again later.
  day.apogee = false;
  day.perigee = false;
}

// Marks `earlier` as apogee or perigee where the trend of the distances turns between it
// and `later`, and follows the trend.
void FollowTrend(DayRecord& earlier, const DayRecord& later, bool& increasing) {
  // Example: while the distance is increasing, an earlier day at 405000 km followed by 404000 km
  // is marked apogee, and `increasing` then becomes false.
  if (increasing && earlier.distanceKm > later.distanceKm) earlier.apogee = true;
  if (!increasing && earlier.distanceKm < later.distanceKm) earlier.perigee = true;
  increasing = earlier.distanceKm < later.distanceKm;
}

}  // namespace

bool IsWeekend(std::string_view weekday) {
  return weekday.starts_with("Sat") || weekday.starts_with("Sun");
}

void CalculateMonth(CalendarMonth& month, int year, int monthNumber, int bandMhz) {
  month.year = year;
  month.month = monthNumber;
  engine::UtcClock date = engine::ClockAt(year, monthNumber, 1);
  bool increasing = false;
  engine::Real lastDayNumber = 0;
  int d = 1;
  for (; date.month == monthNumber; ++d, engine::AdvanceDay(date)) {
    const engine::Real n = engine::DayNumber(date.year, date.month, date.day);
    DayRecord& day = month.days[d];
    day.weekday = engine::DayName(n).value_or(day.weekday);
    day.monthName = engine::MonthName(monthNumber).value_or(day.monthName);
    day.year = year;
    if (d == 1) {
      month.firstWeekday = WeekdayIndex(day.weekday);
      // Record 0 is reset so that it holds only its distance. The trend from the day before to day
      // 1 sets the starting direction, so day 1 itself can be marked.
      month.days[0] = DayRecord{};
      month.days[0].distanceKm = engine::MoonDistanceKm(n - 1 + kNoon);
      increasing = month.days[0].distanceKm < engine::MoonDistanceKm(n + kNoon);
    }
    FillDay(day, SampleMoon(n, kNoon), bandMhz);
    // Marks the previous record now that the current distance is known. Day d is settled while day
    // d+1 is processed, and the last day is settled by the record after the month.
    FollowTrend(month.days[d - 1], day, increasing);
    lastDayNumber = n;
  }
  // `d` ends one past the last day; for March it is 32, which still fits the 33 records.
  month.dayAfter = d;
  DayRecord& after = month.days[d];
  after = DayRecord{};
  after.distanceKm = engine::MoonDistanceKm(lastDayNumber + 1 + kNoon);
  FollowTrend(month.days[d - 1], after, increasing);
}

}  // namespace kv::calendar
