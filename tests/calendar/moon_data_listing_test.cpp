/*
 * Tests the monthly moon data listing. MoonDataListing turns a hand-filled two-day month into a
 * heading and one line per day. PrintMoonDataListing sends those lines with CR LF endings, ends
 * with CR and a form feed, and resets the page's line count. It returns false with nothing written
 * when the printer is not ready.
 */
#include "calendar/moon_data_listing.h"

#include <gtest/gtest.h>

#include "platform/headless/memory_printer.h"

namespace kv::calendar {
namespace {

CalendarMonth TwoDayMonth() {
  CalendarMonth month;
  month.year = 2026;
  month.month = 3;
  // dayAfter 3 makes days 1 and 2 the whole month.
  month.dayAfter = 3;
  // The figures show the rounding: 357123.6 km prints as 357124 km, 198.6 as 199, 1.25 dB as 1.3
  // dB and -5.04 as -5.0.
  month.days[1] = {"Sunday", "March", 2026,  357123.6L, 16.74L, -5.04L,
                   198.6L,   1.25L,   false, true,      true,   false};
  month.days[2] = {"Monday", "March", 2026, 406011.2L, 14.71L, 27.96L,
                   3306.2L,  14.04L,  true, false,     false,  true};
  return month;
}

TEST(MoonDataListing, HeadingThenOneLinePerDayInItsColumns) {
  const std::vector<std::string> lines = MoonDataListing(TwoDayMonth());
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[0], "MOON DATA FOR March, 2026");
  EXPECT_EQ(lines[1], "KELVORA ver 3.06");
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[3], "All data is for 1200 UTC on the indicated day.");
  EXPECT_EQ(lines[4], "");
  EXPECT_EQ(lines[5], "Day     EME Dgrd  E-M Range  SemiDia  SkyTemp  Decl.   Miscellaneous");
  EXPECT_EQ(lines[6], "------  --------  ---------  -------  -------  ------  ------------------");
  // The weekday is cut to three letters and the day given two digits. The perigee or apogee note
  // comes before the moon phase, separated by a slash.
  EXPECT_EQ(lines[7],
            "Sun,01    1.3 dB  357124 km  16.74 m   199 \xF8K  -5.0 \xF8  Perigee/New Moon");
  EXPECT_EQ(lines[8],
            "Mon,02   14.0 dB  406011 km  14.71 m  3306 \xF8K  28.0 \xF8  Apogee/Full Moon");
}

TEST(MoonDataListing, PrintedWithCrLfAndEndedByCarriageReturnAndFormFeed) {
  platform::headless::MemoryPrinter printer;
  screen::PrinterPage page{5};
  ASSERT_TRUE(PrintMoonDataListing(printer, page, TwoDayMonth()));
  EXPECT_TRUE(printer.output.starts_with("MOON DATA FOR March, 2026\r\nKELVORA ver 3.06\r\n\r\n"));
  EXPECT_TRUE(printer.output.ends_with("Apogee/Full Moon\r\n\r\f"));
  EXPECT_EQ(page.lineCount, 0);
}

TEST(MoonDataListing, APrinterThatStopsTakingLinesEndsTheListing) {
  platform::headless::MemoryPrinter printer;
  printer.ready = false;
  screen::PrinterPage page;
  EXPECT_FALSE(PrintMoonDataListing(printer, page, TwoDayMonth()));
  // Nothing is written when the printer is not ready.
  EXPECT_EQ(printer.output, "");
}

}  // namespace
}  // namespace kv::calendar
