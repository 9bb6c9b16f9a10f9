/*
 * Drives the interactive Moon Printouts panel through CalendarTest. Keys, Help captures and typed
 * text are queued first, and then Run calls MoonPrintouts with the fixture's station, directory,
 * page and schedules. Afterwards, tests read the captured panel screens and the help topics, and
 * compare the printer's output with Expected, which prints the same period through
 * PrintMoonPrintout on a fresh page. Each Help() in the sequence shows the panel as it stands at
 * that point, so its position among the keys matters.
 */
#include "calendar/moon_printouts.h"

#include <gtest/gtest.h>

#include "calendar/moon_printout.h"
#include "engine/clock_steps.h"
#include "tests/calendar/calendar_fixture.h"
#include "tests/support/temp_folder.h"

namespace kv::calendar::test {
namespace {

class MoonPrintoutsTest : public CalendarTest {
 protected:
  void Run() {
    // Passes station1 together with a copy of its starting value, so the Location key can change
    // the printout's station and the last test can check that station1 is restored.
    MoonPrintouts(m.pc, settings, station1, defaultStation1, directory, page, std::span(schedules));
  }

  // What the printout prints for a period, on a fresh page.
  std::string Expected(int startHour, const PrintoutEnd& end, int increment,
                       const stations::StationFix& station) {
    // Builds the request the panel should make: start on the 16th at the given hour, band 144, own
    // grid FN42, a 60-line page and the same schedules.
    PrintoutRequest request;
    request.start = engine::ClockAt(2026, 2, 16, startHour);
    request.end = end;
    request.incrementMinutes = increment;
    request.station1 = station.radians;
    request.bandMhz = 144;
    request.ownGrid = "FN42";
    request.pageLength = 60;
    request.skeds = std::span(schedules);
    platform::headless::MemoryPrinter printer;
    // A fresh page, so the expected text begins at line zero, as in a first printout.
    screen::PrinterPage fresh;
    PrintMoonPrintout(printer, fresh, request);
    return printer.output;
  }

