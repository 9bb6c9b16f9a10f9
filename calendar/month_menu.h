#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kv::calendar {

inline constexpr int kMenuItems = 13;
inline constexpr int kOtherItem = 13;
inline constexpr std::string_view kOtherText = "Other";

// One item of the month menu: "MM/YY" and the month it stands for, or "Other" (month 0)
// until a month has been chosen for it.
struct MonthItem {
  std::string text;
  int month = 0;
  int year = 0;
  bool IsOther() const { return month == 0; }
};

using MonthMenu = std::array<MonthItem, kMenuItems>;

// The twelve months following the current one, then "Other".
MonthMenu BuildMonthMenu(int currentYear, int currentMonth);

// "MM/YY" for a month.
MonthItem ItemFor(int year, int month);

// The years the calendar serves (the day count is exact from March 1900 to February 2100,
// and a month needs the day before and the day after it).
inline constexpr int kFirstYear = 1901;
inline constexpr int kLastYear = 2099;

// A typed month: 1..12, or nothing.
std::optional<int> ParseMonth(std::string_view text);
// A typed year: two digits placed in a century by the pivot (00-49 -> 2000-2049, 50-99 ->
// 1950-1999) or four digits, within kFirstYear..kLastYear; or nothing.
std::optional<int> ParseYear(std::string_view text);

}  // namespace kv::calendar
