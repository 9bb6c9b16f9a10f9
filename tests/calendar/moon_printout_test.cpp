/*
 * Checks PrintMoonPrintout by printing into a MemoryPrinter and splitting what it receives into
 * lines. The fixture fills a PrintoutRequest with one station, a band and a page length, and each
 * test sets the period and increment before printing. MoonUp recomputes the Moon's elevation on
 * its own, so tests can pick periods with the Moon up or down; steps with the Moon down print no
 * data line. The tests compare the title, the column headings, the data lines and the closing form
 * feed, count pages and repeated headings, and check schedule notes and the status callback.
 */
#include "calendar/moon_printout.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "calendar/moon_sample.h"
#include "engine/clock_steps.h"
#include "engine/day_count.h"
#include "engine/numeric.h"
#include "engine/real_to_text.h"
#include "engine/station_geometry.h"
#include "platform/headless/memory_printer.h"

namespace kv::calendar {
namespace {

using engine::Real;

// The two column heading lines, expected after the title and a blank line and again after each
// break; the fields of a data line sit under them.
const std::string kHeading1 = "Day   Date  Time   Azim  Elev    Sky_K  Dgrd   DEC   GHA   Notes";
const std::string kHeading2 =
    "===  ====== ====  ===== =====    =====  ====  ===== =====  ====================";

// The printed text split at CR LF; a form feed line ends with CR alone and stays "\f".
std::vector<std::string> Lines(const std::string& output) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < output.size(); ++i) {
    if (output[i] == '\r') {
      lines.push_back(line);
      line.clear();
      if (i + 1 < output.size() && output[i + 1] == '\n') ++i;
    } else {
      line += output[i];
    }
  }
  // Any text left after the last CR means the output ended without a line end; it is reported as a
  // failure and left out of the result.
  EXPECT_TRUE(line.empty()) << "unterminated: " << line;
  return lines;
}

class MoonPrintoutTest : public ::testing::Test {
 protected:
  // Station FN42 at 42 north and 71 west in radians, the 144 MHz band and a 60-line page; each
  // test sets start, end and increment itself.
  MoonPrintoutTest() {
    request.station1 = {engine::DegToRad(42.0L), engine::DegToRad(71.0L)};
    request.ownGrid = "FN42";
    request.bandMhz = 144;
    request.pageLength = 60;
  }

  std::vector<std::string> Print() {
    // Expects success because this fixture's printer starts ready; tests that check failure call
    // PrintMoonPrintout directly instead.
    EXPECT_TRUE(PrintMoonPrintout(printer, page, request));
    return Lines(printer.output);
  }

  // Elevation at the clock's hour and minute, ignoring seconds, worked out independently of the
  // printout; tests use it to choose periods.
  bool MoonUp(const engine::UtcClock& t) const {
    const MoonSample s = SampleMoon(engine::DayNumber(t.year, t.month, t.day),
                                    engine::DayFraction(t.hour, t.minute, 0));
    return engine::LocateBody(request.station1, s.moon, true).elevation > 0;
  }

  platform::headless::MemoryPrinter printer;
  screen::PrinterPage page;
  PrintoutRequest request;
};