  testing::TempFolder folder;
  stations::StationFix defaultStation1 = station1;
  stations::StationDirectory directory;
  screen::PrinterPage page;
  std::vector<skeds::BookedSked> schedules;
};

TEST_F(MoonPrintoutsTest, ThePanelShowsTheParametersWithTheirKeys) {
  Help();
  Key(kEsc);
  Run();
  ASSERT_EQ(helpTopics, std::vector<std::string>{"Moon Printouts"});
  const platform::TextScreen& s = helpScreens[0];
  EXPECT_NE(Text(s, 1, 1, 80).find(" Moon Printouts "), std::string::npos);
  EXPECT_EQ(s.Char(1, 1), 0xC9);
  EXPECT_NE(Text(s, 5, 3, 36).find(" Parameters "), std::string::npos);
  // PC clock 21:17 on 15 February, five hours behind UTC.
  EXPECT_EQ(Text(s, 7, 4, 33), "Location....................FN42 ");
  EXPECT_EQ(Text(s, 7, 5, 33), "Increment (minutes)...........15 ");
  EXPECT_EQ(Text(s, 7, 6, 33), "Starting Year...............2026 ");
  EXPECT_EQ(Text(s, 7, 7, 33), "Starting Month................02 ");
  EXPECT_EQ(Text(s, 7, 8, 33), "Starting Day..................16 ");
  // The start is the current UTC hour: 21:17 plus five hours is 02:17 on the 16th, so 0200. The
  // end defaults to 2400 of that day.
  EXPECT_EQ(Text(s, 7, 9, 33), "Starting Time...............0200 ");
  EXPECT_EQ(Text(s, 7, 10, 33), "Ending Year.................2026 ");
  EXPECT_EQ(Text(s, 7, 11, 33), "Ending Month..................02 ");
  EXPECT_EQ(Text(s, 7, 12, 33), "Ending Day....................16 ");
  EXPECT_EQ(Text(s, 7, 13, 33), "Ending Time.................2400 ");
  EXPECT_EQ(Text(s, 9, 15, 27), "<Return> to Start Printing!");
  EXPECT_EQ(Text(s, 9, 16, 14), "<Esc> to Quit!");
  EXPECT_EQ(s.Attr(7, 4), 0x1C);  // the key letter L
  EXPECT_EQ(s.Attr(8, 4), 0x1F);
  EXPECT_EQ(s.Attr(7, 5), 0x1F);  // I~n~crement: the n is the key
  EXPECT_EQ(s.Attr(8, 5), 0x1C);
  EXPECT_EQ(s.Attr(36, 4), 0x1A);   // station grid light green
  EXPECT_EQ(s.Attr(35, 6), 0x1E);   // start values yellow
  EXPECT_EQ(s.Attr(35, 10), 0x1B);  // end values light cyan
  EXPECT_EQ(s.Attr(9, 15), 0x1C);
  EXPECT_EQ(s.Attr(7, 18), 0x08);  // the panel's shadow
}

TEST_F(MoonPrintoutsTest, KeysChangeThePanelAndEnterPrintsThePeriod) {
  // N adds five to the increment, T moves the start on an hour and i takes an hour off the end, as
  // the first captured panel shows.
  Key('N');
  Key('T');
  Key('i');
  Help();
  Key(kEnter);
  Help();
  Key(kEsc);
  Run();
  ASSERT_EQ(helpScreens.size(), 2u);
  EXPECT_EQ(Text(helpScreens[0], 37, 5, 2), "20");
  EXPECT_EQ(Text(helpScreens[0], 35, 9, 4), "0300");
  EXPECT_EQ(Text(helpScreens[0], 37, 12, 2), "16");  // 2400, then midnight, then 2300
  EXPECT_EQ(Text(helpScreens[0], 35, 13, 4), "2300");
  // Printed from 03:00 to 23:00 every 20 minutes; the panel starts afresh.
  EXPECT_EQ(m.printer.output, Expected(3, {2026, 2, 16, 23}, 20, station1));
  EXPECT_NE(m.printer.output.find("Mon, Feb 16 "), std::string::npos);
  EXPECT_EQ(Text(helpScreens[1], 37, 5, 2), "15");
  // After a successful print, the status line reports the printer as on.
  EXPECT_EQ(Text(helpScreens[1], 59, 1, 22), " Printer is ON        ");
}

TEST_F(MoonPrintoutsTest, ThePrintoutIsTheOneForThePanelsPeriod) {
  Key(kEnter);
  Key(kEsc);
  Run();
  // With no keys changed, the printout covers 02:00 to 2400 at 15 minutes, and the page's line
  // count is zero afterwards.
  EXPECT_EQ(m.printer.output, Expected(2, {2026, 2, 16, 24}, 15, station1));
  EXPECT_EQ(page.lineCount, 0);
}

TEST_F(MoonPrintoutsTest, APrinterNotReadyStopsThePrintoutAndSaysSo) {
  m.printer.ready = false;
  Key(kEnter);
  Help();
  Key(kEsc);
  Run();
  // A printer that is not ready shows NOT READY in the status line and sounds NR in Morse through
  // the speaker.
  EXPECT_EQ(Text(helpScreens[0], 59, 1, 22), " Printer is NOT READY ");
  EXPECT_EQ(m.speaker.Spans(), MorseSpans("NR"));
}

TEST_F(MoonPrintoutsTest, LocationChoosesAStationForThePrintoutsOnly) {
  Key('L');
  // L opens grid entry; typing JO99 and Enter makes it the printout station, and the second Enter
  // starts printing.
  m.script.Type("JO99");
  Key(kEnter);
  Help();
  Key(kEnter);
  Key(kEsc);
  Run();
  EXPECT_EQ(Text(helpScreens[0], 35, 4, 4), "JO99");
  EXPECT_EQ(Text(helpScreens[0], 1, 3, 31).find("Station 1"), std::string::npos);  // box gone
  // The title still names the own grid FN42, while the figures are worked out for JO99.
  EXPECT_EQ(m.printer.output.substr(0, 36), "KELVORA 3.06  Moon Printout for FN42");
  const stations::StationFix jo99 =
      stations::MakeStationFix("Grid Square:", "JO99", {59.5L, -19.0L});
  EXPECT_EQ(m.printer.output, Expected(2, {2026, 2, 16, 24}, 15, jo99));
  EXPECT_EQ(station1, defaultStation1);  // put back on the way out
}

}  // namespace
}  // namespace kv::calendar::test
