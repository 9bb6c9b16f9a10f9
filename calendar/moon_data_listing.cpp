/*
 * Turns a calculated month into the lines of the printed MOON DATA listing and sends them to the
 * printer. MoonDataListing builds fixed heading lines, then one DayLine for each day from 1 to
 * LastDay. PrintMoonDataListing feeds every line through PrintLine with the shared page state,
 * ends the page with a form feed and resets the page's line count.
 */
#include "calendar/moon_data_listing.h"

#include "engine/real_to_text.h"
#include "screen/text_helpers.h"

namespace kv::calendar {

namespace {

using engine::RealToText;

const std::string kDegree = "\xF8";

// Pads on the left up to width; longer text is returned whole, which pushes the rest of the line
// right.
std::string RightAligned(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// Names are joined with "/" in a fixed order: apogee, perigee, new Moon, full Moon. The result is
// empty when no flag is set.
std::string Events(const DayRecord& day) {
  std::string events;
  auto add = [&events](bool flag, const char* name) {
    if (!flag) return;
    if (!events.empty()) events += "/";
    events += name;
  };
  add(day.apogee, "Apogee");
  add(day.perigee, "Perigee");
  add(day.newMoon, "New Moon");
  add(day.fullMoon, "Full Moon");
  return events;
}

std::string DayLine(const DayRecord& day, int number) {
  // After the three-letter weekday and the two-digit day, the fields are right-aligned in widths
  // 10, 11, 9, 9 and 8 to line up under the heading.
  return std::string(day.weekday.substr(0, 3)) + "," +
         screen::ZeroPad(screen::IntToText(number), 2) +
         RightAligned(RealToText(day.dgrd, 0, 1) + " dB", 10) +
         RightAligned(RealToText(day.distanceKm, 0, 0) + " km", 11) +
         RightAligned(RealToText(day.semiDiameter, 0, 2) + " m", 9) +
         RightAligned(RealToText(day.skyTemp, 0, 0) + " " + kDegree + "K", 9) +
         RightAligned(RealToText(day.declination, 0, 1) + " " + kDegree, 8) + "  " + Events(day);
}

}  // namespace

std::vector<std::string> MoonDataListing(const CalendarMonth& month) {
  // The heading's month and year come from day 1's record.
  const DayRecord& first = month.days[1];
  std::vector<std::string> lines = {
      "MOON DATA FOR " + std::string(first.monthName) + ", " + screen::IntToText(first.year),
      "KELVORA ver 3.06",
      "",
      "All data is for 1200 UTC on the indicated day.",
      "",
      "Day     EME Dgrd  E-M Range  SemiDia  SkyTemp  Decl.   Miscellaneous",
      "------  --------  ---------  -------  -------  ------  ------------------",
  };
  for (int day = 1; day <= month.LastDay(); ++day) lines.push_back(DayLine(month.days[day], day));
  return lines;
}

bool PrintMoonDataListing(platform::Printer& printer, screen::PrinterPage& page,
                          const CalendarMonth& month) {
  for (const std::string& line : MoonDataListing(month)) {
    if (!screen::PrintLine(printer, page, line)) return false;
  }
  // Sent only after every line; its failure also returns false, leaving lineCount as PrintLine
  // left it.
  if (!printer.Write("\r\f")) return false;
  // The next listing starts a fresh page count.
  page.lineCount = 0;
  return true;
}

}  // namespace kv::calendar