TEST_F(MoonPrintoutTest, ALineHoldsTheMoonsFiguresInItsColumns) {
  // 5 March 2026, 03:00 UTC: the Moon is up at FN42.
  request.start = engine::ClockAt(2026, 3, 5, 3);
  // The end is an hour after the start and the increment is 60 minutes, so only the 03:00 step is
  // expected; the 04:00 step falls on the end.
  request.end = {2026, 3, 5, 4};
  request.incrementMinutes = 60;
  ASSERT_TRUE(MoonUp(request.start));
  const std::vector<std::string> lines = Print();
  // Six lines: the title, a blank line, the two headings, the single step and the form feed.
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], "KELVORA 3.06  Moon Printout for FN42");
  EXPECT_EQ(lines[1], " ");
  EXPECT_EQ(lines[2], kHeading1);
  EXPECT_EQ(lines[3], kHeading2);
  EXPECT_EQ(lines[5], "\f");

  const Real n = engine::DayNumber(2026, 3, 5);
  const MoonSample s = SampleMoon(n, 3 / 24.0L);
  const engine::LocalCoordinates view = engine::LocateBody(request.station1, s.moon, true);
  // Each figure is printed with one decimal in a field six wide, so the expected line is built
  // with the same conversion; the sky columns use the 144 fields because the request's band is
  // 144.
  auto f = [](Real v, int width) { return engine::RealToText(v, width, 1); };
  // Weekday, month, day and HHMM lead the line, followed by azimuth, elevation, sky temperature,
  // degradation, declination and Greenwich hour angle in degrees, with the heading's gaps and two
  // trailing spaces before an empty notes column.
  const std::string expected =
      "Thu, Mar 05 0300 " + f(view.azimuth * engine::kDegreesPerRadian, 6) +
      f(view.elevation * engine::kDegreesPerRadian, 6) + "   " + f(s.sky.skyTemp144, 6) +
      f(s.sky.degradation144, 6) + " " + f(s.moon.declination * engine::kDegreesPerRadian, 6) +
      f(s.moon.greenwichHourAngle * engine::kDegreesPerRadian, 6) + "  ";
  EXPECT_EQ(lines[4], expected);
}

TEST_F(MoonPrintoutTest, AMoonBelowTheHorizonAllPeriodPrintsOnlyTheHeadings) {
  // Find an hour with the Moon down for two hours.
  engine::UtcClock t = engine::ClockAt(2026, 3, 10, 0);
  // Walks forward from midnight until this hour and the next two all have the Moon down on the
  // hour; the period then runs across those two hours.
  while (MoonUp(t) || MoonUp(engine::ClockAt(2026, 3, 10, t.hour + 1)) ||
         MoonUp(engine::ClockAt(2026, 3, 10, t.hour + 2)))
    ++t.hour;
  request.start = t;
  request.end = {2026, 3, 10, t.hour + 2};
  request.incrementMinutes = 5;
  // The title, headings and form feed are printed even when no step has the Moon up.
  EXPECT_EQ(Print(), (std::vector<std::string>{"KELVORA 3.06  Moon Printout for FN42", " ",
                                               kHeading1, kHeading2, "\f"}));
}

TEST_F(MoonPrintoutTest, TheLastStepIsMoreThanThreeMinutesBeforeTheEnd) {
  request.start = engine::ClockAt(2026, 3, 5, 0);
  request.end = {2026, 3, 6, 0};  // an ending time of 2400 on the 5th
  request.incrementMinutes = 5;
  std::string last;
  for (const std::string& line : Print()) {
    // Keeps the last data line; the period holds only Thursday and ends at Friday's midnight.
    if (line.starts_with("Thu,") || line.starts_with("Fri,")) last = line;
  }
  // Checked only when the Moon is up at 23:00, since otherwise no late step prints; the last step
  // is then 23:55, five minutes before the end.
  if (MoonUp(engine::ClockAt(2026, 3, 5, 23))) {
    EXPECT_TRUE(last.starts_with("Thu, Mar 05 2355")) << last;
  }
  // The midnight step that would begin Friday must not print at all.
  EXPECT_EQ(printer.output.find("Fri,"), std::string::npos);
}

TEST_F(MoonPrintoutTest, AfterTheMoonWasDownTheHeadingComesAgainAfterABlankLine) {
  request.start = engine::ClockAt(2026, 3, 5, 0);
  request.end = {2026, 3, 7, 0};
  request.incrementMinutes = 30;
  const std::vector<std::string> lines = Print();
  int headings = 0;
  for (std::size_t i = 4; i < lines.size(); ++i) {
    if (lines[i] != kHeading1) continue;
    ++headings;
    EXPECT_EQ(lines[i - 1], " ");
    EXPECT_EQ(lines[i + 1], kHeading2);
    // A repeated heading pair is followed by a data line, not by another break or a form feed.
    EXPECT_TRUE(lines[i + 2].starts_with("Thu,") || lines[i + 2].starts_with("Fri,") ||
                lines[i + 2].starts_with("Sat,"));
  }
  EXPECT_GE(headings, 1);  // the Moon rises again at least once in two days
}

