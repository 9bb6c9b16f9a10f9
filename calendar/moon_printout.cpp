/*
 * Prints the Moon's figures for a period, one line per step, but only for steps where the Moon is
 * above station 1's horizon. The main loop walks a UTC clock from the start by the increment and
 * asks BuildLine for each step's text. It writes through PrintoutWriter, which ties printer, page
 * and request together so every write reports whether the printer took it. The first refusal ends
 * the printout. One BandFigures value is carried from step to step, so a band without figures
 * reuses the last ones.
 */
#include "calendar/moon_printout.h"

#include <algorithm>

#include "calendar/moon_sample.h"
#include "engine/clock_steps.h"
#include "engine/day_count.h"
#include "engine/real_to_text.h"
#include "engine/station_geometry.h"
#include "screen/text_helpers.h"

namespace kv::calendar {

namespace {

using engine::Real;
using engine::RealToText;
using screen::PadRight;

// The end margin as a fraction of a day, 3/1440 ≈ 0.0020833.
constexpr Real kThreeMinutes = 0.0020833L;
constexpr std::size_t kMaxLine = 80;
constexpr std::string_view kHeadingLine1 =
    "Day   Date  Time   Azim  Elev    Sky_K  Dgrd   DEC   GHA   Notes";
constexpr std::string_view kHeadingLine2 =
    "===  ====== ====  ===== =====    =====  ====  ===== =====  ====================";

std::string TwoDigits(int value) {
  return screen::ZeroPad(screen::IntToText(value), 2);
}

// Seconds are passed as 0, so instants compare in whole minutes.
Real InstantOf(const engine::UtcClock& t) {
  return engine::DayNumber(t.year, t.month, t.day) + engine::DayFraction(t.hour, t.minute, 0);
}

// Lines go out through the page until the printer refuses one.
class PrintoutWriter {
 public:
  PrintoutWriter(platform::Printer& printer, screen::PrinterPage& page,
                 const PrintoutRequest& request)
      : printer_(printer), page_(page), request_(request) {}

  // Callers chain these with &&, so after the first refusal no further line is attempted.
  bool Line(std::string_view line) { return screen::PrintLine(printer_, page_, line); }

  bool Header() {
    return Line("KELVORA 3.06  Moon Printout for " + std::string(request_.ownGrid)) && Line(" ");
  }

  // A new page with the header first when fewer than ten lines are left on this one.
  bool ColumnHeading() {
    // With pageLength 60 a lineCount of 51 or more triggers the form feed and header before the
    // two heading lines.
    if (page_.lineCount > request_.pageLength - 10 && !(Line("\f") && Header())) return false;
    return Line(kHeadingLine1) && Line(kHeadingLine2);
  }

  // Checked before each data line, after any gap heading has been added.
  bool PageFull() const { return page_.lineCount >= request_.pageLength; }

 private:
  platform::Printer& printer_;
  screen::PrinterPage& page_;
  const PrintoutRequest& request_;
};

// The figures of one step; sky temperature and Dgrd keep their last values with a band
// other than 144 or 432 MHz.
struct StepLine {
  std::string text;
  bool moonUp = false;
};

// Each field is padded to a fixed width: weekday cut to three letters plus a comma (5), month (4),
// two-digit day (3), hhmm (5), then the angles in degrees, each 6 wide with one decimal. An
// unknown day or month name becomes an empty string that is still padded, so the columns stay
// aligned.
StepLine BuildLine(const engine::UtcClock& t, const PrintoutRequest& request, BandFigures& band) {
  const Real dayNumber = engine::DayNumber(t.year, t.month, t.day);
  const MoonSample sample = SampleMoon(dayNumber, engine::DayFraction(t.hour, t.minute, 0));
  const engine::LocalCoordinates view = engine::LocateBody(request.station1, sample.moon, true);
  if (const auto figures = FiguresForBand(sample.sky, request.bandMhz)) band = *figures;
  const std::string_view weekday = engine::DayName(dayNumber).value_or("");
  const std::string_view month = engine::MonthName(t.month).value_or("");
  std::string line = PadRight(std::string(weekday.substr(0, 3)) + ",", 5) +
                     PadRight(month.substr(0, 3), 4) + PadRight(TwoDigits(t.day), 3) +
                     PadRight(TwoDigits(t.hour) + TwoDigits(t.minute), 5) +
                     RealToText(view.azimuth * engine::kDegreesPerRadian, 6, 1) +
                     PadRight(RealToText(view.elevation * engine::kDegreesPerRadian, 6, 1), 9) +
                     RealToText(band.skyTemp, 6, 1) + PadRight(RealToText(band.dgrd, 6, 1), 7) +
                     RealToText(sample.moon.declination * engine::kDegreesPerRadian, 6, 1) +
                     RealToText(sample.moon.greenwichHourAngle * engine::kDegreesPerRadian, 6, 1);
  if (sample.newMoon) line += "  NEW MOON";
  // Elevation exactly 0 counts as not up.
  return {std::move(line), view.elevation > 0};
}

// Single-minute steps let AdvanceMinute carry into hour, day, month and year.
void Advance(engine::UtcClock& t, int minutes) {
  for (int i = 0; i < minutes; ++i) engine::AdvanceMinute(t);
}

}  // namespace

bool PrintMoonPrintout(platform::Printer& printer, screen::PrinterPage& page,
                       const PrintoutRequest& request,
                       const std::function<void(bool ready)>& lineStatus) {
  // Reports to lineStatus when one was given and passes the value through, so `return status(x)`
  // both reports and returns.
  auto status = [&lineStatus](bool ready) {
    if (lineStatus) lineStatus(ready);
    return ready;
  };
  PrintoutWriter out(printer, page, request);
  if (!out.Header()) return status(false);
  // Hour 24 adds a whole day, so the period ends at the next midnight.
  const Real end = engine::DayNumber(request.end.year, request.end.month, request.end.day) +
                   request.end.hour / 24.0L;
  engine::UtcClock t = request.start;
  t.second = 0;
  if (!out.ColumnHeading()) return status(false);
  // A zero or negative increment is raised to 1 so the clock always advances and the loop ends.
  const int increment = std::max(request.incrementMinutes, 1);
  // Starting from the start instant keeps a Moon that is up at the start from counting as a gap.
  Real lastPrinted = InstantOf(t);
  BandFigures band;
  // With end hour 24 and increment 15, the step at 2345 is still printed because it lies before
  // 2357; a step at 2400 would not be.
  while (end - kThreeMinutes > InstantOf(t)) {
    StepLine step = BuildLine(t, request, band);
    if (step.moonUp) {
      const Real instant = InstantOf(t);
      step.text += "  " + skeds::ExistingSkedNote(request.skeds, instant, increment);
      // The note is appended first, so the 80-column limit applies to the note as well.
      step.text = screen::Limit(step.text, kMaxLine);
      bool ok = true;
      // A gap means more than 1.1 increments since the last printed line. With increment 15 the
      // threshold is about 0.01146 day: consecutive steps, 0.0104 apart, pass, while one skipped
      // step, 0.0208, adds a blank line and a fresh heading.
      if (instant - lastPrinted > 1.1L * increment / 1440)
        ok = out.Line(" ") && out.ColumnHeading();
      if (ok && out.PageFull()) ok = out.Line("\f") && out.ColumnHeading();
      ok = ok && out.Line(step.text);
      // A refusal returns at once, so the closing form feed is not sent.
      if (!status(ok)) return false;
      lastPrinted = instant;
    }
    Advance(t, increment);
  }
  return status(out.Line("\f"));
}

}  // namespace kv::calendar
