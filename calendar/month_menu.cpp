/*
 * Builds the month menu and parses a typed month and year. BuildMonthMenu fills twelve "MM/YY"
 * items, starting with the month after the current one, and puts "Other" last. ParseMonth and
 * ParseYear go through Digits, which accepts only text that is wholly a number, and then
 * range-check the result.
 */
#include "calendar/month_menu.h"

#include <charconv>

#include "screen/text_helpers.h"

namespace kv::calendar {

namespace {

constexpr int kPivot = 50;  // two-digit years below it are 20xx, from it on 19xx

std::optional<int> Digits(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Empty text and text with anything after the leading number give nothing.
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

MonthItem ItemFor(int year, int month) {
  const std::string mm = screen::ZeroPad(screen::IntToText(month), 2);
  // Only the last two digits are kept: a year ending in 5 gives "05".
  const std::string yy = screen::ZeroPad(screen::IntToText(year % 100), 2);
  return {mm + "/" + yy, month, year};
}

MonthMenu BuildMonthMenu(int currentYear, int currentMonth) {
  MonthMenu menu;
  for (int i = 1; i <= 12; ++i) {
    // Example: current month 11 gives 12, then 13 to 23, which become months 1 to 11 of the next
    // year.
    const int month = currentMonth + i;
    menu[i - 1] = month > 12 ? ItemFor(currentYear + 1, month - 12) : ItemFor(currentYear, month);
  }
  menu[kOtherItem - 1] = {std::string(kOtherText), 0, 0};
  return menu;
}

std::optional<int> ParseMonth(std::string_view text) {
  const std::optional<int> month = Digits(text);
  if (!month || *month < 1 || *month > 12) return std::nullopt;
  return month;
}

std::optional<int> ParseYear(std::string_view text) {
  std::optional<int> year = Digits(text);
  if (!year) return std::nullopt;
  // "7" and "07" both become 2007 and "99" becomes 1999; three digits, or five or more, are
  // refused.
  if (text.size() <= 2) {
    *year += *year < kPivot ? 2000 : 1900;
  } else if (text.size() != 4) {
    return std::nullopt;
  }
  if (*year < kFirstYear || *year > kLastYear) return std::nullopt;
  return year;
}

}  // namespace kv::calendar