TEST_F(MoonPrintoutTest, AFullPageStartsANewOneAndANearlyFullOneGetsTheHeaderFirst) {
  request.start = engine::ClockAt(2026, 3, 5, 0);
  request.end = {2026, 3, 8, 0};
  request.incrementMinutes = 5;
  request.pageLength = 20;
  page.lineCount = 15;  // more than 20 - 10: a new page before the column heading
  const std::vector<std::string> lines = Print();
  // The title and its blank line go on the nearly full page, then the form feed and the title
  // again open a new page before the column headings.
  EXPECT_EQ(lines[0], "KELVORA 3.06  Moon Printout for FN42");
  EXPECT_EQ(lines[2], "\f");
  EXPECT_EQ(lines[3], "KELVORA 3.06  Moon Printout for FN42");
  int onPage = 0;
  int pages = 0;
  // Counts lines since the last form feed, starting at the first one; a data line may only appear
  // while fewer than 20 lines are on the page.
  for (std::size_t i = 2; i < lines.size(); ++i) {
    if (lines[i] == "\f") {
      onPage = 0;
      ++pages;
      if (i + 1 < lines.size()) {
        // After a form feed comes either the title or the column heading.
        EXPECT_TRUE(lines[i + 1] == kHeading1 || lines[i + 1].starts_with("KELVORA")) << i;
      }
      continue;
    }
    if (lines[i].starts_with("Thu,") || lines[i].starts_with("Fri,") ||
        lines[i].starts_with("Sat,")) {
      EXPECT_LT(onPage, 20) << "a line printed on a full page at " << i;
    }
    ++onPage;
  }
  // Three days at five-minute steps on 20-line pages must run to more than five pages.
  EXPECT_GT(pages, 5);
}

TEST_F(MoonPrintoutTest, BookedSchedulesAreNotedOnTheirStep) {
  request.start = engine::ClockAt(2026, 3, 5, 3);
  request.end = {2026, 3, 5, 4};
  request.incrementMinutes = 10;
  // The schedule's key is its day number plus the fraction for 03:25, which lies between the 03:20
  // and 03:30 steps.
  const Real key = engine::DayNumber(2026, 3, 5) + engine::DayFraction(3, 25, 0);
  const skeds::BookedSked sked{key, "QQ2SKY", "0325", "144", "1 HOUR"};
  request.skeds = std::span(&sked, 1);
  int noted = 0;
  for (const std::string& line : Print()) {
    if (line.find("QQ2SKY") == std::string::npos) continue;
    ++noted;
    // The 03:25 schedule is noted once, on the 03:20 step.
    EXPECT_TRUE(line.starts_with("Thu, Mar 05 0320")) << line;
    // From column 57 on, the note holds the call sign, the time with an asterisk and the band; the
    // "1 HOUR" field is not printed.
    EXPECT_EQ(line.substr(57), "  QQ2SKY     0325 * 144") << line;
  }
  EXPECT_EQ(noted, 1);
}

TEST_F(MoonPrintoutTest, APrinterThatStopsEndsThePrintoutAndSaysSo) {
  request.start = engine::ClockAt(2026, 3, 5, 14);
  request.end = {2026, 3, 6, 0};
  // With the printer not ready, the call returns false and the callback sees exactly one report,
  // false: the printout stops at the first line it cannot print.
  printer.ready = false;
  std::vector<bool> statuses;
  EXPECT_FALSE(PrintMoonPrintout(printer, page, request,
                                 [&statuses](bool ready) { statuses.push_back(ready); }));
  EXPECT_EQ(statuses, std::vector<bool>{false});
}

TEST_F(MoonPrintoutTest, EveryPrintedLineReportsTheStatus) {
  request.start = engine::ClockAt(2026, 3, 5, 3);
  request.end = {2026, 3, 5, 4};
  // 30-minute steps from 03:00 to 04:00 give the 03:00 and 03:30 steps; the title and heading
  // lines send no report.
  request.incrementMinutes = 30;
  std::vector<bool> statuses;
  EXPECT_TRUE(PrintMoonPrintout(printer, page, request,
                                [&statuses](bool ready) { statuses.push_back(ready); }));
  EXPECT_EQ(statuses, (std::vector<bool>{true, true, true}));  // two steps and the form feed
}

}  // namespace
}  // namespace kv::calendar
